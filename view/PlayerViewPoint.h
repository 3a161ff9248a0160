#pragma once

#include "world/BaseWorldObject.h"
#include "world/ObjectType.h"

#include "engine/Vec2.h"

/// A spot the player character looks at while its main body is inside the spot's region.
class PlayerViewPoint : public BaseWorldObject
{
public:
	PlayerViewPoint() = default;
	~PlayerViewPoint() override = default;

	PlayerViewPoint(const PlayerViewPoint&) = delete;
	PlayerViewPoint& operator=(const PlayerViewPoint&) = delete;

	int getType() override { return ObjectType::PlayerViewPoint; }

	/// The region test; the position is in engine points.
	virtual bool isInside(const engine::Vec2& position) = 0;

	/// Offered to the player only while active.
	bool isActive() const { return _active; }
	void setActive(bool active) { _active = active; }
	/// Rank among the points offered at once; higher wins.
	int getOrder() const { return _order; }
	void setOrder(int order) { _order = order; }

protected:
	bool _active = true;
	int _order = 0;
};
