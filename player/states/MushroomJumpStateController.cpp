/*
 * Carries a player through a toss: enter turns the toss into velocity, the air drive steers, and
 * contact below begins the landing. The end of the current animation then decides what follows, an
 * ordinary fall if still in the air or standing if landed.
 */
#include "player/states/MushroomJumpStateController.h"

#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/SimplePlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/sound/FootstepSoundHelper.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>

MushroomJumpStateController::MushroomJumpStateController(const b2Vec2& tossVelocity) : _tossVelocity(tossVelocity) {}

void MushroomJumpStateController::enter()
{
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onComplete(); });
	play(PlayerAnimation::TossingUp, false);
	if (_movement && _mainBody)
	{
		// The toss comes in world axes, while the movement works in the body's own. For an upright
		// body a toss of (2, 10) gives 8 upward and 1.6 sideways, added to the current drive.
		const b2Vec2 local = 0.8f * _mainBody->GetLocalVector(_tossVelocity);
		_movement->velocity.y = local.y;
		_movement->velocity.x = _movement->horizontalInput * _movement->moveSpeed + local.x;
	}
	_phase = Phase::Air;
}

void MushroomJumpStateController::exit()
{
	if (_skeleton)
		_skeleton->setCompleteListener(nullptr);
}

void MushroomJumpStateController::onComplete()
{
	if (!_player)
		return;
	if (_phase == Phase::Air)
		_player->startFalling();
	else
		_player->stand();
}

void MushroomJumpStateController::update(float dt)
{
	alignToGravity(dt);
	_airDrive.apply(_movement);
	updateMovement(dt);
	// The phase check lets the landing sound and animation start once, though hitBelow can stay
	// set for many frames.
	if (_player && _movement && _movement->hitBelow && _phase != Phase::Landing)
	{
		_phase = Phase::Landing;
		_player->playSurfaceSound(FootstepSoundHelper::Landing);
		play(PlayerAnimation::JumpLandingForward, false);
		if (!_skeleton)
			onComplete();
	}
}

void MushroomJumpStateController::handleCommand(PlayerStateCommand* command)
{
	if (handleDamage(command) || !command || !_player)
		return;
	if (_airDrive.handle(*this, *_player, _movement, command))
		return;
	if (command->getId() == PlayerCommandId::Tossed)
	{
		const auto* toss = static_cast<const b2Vec2*>(static_cast<SimplePlayerStateCommand*>(command)->getArgument());
		// A new toss replaces this state in either phase, even during the landing.
		_player->setState(new MushroomJumpStateController(toss ? *toss : b2Vec2(0.0f, 0.0f)));
	}
}
