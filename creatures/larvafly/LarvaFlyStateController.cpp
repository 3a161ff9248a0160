/*
 * Steering helpers shared by the fly larva's states. measureUp stores the upright angle and the
 * position, which localAngle and orientToward then read, so a state has to call it first in each
 * step. orientToward picks between turning gradually and flipping to the other side.
 */
#include "creatures/larvafly/LarvaFlyStateController.h"

#include "app/helpers/GeometryHelpers.h"
#include "creatures/larvafly/LarvaFly.h"
#include "content/format/PhysicsWorld.h"

#include <box2d/b2_body.h>

#include <cmath>

void LarvaFlyStateController::measureUp()
{
	if (!body)
		return;
	const PhysicsWorld* world = PhysicsWorld::of(body);
	// A flat world has no point to stand away from: upright is angle 0 there.
	if (world && world->isRadialGravity())
	{
		const b2Vec2& point = world->getGravity();
		up = bodyAngleToPoint(body, engine::Vec2(point.x, point.y), 3.14f);
	}
	else
		up = 0.0f;
	upSin = std::sin(up);
	upCos = std::cos(up);
	position = body->GetPosition();
}

float LarvaFlyStateController::bellyAngleTo(const b2Vec2& target) const
{
	return body ? bodyAngleToPoint(body, engine::Vec2(target.x, target.y), 3.14f) : 0.0f;
}

// Rotates the offset into the upright frame. With up at 0, a target one unit below gives x 0 and y
// -1, hence -90.
float LarvaFlyStateController::localAngle(const b2Vec2& target) const
{
	const b2Vec2 d = target - position;
	const float x = upCos * d.x + upSin * d.y;
	const float y = upCos * d.y - upSin * d.x;
	return std::atan2(y, x) * kRadiansToDegrees;
}

void LarvaFlyStateController::turnToward(float angle)
{
	if (!body || !owner)
		return;
	// The speed shrinks with the angle left: at rotationSpeed 2, a difference of 0.5 rad turns at
	// 0.5 rad/s and one of 3 at 2.
	const float diff =
	    signedAngleDifference(body->GetAngle() * kRadiansToDegrees, angle * kRadiansToDegrees) * kDegreesToRadians;
	const float sign = diff < 0.0f ? -1.0f : 1.0f;
	body->SetAngularVelocity(sign * std::min(owner->rotationSpeed, std::fabs(diff)));
}

// Direction 1 flips above -80 degrees and direction 2 below -100. The 20 degrees between belong to
// both sides, so a target near straight down does not make the larva flip back and forth. Inside
// that band the angular velocity is left as the caller set it.
void LarvaFlyStateController::orientToward(const b2Vec2& target, bool mayTurn)
{
	const float a = localAngle(target);
	const int direction = owner->direction;
	if (direction == 1)
	{
		if (a < -130.0f)
			turnToward(up);
		else if (a <= -100.0f)
			turnToward(mayTurn ? bellyAngleTo(target) : up);
		else if (a <= -80.0f)
			return;
		else
		{
			body->SetTransform(body->GetPosition(), bellyAngleTo(target));
			owner->setFacing(2);
		}
	}
	else if (direction == 2)
	{
		if (a > -30.0f)
			turnToward(up);
		else if (a >= -80.0f)
			turnToward(mayTurn ? bellyAngleTo(target) : up);
		else if (a >= -100.0f)
			return;
		else
		{
			body->SetTransform(body->GetPosition(), bellyAngleTo(target));
			owner->setFacing(1);
		}
	}
}

void LarvaFlyStateController::setVelocity(const b2Vec2& velocity)
{
	if (body && body->GetType() != b2_staticBody)
		body->SetLinearVelocity(velocity);
}

b2Vec2 LarvaFlyStateController::normalised(b2Vec2 vector)
{
	// A zero vector comes back as zero, so a larva already at its target gets no velocity.
	if (vector.Length() >= 1.1920929e-07f)
		vector.Normalize();
	return vector;
}

float LarvaFlyStateController::quintEaseOut(float x)
{
	const float t = x - 1.0f;
	return t * t * t * t * t + 1.0f;
}

float LarvaFlyStateController::expoEaseOut(float x)
{
	// The curve alone gives only about 0.999 at 1, so the end value is returned outright.
	return x >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * x);
}
