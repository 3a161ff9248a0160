/*
 * Turns the player toward the princess on entry and keeps it turned to her on every step while the
 * animation plays. Commands are ignored, and nothing here finishes the death.
 */
#include "player/states/deaths/PlayerToPrincessDeathStateController.h"

#include "player/Player.h"
#include "player/animation/PlayerAnimationNames.h"
#include "world/movement/BodyMovementController.h"

PlayerToPrincessDeathStateController::PlayerToPrincessDeathStateController(b2Body* princess)
	: PlayerDeathStateController(PlayerDeathKind::TouchingPrincess), _princess(princess)
{
}

void PlayerToPrincessDeathStateController::enter()
{
	const int side = _player ? _player->getDirectionTo(_princess) : 0;
	// Only 1 and 2 are facings; a side of 0 leaves the present facing alone.
	if (_movement && (side == 1 || side == 2))
		_movement->facing = side;
	play(PlayerAnimation::ToPrincess2, false);
	setDirection(getFacing());
}

void PlayerToPrincessDeathStateController::exit() {}

void PlayerToPrincessDeathStateController::handleCommand(PlayerStateCommand*) {}

void PlayerToPrincessDeathStateController::step(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
	if (_player)
		setDirection(_player->getDirectionTo(_princess));
}
