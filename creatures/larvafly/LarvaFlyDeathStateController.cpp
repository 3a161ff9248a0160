#include "creatures/larvafly/LarvaFlyDeathStateController.h"

#include "creatures/common/CreatureEffects.h"
#include "creatures/larvafly/LarvaFly.h"
#include "world/display/SkeletonAnimationBody.h"

#include <box2d/b2_body.h>

void LarvaFlyDeathStateController::enter()
{
	owner->startSound(LarvaFly::DieSound);
	CreatureEffects::emitAtBodyUnfiltered(owner->deathParticles, body, 1.0f);
	play("Die", false);
	// Left installed on purpose: every completion of "Dead" restarts it until the next birth.
	LarvaFly* larva = owner;
	if (skeleton)
		skeleton->setCompleteListener([larva](int track, int) {
			if (track == 0)
				larva->setDeadState();
		});
}

void LarvaFlyDeathStateController::update(float)
{
	measureUp();
	alignBodyToGravity();
	// Stopped without waking it.
	body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
}
