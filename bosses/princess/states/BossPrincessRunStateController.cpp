/*
 * Moves her at 15, over twice the walking speed of 7, in the direction she already faces; each
 * footstep event is both reported and sounded. Events go to the shared roam handler, as in
 * walking.
 */
#include "bosses/princess/states/BossPrincessRunStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

void BossPrincessRunStateController::enter()
{
	_movement->moveSpeed = 15.0f;
	setDirection(facing());
	play("Run", true);
	listenToEvents();
}

void BossPrincessRunStateController::update(float dt)
{
	movingUpdate(dt);
}

void BossPrincessRunStateController::handleEvent(int event, void* argument)
{
	// True marks running; walking passes false.
	roam(event, argument, true);
}

void BossPrincessRunStateController::onEvent(const std::string& name)
{
	if (name == "footstep")
	{
		fire(_owner->onFootstep);
		_owner->startSound(BossPrincess::Sound::WalkFootstep);
	}
}
