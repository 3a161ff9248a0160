/*
 * Drives the dive along a line from the point where it began, at constant speed, while the aim
 * slides from the initial target to the live one. setAttackState must store both targets before
 * enter, which records the start point and zeroes the clock. Target events only replace the live
 * point, and the next update takes it up. Touching ground ends the dive in the death state.
 */
#include "creatures/larvafly/LarvaFlyAttackStateController.h"

#include "creatures/larvafly/LarvaFly.h"
#include "creatures/larvafly/LarvaFlyDamageInfo.h"
#include "world/contacts/ContactFixtures.h"
#include "world/properties/FixtureProperties.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include <algorithm>
#include <cmath>

namespace
{
bool isGround(b2Fixture* fixture)
{
	WorldObject* owner = ContactFixtures::ownerOf(fixture);
	// A fixture without an owner or without properties counts as not ground.
	const FixtureProperties* properties = owner ? ContactFixtures::propertiesOf(owner, fixture) : nullptr;
	return properties && properties->isGround;
}
} // namespace

void LarvaFlyAttackStateController::enter()
{
	time = 0.0f;
	start = body->GetPosition();
	owner->startSound(LarvaFly::AttackSound);
	play("Attack", true);
}

bool LarvaFlyAttackStateController::touchesGround() const
{
	for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
	{
		b2Contact* contact = edge->contact;
		// Box2D also lists contacts whose bounding boxes merely overlap, hence IsTouching. The
		// larva's fixture may be either A or B, so both are tested.
		if (contact->IsTouching() && (isGround(contact->GetFixtureA()) || isGround(contact->GetFixtureB())))
			return true;
	}
	return false;
}

void LarvaFlyAttackStateController::update(float dt)
{
	measureUp();
	// The death state is switched to now; the rest of this step's dive still runs.
	LarvaFly* larva = owner;
	const bool grounded = touchesGround();
	time += dt;
	// The ratio is capped at 1: with a correction time of 2, a clock of 3 gives 1, not 1.5.
	const float t = std::clamp(quintEaseOut(std::min(time / owner->attackCorrectionTime, 1.0f)), 0.0f, 1.0f);
	const b2Vec2 aim = (1.0f - t) * initialTarget + t * liveTarget;
	orientAttack(aim);
	// Measured from start rather than the present position, so the larva flies on past the aim
	// instead of turning back at it.
	setVelocity(owner->attackSpeed * normalised(aim - start));
	if (grounded)
		larva->setDeathState();
}

void LarvaFlyAttackStateController::orientAttack(const b2Vec2& aim)
{
	const float a = localAngle(aim);
	const b2Vec2 line = aim - start;
	// The offsets add about a quarter turn, so an aim straight down, at about -1.57, leaves the
	// body at nearly 0.
	const float along = std::atan2(line.y, line.x) - 1.57f + 3.14f;
	const int direction = owner->direction;
	// The gap between the limits stops a nearly vertical aim from flipping the larva to and fro.
	// Facing 1, an angle of -110 turns the body, -90 does nothing and -70 flips it; facing 2, -50
	// turns it, -90 does nothing and -110 flips it.
	if (direction == 1)
	{
		if (a >= -130.0f && a <= -100.0f)
			body->SetTransform(body->GetPosition(), along);
		else if (a > -80.0f)
			owner->setFacing(2);
	}
	else if (direction == 2)
	{
		if (a >= -80.0f && a <= -30.0f)
			body->SetTransform(body->GetPosition(), along);
		else if (a < -100.0f)
			owner->setFacing(1);
	}
}

void LarvaFlyAttackStateController::handleEvent(int event, void* argument)
{
	if (event == LarvaFlyEvent::Target && argument)
		liveTarget = *static_cast<b2Vec2*>(argument);
}

DamageInfo* LarvaFlyAttackStateController::getDamageInfo(DamageItem*)
{
	return new LarvaFlyDamageInfo();
}
