#pragma once

#include <box2d/b2_math.h>

class PhysicsParticles;
class b2Body;

// Bursts of a creature's companion emitters (blood, parts, hit sparks). Nothing owns the
// emitters here; a missing one (null) skips its burst.
namespace CreatureEffects
{
/// At the body's position and angle, with the collision filter of the body's first fixture.
void emitAtBody(PhysicsParticles* particles, b2Body* body, float fraction);
/// At the body's position and angle, its filter left as it is.
void emitAtBodyUnfiltered(PhysicsParticles* particles, b2Body* body, float fraction);
/// At a point in the body's own frame (metres), with the body's angle.
void emitAtLocalPoint(PhysicsParticles* particles, b2Body* body, const b2Vec2& localPoint, float fraction);
/// At a world point and angle, with the given body's first-fixture filter when it has one.
void emitAt(PhysicsParticles* particles, const b2Vec2& position, float angle, b2Body* filterBody, float fraction);
} // namespace CreatureEffects
