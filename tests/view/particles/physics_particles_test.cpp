/*
 * Follows physics particles through their life: waiting in the pool, flying, recovering from a
 * hit, dying and free again. Most tests use an emitter fixture that is built from a piece count
 * and a settings text, throw pieces with emit() and advance time with fixedUpdate(). The last one
 * drives a single piece with a sprite through real frames, because its fade runs on the scene's
 * clock and not on the physics step.
 */
#include "engine/nodes/Scene.h"
#include "support/FrameStepper.h"
#include "support/ParticleEmitterFixture.h"
#include "view/particles/PhysicsParticle.h"
#include "view/particles/PhysicsParticles.h"
#include "world/contacts/HitPhysicsParticleMessage.h"
#include "world/display/SpriteBodyImage.h"
#include "world/entities/EntityManager.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/SpriteParams.h"

#include <box2d/box2d.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace physicsparticlestest
{
constexpr float kStep = 1.0f / 60.0f;

using Emitter = ParticleEmitterFixture;

struct Particles : ::testing::Test
{
	// The entity manager is one shared instance, so it is dropped on both sides of a test and no
	// entity carries over to the next.
	void SetUp() override { EntityManager::destroyInstance(); }
	void TearDown() override { EntityManager::destroyInstance(); }
};

TEST_F(Particles, EmitThrowsTheFractionOfFreePiecesCutToWholeOnes)
{
	Emitter emitter(10, "");
	int thrown = 0;
	emitter.particles->emitCallback = [&]() { ++thrown; };
	// 0.05 of 10 pieces is 0.5, cut to 0, and 0.4 of 10 is 4. The fraction is taken of the pieces
	// still free, so the later call with 1 throws the remaining 6.
	emitter.particles->emit(0.05f);
	EXPECT_EQ(emitter.active(), 0) << "half a piece is no piece";
	emitter.particles->emit(0.4f);
	EXPECT_EQ(emitter.active(), 4);
	emitter.particles->emit(1.0f);
	EXPECT_EQ(emitter.active(), 10) << "six more: all that were free";
	EXPECT_EQ(thrown, 10);
	for (const auto& piece : emitter.particles->getPool())
	{
		EXPECT_EQ(piece->getState(), PhysicsParticle::State::Flying);
		EXPECT_TRUE(piece->getBody()->IsEnabled());
	}
	emitter.particles->emit(1.0f);
	EXPECT_EQ(thrown, 10) << "an empty pool throws nothing";
	EXPECT_TRUE(EntityManager::getInstance()->contains(emitter.particles));
}

TEST_F(Particles, ADestroyedEmitterLeavesTheEntityManager)
{
	auto emitter = std::make_unique<Emitter>(2, "");
	// Kept as an address to look up; the emitter behind it is gone after the reset.
	const LogicEntity* entity = emitter->particles;
	ASSERT_TRUE(EntityManager::getInstance()->contains(entity));
	emitter.reset();
	EXPECT_FALSE(EntityManager::getInstance()->contains(entity)) << "the level's next steps never reach it";
}

TEST_F(Particles, PiecesStartWithinTheRadiusAndFlyTheWayTheSettingsSay)
{
	// Thrown at 90 degrees from the emitter's up axis: along its local negative x.
	Emitter emitter(20, R"({"PositionMaxDistance": 1.5, "VelocityMinAngle": 90, "VelocityMaxAngle": 90,
	                        "VelocityMinValue": 5, "VelocityMaxValue": 5})",
	                b2Vec2(10.0f, 20.0f));
	// Equal minimum and maximum pin angle and speed, so only the start offset needs a bound
	// instead of an exact value.
	emitter.particles->emit(1.0f);
	for (const auto& piece : emitter.particles->getPool())
	{
		const b2Vec2 offset = piece->getBody()->GetPosition() - b2Vec2(10.0f, 20.0f);
		EXPECT_LE(offset.Length(), 1.5f + 1e-4f);
		const b2Vec2 v = piece->getBody()->GetLinearVelocity();
		EXPECT_NEAR(v.x, -5.0f, 1e-3f);
		EXPECT_NEAR(v.y, 0.0f, 1e-3f);
	}
}

TEST_F(Particles, HitsKillByLifeValueAndLifeTimeEnds)
{
	Emitter emitter(2, R"({"MinLifeValue": 3, "MaxLifeValue": 3, "MinRecoverTime": 0.1, "MaxRecoverTime": 0.1})");
	emitter.particles->emit(0.5f);
	ASSERT_EQ(emitter.active(), 1);
	PhysicsParticle* piece = *emitter.particles->getActiveParticles().begin();
	// Hands the message over directly, without a queue, and names the piece by its body.
	auto hit = [&]() {
		HitPhysicsParticleMessage message(nullptr, emitter.particles, piece->getBody());
		emitter.particles->handleQueueMessage(&message);
	};
	hit();
	EXPECT_EQ(piece->getState(), PhysicsParticle::State::Recovering);
	hit();
	EXPECT_EQ(piece->hitsLeft, 2) << "hits while recovering do not count";
	// Seven steps are 0.117 seconds, safely past the 0.1 of recovery, where six would end right on
	// the bound.
	for (int i = 0; i < 7; ++i)
		emitter.particles->fixedUpdate(kStep);
	EXPECT_EQ(piece->getState(), PhysicsParticle::State::Flying);
	hit();
	for (int i = 0; i < 7; ++i)
		emitter.particles->fixedUpdate(kStep);
	hit();
	EXPECT_EQ(piece->getState(), PhysicsParticle::State::Free) << "the third hit kills; without pictures it is free at once";
	EXPECT_FALSE(piece->getBody()->IsEnabled());
	// The active count is read after one more update, which clears out the dead piece.
	emitter.particles->fixedUpdate(kStep);
	EXPECT_EQ(emitter.active(), 0);

	Emitter timed(1, R"({"MinLifeTime": 0.5, "MaxLifeTime": 0.5})");
	timed.particles->emit(1.0f);
	// 29 steps are 0.483 seconds, just short of 0.5; the two after them reach 0.517.
	for (int i = 0; i < 29; ++i)
		timed.particles->fixedUpdate(kStep);
	EXPECT_EQ(timed.active(), 1);
	timed.particles->fixedUpdate(kStep);
	timed.particles->fixedUpdate(kStep);
	EXPECT_EQ(timed.active(), 0) << "its life time ran out";
}

TEST_F(Particles, ARelaunchedPieceSurvivesTheLateFadeOfItsEarlierDeath)
{
	FrameStepper frames;
	engine::Scene* scene = frames.runScene();
	b2World world(b2Vec2(0.0f, 0.0f));
	b2BodyDef def;
	def.type = b2_dynamicBody;
	b2Body* body = world.CreateBody(&def);
	auto* sprite = new SpriteBodyImage(body, new SpriteParams());
	// The qualified call runs the base class's init() and skips any override in SpriteBodyImage.
	sprite->engine::Sprite::init();
	// The scene keeps its own reference, so the test can release the sprite. Being in the running
	// scene lets the fade advance with the frames.
	scene->addChild(sprite);
	sprite->release();
	{
		PhysicsParticle piece(body, {sprite}, {}, {}, nullptr, nullptr);
		piece.launch(1, 0.0f, false, b2Vec2(1.0f, 1.0f), b2Vec2(0.0f, 1.0f), 0.0f, 0.0f, 0.0f);
		piece.die();
		EXPECT_EQ(piece.getState(), PhysicsParticle::State::Dying);
		frames.stepSeconds(0.1f);
		// Launched again 0.1 seconds into the fade. The 0.3 seconds that follow are enough for a
		// whole fade, as the last part shows, so a leftover one would have switched the body off
		// by then.
		piece.launch(1, 0.0f, false, b2Vec2(2.0f, 2.0f), b2Vec2(0.0f, 1.0f), 0.0f, 0.0f, 0.0f);
		frames.stepSeconds(0.3f);
		EXPECT_EQ(piece.getState(), PhysicsParticle::State::Flying) << "the old fade does not free the new life";
		EXPECT_TRUE(body->IsEnabled());
		EXPECT_TRUE(sprite->isVisible());

		piece.die();
		frames.stepSeconds(0.3f);
		EXPECT_EQ(piece.getState(), PhysicsParticle::State::Free) << "its own fade does";
		EXPECT_FALSE(body->IsEnabled());
	}
}
} // namespace physicsparticlestest
