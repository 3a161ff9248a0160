/*
 * Lets a dead or hard-falling player drop through certain objects by switching the contact off
 * before it is solved. The type test is shared with mayActOn, so the router and the rule agree on
 * the pairs.
 */
#include "contacts/player/DeadPlayerObjectContactManager.h"

#include "player/Player.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

namespace
{
bool fallsThrough(int type)
{
	return type == ObjectType::JumpMushroom || type == ObjectType::DraggableBox || type == ObjectType::SlowGates;
}

bool liesHelpless(PlayerStateTypeId state)
{
	return state == PlayerStateTypeId::Dead || state == PlayerStateTypeId::FallingHard ||
	       state == PlayerStateTypeId::LandingHard;
}
} // namespace

void DeadPlayerObjectContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                              const b2Manifold*)
{
	// If A is not the player, B is only assumed to be; the type test below settles it.
	BaseWorldObject* player = a->getType() == ObjectType::Player ? a : b;
	BaseWorldObject* other = player == a ? b : a;
	if (player->getType() != ObjectType::Player || !fallsThrough(other->getType()))
		return;
	// Another class reporting the player's type id (a test stand-in) has no state to ask.
	auto* body = dynamic_cast<Player*>(player);
	if (body && liesHelpless(body->getStateType()))
		contact->SetEnabled(false);
}

// The router keeps this answer for the type pair, so it must not depend on the player's current
// state.
bool DeadPlayerObjectContactManager::mayActOn(int typeA, int typeB) const
{
	return (typeA == ObjectType::Player && fallsThrough(typeB)) || (typeB == ObjectType::Player && fallsThrough(typeA));
}
