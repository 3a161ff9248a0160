/*
 * Answers questions about footing, headroom and grabbable objects from probe results the movement
 * controller already holds, so the functions keep no state of their own. Facing and side use 1 for
 * left and 2 for right. In the ground and ceiling triples, index 0 is the left probe, 1 the middle
 * and 2 the right.
 */
#include "player/states/PlayerGroundTests.h"

#include "player/contracts/DraggableObject.h"
#include "world/contacts/ContactFixtures.h"
#include "world/movement/BodyMovementController.h"
#include "world/objects/WorldObject.h"

bool PlayerGroundTests::groundLost(const BodyMovementController& movement)
{
	if (movement.hitBelow)
		return false;
	// A small drop still counts as ground: a probe hit at 0.8 returns false, while one at exactly
	// 1.0 no longer does.
	for (const BodyMovementController::ThirdHit& probe : movement.groundThirds)
		if (probe.fixture && probe.distance < 1.0f)
			return false;
	return true;
}

bool PlayerGroundTests::edge(const BodyMovementController& movement, int side)
{
	const BodyMovementController::ThirdHit& outer = movement.groundThirds[side == 1 ? 0 : 2];
	const BodyMovementController::ThirdHit& middle = movement.groundThirds[1];
	if (!outer.fixture && !middle.fixture)
		return true;
	// Both limits must be met: outer 1.2 with middle 0.6 is an edge, but outer 1.2 with middle 0.3
	// is not, because the middle still has ground close by.
	return outer.distance >= 1.0f && middle.distance >= 0.5f;
}

bool PlayerGroundTests::jumpHeadroom(const BodyMovementController& movement)
{
	for (const BodyMovementController::ThirdHit& probe : movement.ceilingThirds)
		if (probe.fixture && probe.distance < movement.jumpHeightMin)
			return false;
	return true;
}

bool PlayerGroundTests::runningHeadroom(const BodyMovementController& movement)
{
	const BodyMovementController::ThirdHit& middle = movement.ceilingThirds[1];
	const BodyMovementController::ThirdHit& forward = movement.ceilingThirds[movement.facing == 1 ? 0 : 2];
	if (middle.fixture && middle.distance < movement.jumpHeightMin)
		return false;
	return !(forward.fixture && forward.distance < movement.jumpHeightMin);
}

b2Fixture* PlayerGroundTests::grabbableAhead(const BodyMovementController& movement)
{
	const BodyMovementController::ThirdHit* side = movement.facing == 1 ? movement.leftThirds : movement.rightThirds;
	for (int third = 2; third >= 0; --third)
	{
		b2Fixture* fixture = side[third].fixture;
		WorldObject* owner = fixture ? ContactFixtures::ownerOf(fixture) : nullptr;
		// The object decides where it may be held (a cart only by its frame, a pusher by its handle).
		auto* draggable = dynamic_cast<DraggableObject*>(owner);
		// A missing owner, or one that is no DraggableObject, leaves the cast null, and the search
		// goes on to the next lower index.
		if (draggable && isPushableObject(owner) && draggable->canGrab(fixture))
			return fixture;
	}
	return nullptr;
}

int PlayerGroundTests::opposite(int facing)
{
	if (facing == 1)
		return 2;
	if (facing == 2)
		return 1;
	return facing;
}
