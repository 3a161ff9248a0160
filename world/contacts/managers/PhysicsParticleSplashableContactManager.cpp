/*
 * Makes flying particles leave a splash on splashable fixtures. preSolve works out which side is
 * the particle, draws a random splash at the contact point into the other object's picture, and
 * queues a HitPhysicsParticleMessage with the particle's body. Two particles simply pass through
 * each other.
 */
#include "contacts/objects/PhysicsParticleSplashableContactManager.h"

#include "view/particles/PhysicsParticle.h"
#include "view/particles/PhysicsParticles.h"
#include "world/contacts/ContactFixtures.h"
#include "world/contacts/HitPhysicsParticleMessage.h"
#include "world/display/RenderTextureBody.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/DefaultWorldObject.h"
#include "world/objects/ObjectType.h"
#include "engine/nodes/Sprite.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

namespace
{
PhysicsParticle* pieceOf(BaseWorldObject* object, b2Fixture* fixture)
{
	// The object holds particles with bodies of their own, so the one in contact is looked up by
	// the fixture's body.
	auto* particles = dynamic_cast<PhysicsParticles*>(object);
	return particles ? particles->particleOfBody(fixture->GetBody()) : nullptr;
}
} // namespace

void PhysicsParticleSplashableContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                                       const b2Manifold*)
{
	b2Fixture* fixtureA = contact->GetFixtureA();
	b2Fixture* fixtureB = contact->GetFixtureB();
	PhysicsParticle* pieceA = a->getType() == ObjectType::PhysicsParticles ? pieceOf(a, fixtureA) : nullptr;
	PhysicsParticle* pieceB = b->getType() == ObjectType::PhysicsParticles ? pieceOf(b, fixtureB) : nullptr;
	if (pieceA && pieceB)
	{
		contact->SetEnabled(false);
		return;
	}
	if ((!pieceA && !pieceB) || !contact->IsTouching())
		return;
	const bool aIsPiece = pieceA != nullptr;
	PhysicsParticle* piece = aIsPiece ? pieceA : pieceB;
	// The static cast holds because a piece is non-null only after pieceOf has cast the same
	// object to PhysicsParticles.
	auto* particles = static_cast<PhysicsParticles*>(aIsPiece ? a : b);
	BaseWorldObject* other = aIsPiece ? b : a;
	b2Fixture* otherFixture = aIsPiece ? fixtureB : fixtureA;
	// A particle no longer in the Flying state makes no further mark, even if it keeps touching.
	if (!other->isSplashableFixture(otherFixture) || piece->getState() != PhysicsParticle::State::Flying)
		return;
	engine::Sprite* splash = particles->getRandomSplashTexture();
	// Without a splash texture neither the mark nor the hit message is made.
	if (!splash)
		return;
	b2WorldManifold manifold;
	// A touching solid contact has at least one manifold point, so reading the first one is valid.
	contact->GetWorldManifold(&manifold);
	// The mark is only drawn into the other object's picture; no body is touched in here.
	if (auto* drawn = dynamic_cast<DefaultWorldObject*>(other))
		if (RenderTextureBody* texture = drawn->findRenderTextureByBody(otherFixture->GetBody()))
			texture->drawNodeAt(manifold.points[0].x, manifold.points[0].y, splash);
	ContactFixtures::queue(new HitPhysicsParticleMessage(other, particles, piece->getBody()));
}

bool PhysicsParticleSplashableContactManager::mayActOn(int typeA, int typeB) const
{
	return typeA == ObjectType::PhysicsParticles || typeB == ObjectType::PhysicsParticles;
}
