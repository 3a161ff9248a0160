/*
 * Fades out a house wall when the player's main body begins to touch it.
 */
#include "contacts/player/PlayerHouseWallContatManager.h"

#include "player/PlayerHouseWall.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

void PlayerHouseWallContatManager::beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	if (!contact || !contact->IsTouching())
		return;
	// If a is not the player, b is taken without a type check; the wall cast and the body test do
	// the filtering.
	BaseWorldObject* player = a->getType() == ObjectType::Player ? a : b;
	auto* wall = dynamic_cast<PlayerHouseWall*>(player == a ? b : a);
	b2Body* mainBody = player->getMainBody();
	if (!wall || !mainBody)
		return;
	// Only the body the player walks with, not its weapon or damage bodies.
	if (contact->GetFixtureA()->GetBody() == mainBody || contact->GetFixtureB()->GetBody() == mainBody)
		wall->fadeOut();
}
