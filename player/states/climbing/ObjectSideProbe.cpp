/*
 * Turns the movement controller's side ray result into a yes or no, a pose and an owner. probe()
 * has to run first, since pose() and object() read the hit and group it stores.
 */
#include "player/states/climbing/ObjectSideProbe.h"

#include "player/contracts/DraggableObject.h"
#include "world/contacts/ContactFixtures.h"
#include "world/movement/BodyMovementController.h"
#include "world/objects/WorldObject.h"

bool ObjectSideProbe::probe(BodyMovementController& movement, b2Fixture* fixture, int side)
{
	movement.probeSide(fixture, side, _hit, _group);
	return _hit.fixture && _hit.distance <= kReach && _group >= 1;
}

int ObjectSideProbe::pose() const
{
	if (_group == 1)
		return 1;
	// Groups 2 and 3 share the tall pose; a group such as 0 or 4 gives 0, which the grab and pull
	// states treat as nothing to hold.
	return _group == 2 || _group == 3 ? 2 : 0;
}

DraggableObject* ObjectSideProbe::object() const
{
	return draggableOf(_hit.fixture);
}

DraggableObject* ObjectSideProbe::draggableOf(b2Fixture* fixture)
{
	if (!fixture)
		return nullptr;
	WorldObject* owner = ContactFixtures::ownerOf(fixture);
	return isPushableObject(owner) ? dynamic_cast<DraggableObject*>(owner) : nullptr;
}
