#pragma once

#include "creatures/common/CreatureStateController.h"
#include "creatures/larvafly/LarvaFlyEvent.h"

#include <box2d/b2_math.h>

class LarvaFly;

/// One behaviour state of a fly larva. Its states are made once and reused; it steers by
/// setting its body's velocities itself.
class LarvaFlyStateController : public CreatureStateController<LarvaFly, LarvaFlyStateId::None>
{
public:
	void update(float) override {}

	/// The angle at which the belly (local -y) points at the point.
	float bellyAngleTo(const b2Vec2& target) const;
	/// The target's angle in degrees as an upright larva sees it: -90 is straight down.
	float localAngle(const b2Vec2& target) const;
	/// Spins toward the angle at most at the larva's rotation speed.
	void turnToward(float angle);

protected:
	/// The upright angle, its sine and cosine and the body's position, for this step.
	void measureUp();
	/// The look rule of birth and flight; turning toward the target needs mayTurn.
	void orientToward(const b2Vec2& target, bool mayTurn);
	/// Velocity as the physics sets it: nothing for a static body.
	void setVelocity(const b2Vec2& velocity);
	/// A direction of unit length; one too short to tell is used as it is.
	static b2Vec2 normalised(b2Vec2 vector);
	static float quintEaseOut(float x);
	static float expoEaseOut(float x);

	float up = 0.0f;
	float upSin = 0.0f;
	float upCos = 1.0f;
	b2Vec2 position{0.0f, 0.0f};
};
