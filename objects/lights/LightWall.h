#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_fixture.h>

/// A wall of light that the level scripts make solid or let the player pass through.
class LightWall final : public DefaultWorldObject
{
public:
	LightWall() = default;
	~LightWall() override = default;
	LightWall(const LightWall&) = delete;
	LightWall& operator=(const LightWall&) = delete;

	bool init() override;
	int getType() override;
	bool isStateSaved() override { return false; }

	void setSolid();
	void setPassable();
	/// True while the wall lets everything through (no category, no mask).
	bool isPassable() const;

	b2Fixture* getWallFixture() const { return _wall; }

private:
	void fadeTo(int opacity);

	b2Filter _solidFilter;
	b2Filter _passableFilter;
	b2Fixture* _wall = nullptr;
};
