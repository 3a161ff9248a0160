/*
 * Backs the larva away from target while AttackStart plays, then launches the dive and switches to
 * the attack state when the animation completes.
 */
#include "creatures/larvafly/LarvaFlyStartAttackStateController.h"

#include "creatures/larvafly/LarvaFly.h"
#include "platform/skeleton/TrackEntry.h"
#include "world/display/SkeletonAnimationBody.h"

#include <box2d/b2_body.h>

void LarvaFlyStartAttackStateController::enter()
{
	play("AttackStart", false);
	_trackEntry = skeleton->getCurrent(0);
	onEvent([](const std::string&) {});
	LarvaFly* larva = owner;
	b2Body* main = body;
	// Copied into the callback, so the dive aims at the point as it stood on entry.
	const b2Vec2 aim = target;
	onComplete([larva, main, aim] {
		b2Vec2 dive = aim - main->GetPosition();
		if (dive.Length() >= 1.1920929e-07f)
			dive.Normalize();
		if (main->GetType() != b2_staticBody)
			main->SetLinearVelocity(larva->attackSpeed * dive);
		larva->setAttackState(aim);
	});
}

void LarvaFlyStartAttackStateController::update(float)
{
	float x = 0.0f;
	// x runs from 0 to 0.5 over the animation, so the recoil grows from rest to about 0.48 of
	// flySpeed.
	if (_trackEntry && skeleton->getCurrent(0) == _trackEntry && _trackEntry->getAnimationEnd() > 0.0f)
		x = _trackEntry->getTrackTime() / (2.0f * _trackEntry->getAnimationEnd());
	setVelocity(owner->flySpeed * 0.5f * quintEaseOut(x) * normalised(body->GetPosition() - target));
}
