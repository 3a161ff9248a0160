#pragma once

class WorldObject;
class b2Body;

/// Hangs on every body of a world object: the way back from a body to its owner, and the
/// blended pose that display nodes show (metres, radians).
struct BodyUserData
{
	/// Both poses start at the body's current pose.
	BodyUserData(b2Body* body, WorldObject* owner);

	/// The user data of a body, or null.
	static BodyUserData* of(const b2Body* body);

	b2Body* body;
	WorldObject* owner;
	float renderedX;
	float renderedY;
	float renderedAngle;
	/// The pose at the start of the last fixed step.
	float previousX;
	float previousY;
	float previousAngle;
};

/// Both poses become the body's current pose, so a body moved by hand does not slide there.
void resetBodyInterpolation(BodyUserData* data);
