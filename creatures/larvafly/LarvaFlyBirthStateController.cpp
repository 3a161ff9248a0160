/*
 * Moves the newborn larva along a path that bends from its body's up direction toward an end
 * direction, slowing as the Birth animation advances. The mode and speed index must be set before
 * enter, which turns them into directions and a speed. When the animation completes, the larva
 * goes over to flying.
 */
#include "creatures/larvafly/LarvaFlyBirthStateController.h"

#include "creatures/common/CreatureEffects.h"
#include "creatures/larvafly/LarvaFly.h"
#include "media/sound/BaseSound.h"
#include "platform/skeleton/TrackEntry.h"
#include "world/display/SkeletonAnimationBody.h"

#include <box2d/b2_body.h>

void LarvaFlyBirthStateController::enter()
{
	lookTarget = body->GetPosition();
	// Directions are taken in world space once, so turning the body later does not bend the path
	// further.
	startDirection = normalised(body->GetWorldVector(b2Vec2(0.0f, 1.0f)));
	if (mode == 1)
		endDirection = startDirection;
	else if (mode == 2)
		endDirection = normalised(body->GetWorldVector(b2Vec2(1.0f, 0.0f)));
	else if (mode == 0)
		endDirection = normalised(body->GetWorldVector(b2Vec2(-1.0f, 0.0f)));
	if (speedIndex == 0)
		speed = owner->birthSlowSpeed;
	else if (speedIndex == 1)
		speed = owner->birthMediumSpeed;
	else if (speedIndex == 2)
		speed = owner->birthFastSpeed;
	CreatureEffects::emitAtBodyUnfiltered(owner->birthParticles, body, 1.0f);
	owner->startSound(LarvaFly::BirthSound);
	play("Birth", false);
	// Read after play, so that it is the entry of this birth.
	_trackEntry = skeleton->getCurrent(0);
	// The callbacks capture the larva and body themselves and so do not depend on this state
	// object.
	LarvaFly* larva = owner;
	b2Body* main = body;
	onEvent([larva, main](const std::string& name) {
		if (name == "awake")
			CreatureEffects::emitAtBodyUnfiltered(larva->birthAwakeParticles, main, 1.0f);
	});
	onComplete([larva] { larva->setFlyState(); });
	setDirection(owner->direction);
}

void LarvaFlyBirthStateController::update(float)
{
	measureUp();
	// The entry is the one this birth started while it is still on track 0.
	float x = 0.0f;
	// A positive end time also guards the division. With an end of 2 and a track time of 1, x is
	// 0.25; it reaches 0.5 when the animation ends.
	if (_trackEntry && skeleton->getCurrent(0) == _trackEntry && _trackEntry->getAnimationEnd() > 0.0f)
		x = _trackEntry->getTrackTime() / (2.0f * _trackEntry->getAnimationEnd());
	const float q = quintEaseOut(x);
	const float e = expoEaseOut(x);
	// The first factor slows the larva and the second bends its path. In mode 1 both directions
	// are equal, so it flies straight.
	setVelocity(speed * (1.0f - q) * ((1.0f - e) * startDirection + e * endDirection));
	orientToward(lookTarget, true);
}

void LarvaFlyBirthStateController::handleEvent(int event, void* argument)
{
	// Without a point, the larva keeps looking at the last one, at first its own birthplace.
	if (event == LarvaFlyEvent::Look && argument)
		lookTarget = *static_cast<b2Vec2*>(argument);
}
