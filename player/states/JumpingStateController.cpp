/*
 * Runs a ground jump through three phases: the start animation, the flight and the landing. The
 * end of the start animation sets the jump speed, contact below ends the flight, and the end of
 * the landing either begins another jump or stands the player up. Commands steer through the air
 * drive and set the queued and released flags, which are read later, when a phase changes. A
 * descent that lasts too long is handed to the hard fall.
 */
#include "player/states/JumpingStateController.h"

#include "app/services/PlayReport.h"
#include "media/sound/BaseSound.h"
#include "player/contracts/PlayerObjectHooks.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/SimplePlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/sound/FootstepSoundHelper.h"
#include "player/states/MushroomJumpStateController.h"
#include "player/states/PlayerGroundTests.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

void JumpingStateController::enter()
{
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onComplete(); });
	startJump();
	// Until a move command arrives the drive is off, and apply leaves the horizontal input as it
	// finds it.
	_airDrive.active = false;
	updateAirAnimation();
}

void JumpingStateController::exit()
{
	if (_skeleton)
		_skeleton->setCompleteListener(nullptr);
}

bool JumpingStateController::movingSideways() const
{
	return _movement && _movement->velocity.x != 0.0f;
}

// Used for the first jump and for a repeated one. The player's own velocity is left alone here; it
// changes in takeOff, once the start animation has completed.
void JumpingStateController::startJump()
{
	_phase = Phase::Start;
	if (_player)
		if (BaseSound* sound = _player->getNamedSound("JUMP_START"))
			sound->start();
	pushGround();
	const char* animation = movingSideways() ? PlayerAnimation::JumpStartForward : PlayerAnimation::JumpStart;
	if (!isPlaying(animation))
		play(animation, false);
}

// Only a dynamic body is pushed; static and kinematic ground is left alone. The impulse is the
// body's local down direction, jumpSpeedMax long, turned into world axes. It acts at the midpoint
// of the two bottom corners, so a push off the ground body's centre of mass also turns that body.
void JumpingStateController::pushGround()
{
	if (!_movement || !_mainBody || !_movement->groundFixture)
		return;
	b2Body* ground = _movement->groundFixture->GetBody();
	if (!ground || ground->GetType() != b2_dynamicBody)
		return;
	// Away from the feet: what the player kicks off from is pushed down.
	const b2Vec2 impulse = _mainBody->GetWorldVector(b2Vec2(0.0f, -_movement->jumpSpeedMax));
	const b2Vec2 feet = _mainBody->GetWorldPoint(0.5f * (_movement->cornerBottomLeft + _movement->cornerBottomRight));
	ground->SetAwake(true);
	ground->ApplyLinearImpulse(impulse, feet, true);
}

void JumpingStateController::takeOff()
{
	_phase = Phase::Air;
	_fallTime = 0.0f;
	if (!_movement)
		return;
	// On a slide the jump follows the slope normal, unless the input points against the normal's
	// x, in which case no jump speed is given. With jumpSpeedMax 5 and a normal of (-0.6, 0.8) the
	// velocity becomes (-3, 4), but an input of 1 leaves it unchanged.
	if (_movement->slidingDown)
	{
		const float away = _movement->slopeNormal.x < 0.0f ? 1.0f : -1.0f;
		if (_movement->horizontalInput != away)
		{
			_movement->velocity.y = _movement->slopeNormal.y * _movement->jumpSpeedMax;
			_movement->velocity.x = _movement->slopeNormal.x * _movement->jumpSpeedMax;
		}
	}
	else
		_movement->velocity.y = _movement->jumpSpeedMax;
	pushGround();
	// The key may already have been let go during the start animation, before there was any speed
	// to cut. With a maximum of 6 and a minimum of 3 such a jump leaves at 3.
	if (_jumpReleased && _movement->velocity.y > _movement->jumpSpeedMin)
		_movement->velocity.y = _movement->jumpSpeedMin;
}

void JumpingStateController::onComplete()
{
	if (!_player)
		return;
	switch (_phase)
	{
	case Phase::Start:
		takeOff();
		break;
	case Phase::Air:
		break;
	case Phase::Landing:
		// Nothing but StopJump clears the queued flag, so a held key repeats the jump after each
		// landing that has headroom.
		if (_jumpQueued && (!_movement || PlayerGroundTests::jumpHeadroom(*_movement)))
		{
			startJump();
			// Strength 0 switches the drive off without touching the move speed.
			_airDrive.set(*_player, _movement, 0.0f);
			updateAirAnimation();
		}
		else
			_player->stand();
		break;
	}
}

void JumpingStateController::updateAirAnimation()
{
	// The start and landing animations must play out, since their completion moves the phase on.
	if (_phase != Phase::Air)
		return;
	const char* animation = movingSideways() ? PlayerAnimation::JumpAirForward : PlayerAnimation::JumpAirUp;
	if (!isPlaying(animation))
		play(animation, true);
}

void JumpingStateController::update(float dt)
{
	alignToGravity(dt);
	// A moving gravity point takes the player along while it jumps inside it.
	if (_player && _movement && _player->inGravityPoint)
		if (BaseWorldObject* carrier = PlayerObjectHooks::gravityPointCarrier(_player->gravityPoint))
		{
			_movement->carriers.push_back(carrier);
			PlayReport::get().noteUsed(carrier->getName(), PlayReport::kRode);
		}
	// The carrier and the drive's input have to be in place before updateMovement runs for this
	// frame.
	_airDrive.apply(_movement);
	updateMovement(dt);
	if (!_player || !_movement)
		return;
	if (_phase == Phase::Air)
	{
		if (_movement->hitBelow)
		{
			_phase = Phase::Landing;
			_player->playSurfaceSound(FootstepSoundHelper::Landing);
			const char* animation = movingSideways() ? PlayerAnimation::JumpLandingForward : PlayerAnimation::JumpLanding;
			if (!isPlaying(animation))
				play(animation, false);
			// Leaving here puts off the completion of a landing without a skeleton until the next
			// update.
			return;
		}
		// Only unbroken descent counts. With a hardFallTime of 1.0, falling for 0.9 seconds and
		// then rising for one frame starts the count again from 0.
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
	updateAirAnimation();
	// Without a skeleton nothing reports the take-off or the landing as played out.
	if (!_skeleton && _phase != Phase::Air)
		onComplete();
}

void JumpingStateController::handleCommand(PlayerStateCommand* command)
{
	if (handleDamage(command) || !command || !_player)
		return;
	if (_airDrive.handle(*this, *_player, _movement, command))
		return;
	switch (command->getId())
	{
	case PlayerCommandId::Jump:
		_jumpQueued = true;
		_jumpReleased = false;
		break;
	case PlayerCommandId::StopJump:
		_jumpQueued = false;
		_jumpReleased = true;
		if (_movement && _movement->velocity.y > _movement->jumpSpeedMin)
			_movement->velocity.y = _movement->jumpSpeedMin;
		break;
	case PlayerCommandId::Tossed:
		// A toss counts only in flight; during the start and the landing it is dropped. A missing
		// argument becomes a zero toss.
		if (_phase == Phase::Air)
		{
			const auto* toss = static_cast<const b2Vec2*>(static_cast<SimplePlayerStateCommand*>(command)->getArgument());
			_player->setState(new MushroomJumpStateController(toss ? *toss : b2Vec2(0.0f, 0.0f)));
		}
		break;
	default:
		break;
	}
}
