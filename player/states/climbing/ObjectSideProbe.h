#pragma once

#include "world/queries/RaycastResult.h"

class BodyMovementController;
class DraggableObject;
class b2Fixture;

/// What the side rays found of the one object the player holds, pushes or pulls: how high it
/// reaches and how near it is, so the states can pick a pose or let go.
class ObjectSideProbe final
{
public:
	/// Farther than this (metres along the side rays) the object is out of reach.
	static constexpr float kReach = 0.8f;

	ObjectSideProbe() = default;
	ObjectSideProbe(const ObjectSideProbe&) = delete;
	ObjectSideProbe& operator=(const ObjectSideProbe&) = delete;

	/// Casts the side rays of the side (1 left, 2 right) at the fixture only. True when it was hit
	/// within reach by the middle rays or higher; an object only the lowest ray meets is a lip to
	/// step against, not something to hold.
	bool probe(BodyMovementController& movement, b2Fixture* fixture, int side);
	/// 1 for the small pose, 2 for the tall one, 0 when the hit gives no pose.
	int pose() const;
	/// The hit fixture's owner when it is a pushable object, else null.
	DraggableObject* object() const;
	b2Fixture* fixture() const { return _hit.fixture; }
	/// The height group of the highest ray that hit: the ray's index from the bottom.
	int group() const { return _group; }

	/// The pushable object owning the fixture, or null.
	static DraggableObject* draggableOf(b2Fixture* fixture);

private:
	RaycastResult _hit;
	int _group = 0;
};
