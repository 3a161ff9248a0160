/*
 * Walks at speed 7 in the direction given at construction, reporting and sounding each footstep,
 * and hands events to the shared roam handler.
 */
#include "bosses/princess/states/BossPrincessWalkStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

void BossPrincessWalkStateController::enter()
{
	_movement->moveSpeed = 7.0f;
	// Running keeps her current facing instead; here the stored direction decides.
	setDirection(_walkDirection);
	play("Walk", true);
	listenToEvents();
}

void BossPrincessWalkStateController::update(float dt)
{
	movingUpdate(dt);
}

void BossPrincessWalkStateController::exit()
{
	// Called directly because this override does not go through the base exit.
	clearEvents();
}

void BossPrincessWalkStateController::handleEvent(int event, void* argument)
{
	roam(event, argument, false);
}

void BossPrincessWalkStateController::onEvent(const std::string& name)
{
	if (name == "footstep")
	{
		fire(_owner->onFootstep);
		_owner->startSound(BossPrincess::Sound::WalkFootstep);
	}
}
