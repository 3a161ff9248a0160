#include "contacts/player/PlayerHidingPlaceShadowContactManager.h"

#include "player/Player.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

namespace
{
/// The player when it may hide and the contact is its main body's; otherwise null.
Player* hidingPlayer(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	auto* player = dynamic_cast<Player*>(a->getType() == ObjectType::Player ? a : b);
	if (!player || !player->canHideInShadowPlace)
		return nullptr;
	b2Body* main = player->getMainBody();
	if (!main || (contact->GetFixtureA()->GetBody() != main && contact->GetFixtureB()->GetBody() != main))
		return nullptr;
	return player;
}
} // namespace

void PlayerHidingPlaceShadowContactManager::beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	preSolve(a, b, contact, nullptr);
}

void PlayerHidingPlaceShadowContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                                     const b2Manifold*)
{
	if (!contact->IsTouching())
		return;
	// A shadow is a place to stand in, never a wall: its solid fixture is drawn only so that the
	// player is told every step while he stays in it, and hides once he stands still there.
	if (!contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor())
		contact->SetEnabled(false);
	// The commands only change the standing pose; no body is touched inside the step.
	if (Player* player = hidingPlayer(a, b, contact))
		player->enterShadow();
}

void PlayerHidingPlaceShadowContactManager::endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	if (Player* player = hidingPlayer(a, b, contact))
		player->leaveShadow();
}
