/*
 * Adds only a type number to DefaultWorldObject, so the posts load, show and collide as that base
 * decides.
 */
#pragma once

#include "world/objects/DefaultWorldObject.h"

/// The posts a bridge rests on.
class BridgeHolder final : public DefaultWorldObject
{
public:
	BridgeHolder() = default;
	~BridgeHolder() override = default;
	BridgeHolder(const BridgeHolder&) = delete;
	BridgeHolder& operator=(const BridgeHolder&) = delete;

	int getType() override;
};
