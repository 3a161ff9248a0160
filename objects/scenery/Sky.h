#pragma once

#include "world/objects/DefaultWorldObject.h"

/// The sky behind a level; scripts find it by name and tint its pictures.
class Sky final : public DefaultWorldObject
{
public:
	Sky() = default;
	~Sky() override = default;
	Sky(const Sky&) = delete;
	Sky& operator=(const Sky&) = delete;

	int getType() override;
	bool isStateSaved() override { return false; }
};
