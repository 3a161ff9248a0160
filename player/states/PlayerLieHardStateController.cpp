/*
 * Keeps the player lying, forwards or backwards as chosen at construction, until a look-up, move
 * or jump command starts the getting-up animation, whose completion calls stand(). Phase and
 * direction together pick the animations and the reported state type.
 */
#include "player/states/PlayerLieHardStateController.h"

#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

PlayerLieHardStateController::PlayerLieHardStateController(bool backward) : _backward(backward) {}

void PlayerLieHardStateController::enter()
{
	if (_movement)
		setDirection(_movement->facing);
	_phase = Phase::Lying;
	play(_backward ? PlayerAnimation::LieBackHard : PlayerAnimation::LieHard, true);
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) {
			// The listener is already set while the player lies, so the phase check keeps a
			// completion of the lying animation from making the player stand.
			if (_phase == Phase::GettingUp && _player)
				_player->stand();
		});
}

void PlayerLieHardStateController::exit()
{
	removeListeners();
}

void PlayerLieHardStateController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
	// Without a skeleton no completion arrives, so the first update after the key finishes getting
	// up.
	if (!_skeleton && _phase == Phase::GettingUp && _player)
		_player->stand();
}

void PlayerLieHardStateController::handleCommand(PlayerStateCommand* command)
{
	// Damage is tried first in both phases. Keys pressed while getting up are dropped, so they
	// cannot restart the animation.
	if (handleDamage(command) || !command || _phase != Phase::Lying)
		return;
	const int id = command->getId();
	if (id == PlayerCommandId::LookUp || id == PlayerCommandId::MoveLeft || id == PlayerCommandId::MoveRight ||
	    id == PlayerCommandId::Jump)
	{
		_phase = Phase::GettingUp;
		play(_backward ? PlayerAnimation::GetUpBackHard : PlayerAnimation::GetUpHard, false);
	}
}

PlayerStateTypeId PlayerLieHardStateController::getStateType()
{
	if (_phase == Phase::Lying)
		return _backward ? PlayerStateTypeId::LyingBackward : PlayerStateTypeId::LyingForward;
	return _backward ? PlayerStateTypeId::GettingUpBackward : PlayerStateTypeId::GettingUpForward;
}
