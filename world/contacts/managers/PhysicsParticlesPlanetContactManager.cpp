/*
 * Queues a hit message when a particle touches the planet, leaving the contact enabled. The
 * message carries the body of the fixture that touched, so it concerns one particle and not the
 * whole PhysicsParticles object.
 */
#include "contacts/objects/PhysicsParticlesPlanetContactManager.h"

#include "world/contacts/ContactFixtures.h"
#include "world/contacts/HitPhysicsParticleMessage.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

void PhysicsParticlesPlanetContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                                    const b2Manifold*)
{
	if (!contact->IsTouching())
		return;
	// If a is not the particles object, b is taken for it, and the type test below turns away
	// wrong pairs.
	const bool particlesFirst = a->getType() == ObjectType::PhysicsParticles;
	BaseWorldObject* particles = particlesFirst ? a : b;
	BaseWorldObject* planet = particlesFirst ? b : a;
	if (particles->getType() != ObjectType::PhysicsParticles || planet->getType() != ObjectType::Planet)
		return;
	b2Fixture* particleFixture = particlesFirst ? contact->GetFixtureA() : contact->GetFixtureB();
	// This runs at each touching pre-solve, so one particle can queue several messages.
	ContactFixtures::queue(new HitPhysicsParticleMessage(planet, particles, particleFixture->GetBody()));
}

bool PhysicsParticlesPlanetContactManager::mayActOn(int typeA, int typeB) const
{
	return (typeA == ObjectType::PhysicsParticles && typeB == ObjectType::Planet) || (typeA == ObjectType::Planet && typeB == ObjectType::PhysicsParticles);
}
