/*
 * Plays a death by a dashing dog in two stages, a fall and then a lying pose, and reports it when
 * the second ends. The dog's side at entry picks the back or front variant of both animations. The
 * body is driven forward during the fall only. The skeleton's completion moves the stages on, or
 * one-second timers do when there is no skeleton.
 */
#include "player/states/deaths/PlayerDogDashDeathStateController.h"

#include "player/Player.h"
#include "player/animation/PlayerAnimationNames.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/BaseWorldObject.h"

namespace
{
b2Body* dogMainBodyOf(WorldObject* object)
{
	auto* base = dynamic_cast<BaseWorldObject*>(object);
	return base ? base->getMainBody() : nullptr;
}
} // namespace

PlayerDogDashDeathStateController::PlayerDogDashDeathStateController(WorldObject* dog)
	: PlayerDeathStateController(PlayerDeathKind::DogDash), _dog(dog)
{
}

void PlayerDogDashDeathStateController::enter()
{
	const int side = _player && _dog ? _player->getDirectionTo(dogMainBodyOf(_dog)) : 0;
	// Facing the dog, the player is knocked over backward and slides away from it.
	_facesDog = side == getFacing();
	if (_facesDog)
		turnAround();
	bloodBurst(1.0f);
	_phase = 0;
	play(_facesDog ? PlayerAnimation::FallBack : PlayerAnimation::Fall, false);
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onAnimationEnd(); });
	else
		schedule(1.0f, [this]() { onAnimationEnd(); });
}

void PlayerDogDashDeathStateController::onAnimationEnd()
{
	// First call: phase 0 becomes 1 and the lying pose starts. Second call: the pose is over and
	// the death ends.
	if (_phase != 0)
	{
		finishDeath();
		return;
	}
	_phase = 1;
	play(_facesDog ? PlayerAnimation::DeathLieBack : PlayerAnimation::DeathLie, false);
	if (!_skeleton)
		schedule(1.0f, [this]() { onAnimationEnd(); });
}

void PlayerDogDashDeathStateController::exit()
{
	// The listener captures this controller, so it must not outlive the state.
	if (_skeleton)
		_skeleton->setCompleteListener(nullptr);
}

void PlayerDogDashDeathStateController::handleCommand(PlayerStateCommand* command)
{
	takeSecondDeath(command);
}

void PlayerDogDashDeathStateController::step(float dt)
{
	alignToGravity(dt);
	if (_phase == 0)
		driveForward();
	updateMovement(dt);
}
