/*
 * Keeps the larva out of sight and out of physics contact until an order brings it up. Surfacing,
 * the diving bite and the fly birth are the ways out handled here.
 */
#include "bosses/larva/states/BossLarvaUnderGroundStateController.h"

#include "bosses/larva/BossLarva.h"
#include "bosses/larva/BossLarvaEvent.h"
#include "bosses/larva/states/BossLarvaDiveUpStateController.h"
#include "bosses/larva/states/BossLarvaFlyBirthStateController.h"
#include "platform/skeleton/TrackEntry.h"
#include "world/display/SkeletonAnimationBody.h"

#include <box2d/b2_body.h>

void BossLarvaUnderGroundStateController::enter()
{
	// A disabled body takes no part in collisions; exit turns it on again for the next state.
	if (_mainBody)
		_mainBody->SetEnabled(false);
	// The first frame of surfacing: the larva hidden in the ground.
	if (_skeleton)
		if (skeleton::TrackEntry* entry = _skeleton->setAnimation(0, "DiveUp", false))
			entry->setTimeScale(0.0f);
}

void BossLarvaUnderGroundStateController::exit()
{
	if (_mainBody)
		_mainBody->SetEnabled(true);
}

bool BossLarvaUnderGroundStateController::handle(int code, DamageInfo* info)
{
	// Common events are offered first, and false at the end means that nobody took the code.
	if (handleCommonEvent(code, info))
		return true;
	switch (code)
	{
	case BossLarvaEvent::DiveUp:
		_owner->setState(new BossLarvaDiveUpStateController());
		return true;
	case BossLarvaEvent::BiteDive:
		_owner->setAttackBiteDiveState();
		return true;
	case BossLarvaEvent::FlyBirth:
		_owner->setState(new BossLarvaFlyBirthStateController());
		return true;
	default:
		return false;
	}
}
