/*
 * Walks the headless in the direction given at construction, looping the walk animation until a
 * stop, an attack, damage or a wall ahead ends it. The handler repeats its move events while
 * following, so a move event here just turns the running walk instead of entering the state again.
 */
#include "creatures/headless/HeadlessMovingStateController.h"

#include "creatures/headless/Headless.h"
#include "media/sound/SoundIds.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

#include <cmath>

void HeadlessMovingStateController::update(float dt)
{
	walkingUpdate(dt);
	if (!movement)
		return;
	// Only a wall on the facing side counts, so it can walk away from one it still touches.
	if ((movement->facing == 1 && movement->hitLeft) || (movement->facing == 2 && movement->hitRight))
		owner->setStandingState();
}

void HeadlessMovingStateController::enter()
{
	owner->startSound(SoundId::HEADLESS_SEE_PLAYER);
	play("Walk", true);
	if (movement)
	{
		// Has to come before faceMovement, which reads this facing.
		movement->facing = direction;
		movement->moveSpeed = owner->getWalkSpeed();
	}
	faceMovement();
}

void HeadlessMovingStateController::exit()
{
}

void HeadlessMovingStateController::handleEvent(int event, void* argument)
{
	if (handleCommonEvent(event, argument))
		return;
	switch (event)
	{
	case HeadlessEvent::MoveLeft:
	case HeadlessEvent::MoveRight:
		// A turn on the spot: the facing and the picture change, the walk goes on.
		if (movement)
			movement->facing = event == HeadlessEvent::MoveLeft ? 1 : 2;
		if (skeleton)
		{
			// Mirrors by sign and keeps the size: from -0.8, MoveLeft gives 0.8 and MoveRight
			// -0.8.
			const float size = std::fabs(skeleton->getScaleX());
			skeleton->setScaleX(event == HeadlessEvent::MoveLeft ? size : -size);
		}
		break;
	case HeadlessEvent::Stop:
		owner->setStandingState();
		break;
	case HeadlessEvent::Attack:
		owner->setAttackState();
		break;
	default:
		break;
	}
}
