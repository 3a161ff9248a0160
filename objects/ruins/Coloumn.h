#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A stone column of the ruins that falls when its holder lets go.
class Coloumn final : public DefaultWorldObject
{
public:
	Coloumn() = default;
	~Coloumn() override = default;
	Coloumn(const Coloumn&) = delete;
	Coloumn& operator=(const Coloumn&) = delete;

	int getType() override;
	// IStateble: only the bodies are saved.
	bool isStateSaved() override { return true; }
};
