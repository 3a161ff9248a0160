/*
 * Places an emitter, gives it a collision filter where one is wanted, and then fires it. The three
 * body variants only work out position and angle and end in emitAt.
 */
#include "creatures/common/CreatureEffects.h"

#include "view/particles/PhysicsParticles.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

namespace CreatureEffects
{
void emitAt(PhysicsParticles* particles, const b2Vec2& position, float angle, b2Body* filterBody, float fraction)
{
	if (!particles)
		return;
	// Position and filter are set before the emission so that they apply to this burst.
	particles->setPosition(position, angle);
	if (filterBody && filterBody->GetFixtureList())
		particles->setParticlesFilter(filterBody->GetFixtureList()->GetFilterData());
	particles->emit(fraction);
}

void emitAtBody(PhysicsParticles* particles, b2Body* body, float fraction)
{
	if (particles && body)
		emitAt(particles, body->GetPosition(), body->GetAngle(), body, fraction);
}

void emitAtBodyUnfiltered(PhysicsParticles* particles, b2Body* body, float fraction)
{
	if (particles && body)
		emitAt(particles, body->GetPosition(), body->GetAngle(), nullptr, fraction);
}

void emitAtLocalPoint(PhysicsParticles* particles, b2Body* body, const b2Vec2& localPoint, float fraction)
{
	// The body's turn moves the point too: with the body at (2, 3) turned by 90 degrees, local (1,
	// 0) becomes (2, 4).
	if (particles && body)
		emitAt(particles, body->GetWorldPoint(localPoint), body->GetAngle(), nullptr, fraction);
}
} // namespace CreatureEffects
