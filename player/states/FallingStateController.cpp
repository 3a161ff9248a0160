/*
 * Takes the player from the air through a landing animation to standing, or to a new jump if one
 * was queued on the way. Each update steers and moves the body first, then looks for ground, and
 * only while still airborne counts the time spent falling. Too long a fall is handed over to the
 * hard fall.
 */
#include "player/states/FallingStateController.h"

#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/SimplePlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/sound/FootstepSoundHelper.h"
#include "player/states/JumpingStateController.h"
#include "player/states/MushroomJumpStateController.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

FallingStateController::FallingStateController(int animation, bool airDrive) : _animation(animation)
{
	_airDrive.active = airDrive;
}

void FallingStateController::enter()
{
	_phase = Phase::Air;
	play(_animation == 1 ? PlayerAnimation::JumpAirForward : PlayerAnimation::JumpAirUp, true);
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onComplete(); });
}

void FallingStateController::exit()
{
	if (_skeleton)
		_skeleton->setCompleteListener(nullptr);
}

void FallingStateController::onComplete()
{
	// The air loops complete too; only the end of the landing counts.
	if (_phase != Phase::Landing || !_player)
		return;
	if (_jumpQueued)
		_player->setState(new JumpingStateController());
	else
		_player->stand();
}

void FallingStateController::update(float dt)
{
	alignToGravity(dt);
	_airDrive.apply(_movement);
	updateMovement(dt);
	if (!_player || !_movement)
		return;
	const bool sideways = _movement->velocity.x != 0.0f;
	// Ground is checked before the fall timer, so touching down in the step that would have
	// reached hardFallTime is still a normal landing.
	if (_phase == Phase::Air && _movement->hitBelow)
	{
		_phase = Phase::Landing;
		_player->playSurfaceSound(FootstepSoundHelper::Landing);
		_animation = sideways ? 1 : 0;
		play(sideways ? PlayerAnimation::JumpLandingForward : PlayerAnimation::JumpLanding, false);
	}
	if (_phase == Phase::Air)
	{
		const char* animation = sideways ? PlayerAnimation::JumpAirForward : PlayerAnimation::JumpAirUp;
		_animation = sideways ? 1 : 0;
		if (!isPlaying(animation))
			play(animation, true);
		// Only an unbroken descent counts; rising, a pending gravity point jump or a mouse drag
		// starts the count over. With hardFallTime 1.0 and steps of 0.25, the fourth falling step
		// in a row triggers the hard fall.
		if (_movement->velocity.y >= 0.0f || _player->gravityPointJumpPending || _player->draggedByMouse)
			_fallTime = 0.0f;
		else
		{
			_fallTime += dt;
			if (_fallTime >= _player->hardFallTime)
			{
				_player->startFallingHard();
				return;
			}
		}
	}
	// With no complete event to wait for, the landing ends in the step that began it, and a jump
	// queued in the air starts at once.
	if (!_skeleton && _phase == Phase::Landing)
		onComplete();
}

void FallingStateController::handleCommand(PlayerStateCommand* command)
{
	if (handleDamage(command) || !command || !_player)
		return;
	// The air drive sees the command first; what it handles never reaches the switch.
	if (_airDrive.handle(*this, *_player, _movement, command))
		return;
	switch (command->getId())
	{
	case PlayerCommandId::Jump:
		// Accepted in the air and during the landing, and acted on when the landing ends unless
		// StopJump comes first.
		_jumpQueued = true;
		break;
	case PlayerCommandId::StopJump:
		_jumpQueued = false;
		break;
	case PlayerCommandId::Tossed:
	{
		const auto* toss = static_cast<const b2Vec2*>(static_cast<SimplePlayerStateCommand*>(command)->getArgument());
		// A toss without an argument becomes a zero vector.
		_player->setState(new MushroomJumpStateController(toss ? *toss : b2Vec2(0.0f, 0.0f)));
		break;
	}
	default:
		break;
	}
}
