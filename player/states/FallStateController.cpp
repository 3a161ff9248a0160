/*
 * Runs a fall through three phases: Falling, Lying and GettingUp. The end of an animation moves
 * the first phase to the second and the third to standing, while the timer or a key ends the
 * lying. For a backward fall the movement's facing is reversed on entry and turned back just
 * before standing.
 */
#include "player/states/FallStateController.h"

#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/states/PlayerGroundTests.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

FallStateController::FallStateController(bool backward, float pushSpeed, float lieTime)
	: _backward(backward), _pushSpeed(pushSpeed), _lieTime(lieTime)
{
}

void FallStateController::flipFacing()
{
	if (_movement)
		_movement->facing = PlayerGroundTests::opposite(_movement->facing);
}

void FallStateController::enter()
{
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onComplete(); });
	// Must come before the flip below: the skeleton takes the original facing, and the push then
	// follows the reversed one.
	if (_movement)
		setDirection(_movement->facing);
	_phase = Phase::Falling;
	play(_backward ? PlayerAnimation::FallBack : PlayerAnimation::Fall, false);
	// The push drives the body backwards while the skeleton keeps looking ahead.
	if (_backward)
		flipFacing();
}

void FallStateController::exit()
{
	if (_skeleton)
		_skeleton->setCompleteListener(nullptr);
}

void FallStateController::getUp()
{
	_phase = Phase::GettingUp;
	play(_backward ? PlayerAnimation::GetUpBack : PlayerAnimation::GetUp, false);
}

void FallStateController::onComplete()
{
	// The lying loop completes too, but matches neither branch, so it cannot end the phase.
	if (_phase == Phase::Falling)
	{
		_phase = Phase::Lying;
		play(_backward ? PlayerAnimation::LieBack : PlayerAnimation::Lie, true);
	}
	else if (_phase == Phase::GettingUp && _player)
	{
		if (_backward)
			flipFacing();
		_player->stand();
	}
}

void FallStateController::update(float dt)
{
	alignToGravity(dt);
	if (_phase == Phase::Falling && _pushSpeed != 0.0f && _movement)
	{
		// Written before updateMovement so that the push counts in this same step. Facing 1 gives
		// input -1, otherwise +1.
		_movement->moveSpeed = _pushSpeed;
		_movement->horizontalInput = _movement->facing == 1 ? -1.0f : 1.0f;
	}
	else if (_phase == Phase::Lying && _lieTime != 0.0f)
	{
		// With _lieTime 0.5 and steps of 0.2 the timer reads 0.2, 0.4, 0.6, so the third step gets
		// up.
		_lieTimer += dt;
		if (_lieTimer >= _lieTime)
			getUp();
	}
	updateMovement(dt);
	// No animation will report its end here, so falling and getting up each finish within one
	// update; lying still waits for its timer or a key.
	if (!_skeleton && _phase != Phase::Lying)
		onComplete();
}

void FallStateController::handleCommand(PlayerStateCommand* command)
{
	// Damage is offered in every phase, while the keys count only when lying.
	if (handleDamage(command) || !command || _phase != Phase::Lying)
		return;
	const int id = command->getId();
	if (id == PlayerCommandId::LookUp || id == PlayerCommandId::MoveLeft || id == PlayerCommandId::MoveRight ||
	    id == PlayerCommandId::Jump)
		getUp();
}

PlayerStateTypeId FallStateController::getStateType()
{
	switch (_phase)
	{
	case Phase::Falling:
		return _backward ? PlayerStateTypeId::FallingBackward : PlayerStateTypeId::FallingForward;
	case Phase::Lying:
		return _backward ? PlayerStateTypeId::LyingBackward : PlayerStateTypeId::LyingForward;
	default:
		return _backward ? PlayerStateTypeId::GettingUpBackward : PlayerStateTypeId::GettingUpForward;
	}
}
