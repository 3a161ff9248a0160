/*
 * Runs begin, plays one animation and makes the player stand when it completes. Of the commands,
 * only damage is handled.
 */
#include "player/states/light/OneShotLightStateController.h"

#include "player/Player.h"
#include "world/display/SkeletonAnimationBody.h"

void OneShotLightStateController::enter()
{
	begin();
	play(_animation, false);
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { finish(); });
}

void OneShotLightStateController::exit()
{
	removeListeners();
}

void OneShotLightStateController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
	// Without a skeleton there is nothing to wait for.
	if (!_skeleton)
		finish();
}

void OneShotLightStateController::handleCommand(PlayerStateCommand* command)
{
	handleDamage(command);
}

void OneShotLightStateController::finish()
{
	if (_finished || !_player)
		return;
	// Set before stand(), so a repeated call returns at once. Entry does not reset it: one
	// instance serves one gesture.
	_finished = true;
	_player->stand();
}
