/*
 * Steers the larva toward moveTarget by setting its velocity each step, while the shared look rule
 * turns it to lookTarget. Events move the two points or hand over to the start of the attack.
 */
#include "creatures/larvafly/LarvaFlyFlyStateController.h"

#include "creatures/larvafly/LarvaFly.h"

#include <box2d/b2_body.h>

#include <algorithm>

void LarvaFlyFlyStateController::enter()
{
	// Both points start at the larva's own position, so it hovers until the first Target event.
	moveTarget = body->GetPosition();
	lookTarget = moveTarget;
	owner->startSound(LarvaFly::WaitSound);
	play("Fly", true);
}

void LarvaFlyFlyStateController::exit()
{
	owner->stopSound(LarvaFly::WaitSound);
}

void LarvaFlyFlyStateController::update(float)
{
	measureUp();
	const b2Vec2 d = moveTarget - position;
	const float dist = d.Length();
	// With flySpeed 3, a target 10 away gives speed 3 and one 0.5 away gives 0.5.
	setVelocity(std::min(owner->flySpeed, dist) * normalised(d));
	body->SetAngularVelocity(0.0f);
	orientToward(lookTarget, dist < owner->flySpeed);
}

void LarvaFlyFlyStateController::handleEvent(int event, void* argument)
{
	if (!argument)
		return;
	const b2Vec2 point = *static_cast<b2Vec2*>(argument);
	if (event == LarvaFlyEvent::Target)
		moveTarget = point;
	else if (event == LarvaFlyEvent::Look)
		lookTarget = point;
	else if (event == LarvaFlyEvent::StartAttack)
		owner->setStartAttackState(point);
}
