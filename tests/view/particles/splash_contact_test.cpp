/*
 * Checks what the splash contact manager decides for two kinds of contact: piece against piece,
 * and piece against a fixture that takes splashes. Real Box2D steps produce the contacts, and the
 * test passes them to preSolve() by hand. The first kind is only disabled, while the second sends
 * a hit that reaches the piece when the entity queue is processed. Bodies are put back in place
 * before each step, because throwing and solving move them.
 */
#include "../../level/LevelLogicTestSupport.h"

#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "view/particles/PhysicsParticle.h"
#include "view/particles/PhysicsParticles.h"
#include "contacts/objects/PhysicsParticleSplashableContactManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityQueueManager.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/FixtureProperties.h"

#include <box2d/box2d.h>

#include <gtest/gtest.h>

#include <utility>

using namespace leveltest;

namespace
{
b2Body* circleAt(b2World& world, const b2Vec2& at, b2BodyType type)
{
	b2BodyDef def;
	def.type = type;
	def.position = at;
	b2Body* body = world.CreateBody(&def);
	b2CircleShape circle;
	circle.m_radius = 0.5f;
	body->CreateFixture(&circle, 1.0f);
	return body;
}

/// The first touching contact between the two bodies, after one step.
b2Contact* contactOf(b2World& world, b2Body* a, b2Body* b)
{
	// Box2D finds contacts during a step, so bodies that were just placed have none to look at
	// before it.
	world.Step(1.0f / 60.0f, 8, 3);
	for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
	{
		b2Body* x = c->GetFixtureA()->GetBody();
		b2Body* y = c->GetFixtureB()->GetBody();
		// Which body ends up on side A is up to Box2D, so both orders are tried. IsTouching()
		// passes over contacts where only the bounding boxes meet.
		if (((x == a && y == b) || (x == b && y == a)) && c->IsTouching())
			return c;
	}
	return nullptr;
}
} // namespace

TEST(SplashContact, PiecesPassThroughEachOtherAndAFlyingPieceSplashesOnASplashableFixture)
{
	EntityManager::destroyInstance();
	std::vector<unsigned char> pixels(4 * 4 * 4, 200);
	auto* image = new engine::Image();
	image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 4, 4, 4);
	// The settings below name just splash_test.png, and the texture is found under this longer
	// key, so no file is needed.
	engine::TextureCache::getInstance()->addImage(image, "textures/particle/splashes/splash_test.png");
	image->release();

	b2World world(b2Vec2(0.0f, 0.0f));
	auto* particles = new PhysicsParticles();
	b2BodyDef def;
	auto* main = new BodyProperties("Blood", "PhysicsParticles", "MainBody", R"({"SplashTextures": ["splash_test.png"]})",
	                                0, 1, false, false, "MAIN_LAYER", "", "", "");
	particles->addBody(world.CreateBody(&def), main);
	particles->setMainProperties(main);
	b2Body* first = circleAt(world, b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	b2Body* second = circleAt(world, b2Vec2(0.3f, 0.0f), b2_dynamicBody);
	// The part name PhysicsParticle marks these two as pieces, beside the emitter's own MainBody.
	// They are added before init(), which needs them for the pool.
	for (b2Body* piece : {first, second})
		particles->addBody(piece, new BodyProperties("Drop", "PhysicsParticles", "PhysicsParticle", "", 1, 1, false,
		                                             false, "MAIN_LAYER", "", "", ""));
	particles->init();
	particles->createView();
	ASSERT_NE(particles->getRandomSplashTexture(), nullptr);

	// Waiting in the pool, a piece touches nothing.
	EXPECT_FALSE(first->IsEnabled());
	EXPECT_FALSE(second->IsEnabled());
	particles->emit(1.0f);
	// Thrown somewhere at random: put them back, overlapping.
	for (auto [piece, at] : {std::pair<b2Body*, b2Vec2>{first, b2Vec2(0.0f, 0.0f)}, {second, b2Vec2(0.3f, 0.0f)}})
	{
		piece->SetTransform(at, 0.0f);
		piece->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	}

	PhysicsParticleSplashableContactManager manager;
	// Centres 0.3 apart with radii of 0.5 overlap, so one step yields a touching contact.
	b2Contact* between = contactOf(world, first, second);
	ASSERT_NE(between, nullptr);
	// This world has no contact listener, so the test calls the manager itself.
	manager.preSolve(particles, particles, between, nullptr);
	EXPECT_FALSE(between->IsEnabled()) << "two pieces never collide";

	// A wall whose fixture takes splashes, right where the first piece flies.
	NamedObject wall("Wall", "Wall", 1, false);
	b2Body* wallBody = circleAt(world, b2Vec2(0.0f, 0.6f), b2_staticBody);
	wall.addFixture(wallBody->GetFixtureList(), new FixtureProperties("Wall", "Wall", "", "", 0, 1, false, false, false,
	                                                                  false, false, false, true, false, false, "NONE"));
	PhysicsParticle* piece = particles->particleOfBody(first);
	// The step above may have pushed the overlapping pieces apart. The first goes back to the
	// origin, 0.6 from the wall's centre and so within the two radii.
	first->SetTransform(b2Vec2(0.0f, 0.0f), 0.0f);
	first->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	b2Contact* splash = contactOf(world, first, wallBody);
	ASSERT_NE(splash, nullptr);
	ASSERT_EQ(piece->getState(), PhysicsParticle::State::Flying);
	manager.preSolve(particles, &wall, splash, nullptr);
	// Box2D does not allow a body to be switched off during a step, which is when preSolve
	// normally runs. The hit waits in the queue and takes effect here.
	EntityManager::getInstance()->getQueueManager()->process();
	EXPECT_EQ(piece->getState(), PhysicsParticle::State::Free) << "the splash hit took its only life";
	EXPECT_FALSE(first->IsEnabled()) << "and took it out of the world";
	// Deleted while the world still holds the bodies it was given.
	delete particles;
	EntityManager::destroyInstance();
}
