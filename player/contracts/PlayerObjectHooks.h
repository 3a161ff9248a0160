#pragma once

#include <box2d/b2_math.h>

class b2Body;
class BaseWorldObject;
class GravityPoint;

/// How the player reaches the objects above it that shape its movement: the fall zones and the
/// gravity points install their answers when the first of them is made. With none installed
/// there are none of them: nothing is captured and no gravity point holds the player.
class PlayerObjectHooks final
{
public:
	using Capture = void (*)(b2Body* body, const b2Transform& transform);
	using Reach = bool (*)(GravityPoint* point, const b2Vec2& position);
	using Carrier = BaseWorldObject* (*)(GravityPoint* point);

	PlayerObjectHooks() = delete;

	static void installFallZones(Capture capture);
	static void installGravityPoints(Reach reach, Carrier carrier);

	/// Fall zones that overlap the body placed at transform take its fixtures at once.
	static void captureFallZones(b2Body* body, const b2Transform& transform);
	/// Whether the point's range holds the position (metres); false for no point.
	static bool gravityPointReaches(GravityPoint* point, const b2Vec2& position);
	/// The object that carries what jumps inside the point; null for no point.
	static BaseWorldObject* gravityPointCarrier(GravityPoint* point);
};
