/*
 * Starts a music fade when the player's main body fixture meets a fader, and keeps the two from
 * colliding.
 */
#include "contacts/player/MusicFaderPlayerContactManager.h"

#include "media/music/MusicFader.h"
#include "world/contacts/ContactFixtures.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

void MusicFaderPlayerContactManager::beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	contact->SetEnabled(false);
	// If a is not the player, b is only assumed to be; the type test below confirms it.
	BaseWorldObject* player = a->getType() == ObjectType::Player ? a : b;
	auto* fader = dynamic_cast<MusicFader*>(player == a ? b : a);
	if (!fader || player->getType() != ObjectType::Player)
		return;
	const bool mainFixture = ContactFixtures::isPlayerMainBodyFixture(player, contact->GetFixtureA()) ||
	                         ContactFixtures::isPlayerMainBodyFixture(player, contact->GetFixtureB());
	// The fade only queues an act on the level; no body is touched inside the step.
	if (mainFixture && !fader->isWork())
		fader->startFade();
}

void MusicFaderPlayerContactManager::preSolve(BaseWorldObject*, BaseWorldObject*, b2Contact* contact, const b2Manifold*)
{
	// Box2D enables the contact again at each update, so disabling it in beginContact alone would
	// not last.
	contact->SetEnabled(false);
}
