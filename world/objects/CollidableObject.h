#pragma once

#include "engine/math/Vec2.h"

class b2Body;

/// A piece of scenery that reacts to a body brushing through it.
class CollidableObject
{
public:
	virtual ~CollidableObject() = default;
	/// The other body touched it; true when the touch was taken.
	virtual bool onCollision(b2Body* other, void* detail) = 0;
	/// Physics metres.
	virtual engine::Vec2 getCollisionPosition() = 0;
};
