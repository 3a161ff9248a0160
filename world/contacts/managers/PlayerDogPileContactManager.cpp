/*
 * Queues a message with the player and the pile at each touching pre-solve, instead of acting on
 * them here.
 */
#include "contacts/player/PlayerDogPileContactManager.h"

#include "world/contacts/ContactFixtures.h"
#include "world/contacts/PlayerDogPileContactMessage.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

void PlayerDogPileContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                           const b2Manifold*)
{
	if (!contact->IsTouching())
		return;
	// With no player in the pair, b lands in this role and the type test below rejects it.
	BaseWorldObject* player = a->getType() == ObjectType::Player ? a : b;
	BaseWorldObject* pile = player == a ? b : a;
	if (player->getType() != ObjectType::Player || pile->getType() != ObjectType::DogPile)
		return;
	ContactFixtures::queue(new PlayerDogPileContactMessage(player, pile));
}
