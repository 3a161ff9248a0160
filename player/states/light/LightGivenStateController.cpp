/*
 * Gives the player its light as the gesture begins, so hasLight is true before the animation
 * plays.
 */
#include "player/states/light/LightGivenStateController.h"

#include "player/Player.h"
#include "player/animation/PlayerAnimationNames.h"

LightGivenStateController::LightGivenStateController() : OneShotLightStateController(PlayerAnimation::LightGiving) {}

void LightGivenStateController::begin()
{
	if (_player)
		_player->hasLight = true;
}
