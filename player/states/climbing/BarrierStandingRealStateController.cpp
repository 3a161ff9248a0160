/*
 * Keeps the player leaning on a wall until the ground or the wall goes, or the player steps away.
 * Each update moves the body first and then tests the result: lost ground leads to falling, no
 * wall pose to standing, and a changed pose to a new animation.
 */
#include "player/states/climbing/BarrierStandingRealStateController.h"

#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/SimplePlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/states/BarrierStandingStateController.h"
#include "player/states/FallingRealStateController.h"
#include "player/states/MovingRealStateController.h"
#include "player/states/PlayerGroundTests.h"
#include "player/states/StandingRealStateController.h"
#include "world/movement/BodyMovementController.h"

void BarrierStandingRealStateController::enter()
{
	if (_movement)
		setDirection(_movement->facing);
}

void BarrierStandingRealStateController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
	if (!_movement || !_player)
		return;
	if (PlayerGroundTests::groundLost(*_movement))
	{
		_player->setState(new FallingRealStateController(0, false));
		return;
	}
	const int pose = BarrierStandingStateController::wallPose(*_movement);
	if (pose == 0)
	{
		_player->setState(new StandingRealStateController());
		return;
	}
	// _pose starts at 0 and a pose of 0 has already returned above, so the first update to get
	// here plays an animation; later ones don't restart it while the pose holds.
	if (pose != _pose)
	{
		_pose = pose;
		play(pose == 1 ? PlayerAnimation::BarrierSmall : PlayerAnimation::BarrierTall, true);
	}
}

void BarrierStandingRealStateController::handleCommand(PlayerStateCommand* command)
{
	if (handleDamage(command) || !command || !_player || !_movement)
		return;
	const int facing = _movement->facing;
	const int id = command->getId();
	// Only stepping away from the wall does anything here.
	if ((id == PlayerCommandId::MoveLeft && facing == 2) || (id == PlayerCommandId::MoveRight && facing == 1))
	{
		// The argument is an optional pointer to the strength; without it 0.5 is used. Facing 2
		// with MoveLeft, for example, starts moving in direction 1.
		const float* strength = static_cast<const float*>(static_cast<SimplePlayerStateCommand*>(command)->getArgument());
		_player->setState(
			new MovingRealStateController(strength ? *strength : 0.5f, id == PlayerCommandId::MoveLeft ? 1 : 2));
	}
}
