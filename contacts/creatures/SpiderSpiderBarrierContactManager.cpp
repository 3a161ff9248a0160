/*
 * Decides what happens when a spider touches another spider or the player. mayActOn picks the
 * pairs by type alone, and preSolve then works on fixtures. It either switches the contact off for
 * this step or, when the spider's attack body meets the main body of a player who can be bitten,
 * leaves it on and calls attackOnContact.
 */
#include "contacts/creatures/SpiderSpiderBarrierContactManager.h"

#include "creatures/spider/Spider.h"
#include "player/Player.h"
#include "world/contacts/ContactFixtures.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

bool SpiderSpiderBarrierContactManager::mayActOn(int typeA, int typeB) const
{
	const auto spiderWith = [](int spider, int other) {
		return spider == ObjectType::Spider && (other == ObjectType::Spider || other == ObjectType::Player);
	};
	return spiderWith(typeA, typeB) || spiderWith(typeB, typeA);
}

void SpiderSpiderBarrierContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                                 const b2Manifold*)
{
	if (!contact->IsTouching())
		return;
	const int ta = a->getType();
	const int tb = b->getType();
	if (ta == ObjectType::Spider && tb == ObjectType::Spider)
	{
		// The library enables a contact again at each update, so passing through has to be
		// repeated in every pre-solve.
		contact->SetEnabled(false);
		return;
	}
	const bool spiderFirst = ta == ObjectType::Spider && tb == ObjectType::Player;
	if (!spiderFirst && !(tb == ObjectType::Spider && ta == ObjectType::Player))
		return;
	auto* spider = dynamic_cast<Spider*>(spiderFirst ? a : b);
	auto* player = dynamic_cast<Player*>(spiderFirst ? b : a);
	// Which fixture is whose is read from the bodies, so the order of the pair never matters.
	b2Fixture* fixtureA = contact->GetFixtureA();
	b2Fixture* fixtureB = contact->GetFixtureB();
	b2Body* jaws = spider ? spider->getAttackBody() : nullptr;
	b2Fixture* playerFixture = nullptr;
	if (jaws && fixtureA->GetBody() == jaws)
		playerFixture = fixtureB;
	else if (jaws && fixtureB->GetBody() == jaws)
		playerFixture = fixtureA;
	const bool bite = player && playerFixture && ContactFixtures::isPlayerMainBodyFixture(player, playerFixture);
	if (!bite)
	{
		contact->SetEnabled(false);
		return;
	}
	const PlayerStateTypeId state = player->getStateType();
	if (state == PlayerStateTypeId::HiddenInShadow || state == PlayerStateTypeId::Dead)
	{
		contact->SetEnabled(false);
		return;
	}
	// A bite proves the spider is not null: without one, jaws is null and playerFixture stays
	// null.
	spider->attackOnContact();
}
