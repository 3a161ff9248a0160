/*
 * Plays a one-shot gesture, fires the player's onActionMoment hook when the animation's action
 * event arrives, and moves on to a standing state when the animation completes. With no skeleton
 * there are no events to wait for, so update does both steps itself.
 */
#include "player/states/ActionStateController.h"

#include "player/Player.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/states/StandingRealStateController.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"

ActionStateController::ActionStateController(bool real) : _real(real) {}

void ActionStateController::enter()
{
	play(_real ? PlayerAnimation::ActionReal : PlayerAnimation::Action, false);
	if (!_skeleton)
		return;
	_skeleton->setEventListener([this](int, const skeleton::Event* event) {
		if (event && _player && event->getName() == PlayerAnimationEvent::action)
			_player->fireHook(Player::onActionMoment);
	});
	_skeleton->setCompleteListener([this](int, int) { finish(); });
}

void ActionStateController::exit()
{
	// The callbacks set in enter capture this and must not outlive the controller.
	removeListeners();
}

void ActionStateController::finish()
{
	if (!_player)
		return;
	if (_real)
		_player->setState(new StandingRealStateController());
	else
		_player->stand();
}

void ActionStateController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
	if (!_skeleton)
	{
		// Without a skeleton the gesture is instant.
		if (_player)
			_player->fireHook(Player::onActionMoment);
		finish();
	}
}

void ActionStateController::handleCommand(PlayerStateCommand* command)
{
	// Damage is the one command handled; moves and jumps during the gesture are dropped.
	if (!_real)
		handleDamage(command);
}
