/*
 * Freezes the Birth animation on its first frame, gives the larva a random life and moves on to
 * the birth state after a random wait.
 */
#include "creatures/larvasmall/LarvaSmallAppearingStateController.h"

#include "creatures/larvasmall/LarvaSmall.h"
#include "engine/base/RandomHelper.h"
#include "world/display/SkeletonAnimationBody.h"

void LarvaSmallAppearingStateController::enter()
{
	play("Birth", false);
	if (skeleton)
	{
		// Held on the first frame until it hatches.
		if (skeleton::TrackEntry* entry = skeleton->getCurrent(0))
		{
			entry->setTrackTime(0.0f);
			entry->setTimeScale(0.0f);
		}
	}
	// A random 0.5 waits 3.75, and with lifeMin 1 and lifeMax 3 gives life 2.
	waitTime = 2.5f + 2.5f * engine::rand_0_1();
	const float r = engine::rand_0_1();
	owner->setLife(owner->lifeMin + (owner->lifeMax - owner->lifeMin) * r);
	faceMovement();
}

void LarvaSmallAppearingStateController::update(float dt)
{
	defaultUpdate(dt);
	elapsed += dt;
	if (elapsed >= waitTime)
		owner->setBirthState();
}
