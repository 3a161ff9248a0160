/*
 * Decides what a touching spider does to another spider or to the player. Two spiders pass through
 * each other. Against the player, only the spider's attack body meeting the main body fixture
 * counts as a bite; otherwise the contact is disabled.
 */
#include "world/contacts/managers/SpiderSpiderBarrierContactManager.h"

#include "creatures/spider/Spider.h"
#include "player/Player.h"
#include "world/contacts/ContactFixtures.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

void SpiderSpiderBarrierContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                                 const b2Manifold*)
{
	if (!contact->IsTouching())
		return;
	const int ta = a->getType();
	const int tb = b->getType();
	if (ta == ObjectType::Spider && tb == ObjectType::Spider)
	{
		contact->SetEnabled(false);
		return;
	}
	const bool spiderFirst = ta == ObjectType::Spider && tb == ObjectType::Player;
	// Pairs other than spider and player keep their contact as it is.
	if (!spiderFirst && !(tb == ObjectType::Spider && ta == ObjectType::Player))
		return;
	auto* spider = dynamic_cast<Spider*>(spiderFirst ? a : b);
	auto* player = dynamic_cast<Player*>(spiderFirst ? b : a);
	b2Fixture* spiderFixture = spiderFirst ? contact->GetFixtureA() : contact->GetFixtureB();
	b2Fixture* playerFixture = spiderFirst ? contact->GetFixtureB() : contact->GetFixtureA();
	// A failed cast or a missing attack body makes this false before anything is dereferenced, and
	// the contact is then disabled.
	const bool bite = spider && player && spider->getAttackBody() &&
	                  spiderFixture->GetBody() == spider->getAttackBody() &&
	                  ContactFixtures::isPlayerMainBodyFixture(player, playerFixture);
	if (!bite)
	{
		contact->SetEnabled(false);
		return;
	}
	const PlayerStateTypeId state = player->getStateType();
	// A hidden or dead player is not bitten, and the spider passes through him.
	if (state == PlayerStateTypeId::HiddenInShadow || state == PlayerStateTypeId::Dead)
	{
		contact->SetEnabled(false);
		return;
	}
	// The contact stays enabled here, and the call repeats at each touching pre-solve.
	spider->attackOnContact();
}
