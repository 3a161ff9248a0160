/*
 * Answers questions about the player's footing from what its movement controller recorded, without
 * a physics query of its own; a null object or one that is not a player gives false or null.
 */
#include "objects/machines/PlayerFooting.h"

#include "player/Player.h"
#include "world/movement/BodyMovementController.h"

namespace PlayerFooting
{
bool isPlayerOnGround(WorldObject* object)
{
	auto* player = dynamic_cast<Player*>(object);
	const BodyMovementController* movement = player ? player->getMovementController() : nullptr;
	return movement && movement->hitBelow;
}

b2Fixture* groundFixtureOf(WorldObject* object)
{
	auto* player = dynamic_cast<Player*>(object);
	const BodyMovementController* movement = player ? player->getMovementController() : nullptr;
	// hitBelow is tested first, so a fixture still held while the player is in the air is not
	// handed out.
	return movement && movement->hitBelow ? movement->groundFixture : nullptr;
}
} // namespace PlayerFooting
