/*
 * Makes tentacles attack while the player touches them: preSolve starts the attack and endContact
 * sends them back to waiting. Both go through touchedByPlayerBody, so contacts of the player's
 * other bodies neither start nor stop an attack.
 */
#include "contacts/player/PlayerTentaclesContactManager.h"

#include "objects/damagers/Tentacles.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

namespace
{
/// The tentacles of the pair when the other one is the player touching with its main body.
Tentacles* touchedByPlayerBody(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	const bool tentaclesFirst = a->getType() == ObjectType::Tentacles;
	BaseWorldObject* player = tentaclesFirst ? b : a;
	// tentaclesFirst is false also when neither side is tentacles, so both types are checked.
	if (player->getType() != ObjectType::Player || (tentaclesFirst ? a : b)->getType() != ObjectType::Tentacles)
		return nullptr;
	b2Body* body = player->getMainBody();
	if (!body || (contact->GetFixtureA()->GetBody() != body && contact->GetFixtureB()->GetBody() != body))
		return nullptr;
	return dynamic_cast<Tentacles*>(tentaclesFirst ? a : b);
}
} // namespace

void PlayerTentaclesContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                             const b2Manifold*)
{
	if (!contact->IsTouching())
		return;
	Tentacles* tentacles = touchedByPlayerBody(a, b, contact);
	// The waiting test keeps the repeated pre-solves of one contact from restarting an attack
	// already under way.
	if (tentacles && tentacles->isWaiting())
		tentacles->attack();
}

void PlayerTentaclesContactManager::endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	Tentacles* tentacles = touchedByPlayerBody(a, b, contact);
	// There is no touching test here, because the contact is already ending.
	if (tentacles && tentacles->isAttacking())
		tentacles->wait();
}

bool PlayerTentaclesContactManager::mayActOn(int typeA, int typeB) const
{
	return (typeA == ObjectType::Player && typeB == ObjectType::Tentacles) || (typeA == ObjectType::Tentacles && typeB == ObjectType::Player);
}
