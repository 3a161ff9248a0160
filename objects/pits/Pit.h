#pragma once

#include "world/objects/DefaultWorldObject.h"

/// The hollow of a pit; doors slide through it.
class Pit final : public DefaultWorldObject
{
public:
	Pit() = default;
	~Pit() override = default;
	Pit(const Pit&) = delete;
	Pit& operator=(const Pit&) = delete;

	int getType() override;
	bool isStateSaved() override { return false; }
};
