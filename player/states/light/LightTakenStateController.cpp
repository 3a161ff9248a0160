/*
 * Takes the player's light as the gesture begins, so hasLight is false before the animation plays.
 */
#include "player/states/light/LightTakenStateController.h"

#include "player/Player.h"
#include "player/animation/PlayerAnimationNames.h"

LightTakenStateController::LightTakenStateController() : OneShotLightStateController(PlayerAnimation::LightTaking) {}

void LightTakenStateController::begin()
{
	if (_player)
		_player->hasLight = false;
}
