#pragma once

#include "world/objects/DefaultWorldObject.h"

/// The glowing tree of the moon boss's level; the level finds it by its type.
class TreeLightBossMoon final : public DefaultWorldObject
{
public:
	TreeLightBossMoon() = default;
	~TreeLightBossMoon() override = default;
	TreeLightBossMoon(const TreeLightBossMoon&) = delete;
	TreeLightBossMoon& operator=(const TreeLightBossMoon&) = delete;

	int getType() override;
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
};
