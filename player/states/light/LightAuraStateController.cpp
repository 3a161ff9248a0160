/*
 * Plays the Light animation once and fires the player's onLightFlash hook when the animation
 * raises its light_flash event. The base class handles the ending.
 */
#include "player/states/light/LightAuraStateController.h"

#include "platform/skeleton/Event.h"
#include "player/Player.h"
#include "player/animation/PlayerAnimationNames.h"
#include "world/display/SkeletonAnimationBody.h"

LightAuraStateController::LightAuraStateController() : OneShotLightStateController(PlayerAnimation::Light) {}

void LightAuraStateController::enter()
{
	OneShotLightStateController::enter();
	if (!_skeleton)
		return;
	_skeleton->setEventListener([this](int, const skeleton::Event* event) {
		if (event && _player && event->getName() == "light_flash")
			_player->fireHook(Player::onLightFlash);
	});
}

void LightAuraStateController::update(float dt)
{
	// Without a skeleton no event will come: the flash goes at once.
	if (!_skeleton && _player)
		_player->fireHook(Player::onLightFlash);
	// This comes after the hook because, without a skeleton, the base update ends the state.
	OneShotLightStateController::update(dt);
}
