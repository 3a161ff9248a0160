/*
 * A falling trap and the rope that lets it go are tested in separate scenes. The trap is dropped
 * on a floor in simulated steps, and a particle emitter attached to it shows when and where it
 * lands. Its damage depends on the speed of its body at the moment of asking. The rope's state
 * follows its skeleton, which the test advances by hand.
 */
#include "../ObjectTestSupport.h"

#include "objects/damagers/Trap.h"
#include "objects/damagers/TrapRope.h"
#include "support/ParticleEmitterFixture.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

#include <memory>

using namespace objecttest;

namespace
{
// The height sets how far the trap falls; it has to start clear of the floor for the landing to be
// a new contact.
SceneBuilder trapScene(float height)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene);
	const int body = addObjectBody(scene, 2, b2Vec2(0.0f, height), "Trap", 8, "Trap");
	SceneBuilder::setBoolProperty(scene.body(body), "IsGravityApplicable", true);
	Json::Value& fixture = scene.addBox(body, 0.5f, 0.5f);
	fixture["filter-groupIndex"] = 1;
	setFixturePart(fixture, "Trap", 8, "Main", "MainFixture");
	return scene;
}
} // namespace

TEST(TrapTest, OneBurstPerLandingAndHurtsOnlyWhileFast)
{
	Level level(trapScene(4.0f));
	auto* trap = level.find<Trap>("Trap");
	ASSERT_NE(trap, nullptr);
	EXPECT_EQ(trap->getType(), 118);
	ParticleEmitterFixture emitter(4);
	// Each piece thrown calls back; a burst throws all four.
	int thrown = 0;
	emitter.particles->emitCallback = [&] { ++thrown; };
	// Attached before the first step, so that the first landing already has particles to throw.
	trap->setParticles(emitter.particles);

	b2Body* body = trap->getMainBody();
	const struct
	{
		// The limit of 2 is inclusive: 1.99 gives no damage and 2.0 gives the full 1. An info
		// comes back in each case, so a slow trap reports zero instead of null.
		float speed;
		float damage;
	} speeds[] = {{0.0f, 0.0f}, {1.99f, 0.0f}, {2.0f, 1.0f}, {5.0f, 1.0f}};
	for (const auto& c : speeds)
	{
		body->SetLinearVelocity(b2Vec2(0.0f, -c.speed));
		std::unique_ptr<DamageInfo> info(trap->getDamageInfo(nullptr));
		ASSERT_NE(info, nullptr);
		EXPECT_EQ(info->getType(), 3);
		EXPECT_FLOAT_EQ(info->getDamage(), c.damage) << c.speed;
	}
	// The last case left the body moving at 5 m/s; clearing it lets the fall start from rest.
	body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));

	level.steps(120);
	EXPECT_TRUE(trap->isOnGround());
	EXPECT_EQ(thrown, 4) << "one burst, and lying still raises no more dust";
	// The emitter's body is moved to the landing place, so its x tells which landing threw the
	// dust: 0 here and 3 after the second drop.
	EXPECT_NEAR(emitter.particles->getMainBody()->GetPosition().x, 0.0f, 0.05f);
	EXPECT_EQ(savedState(trap), member("State", 0));

	body->SetTransform(b2Vec2(3.0f, 4.0f), 0.0f);
	// A trap lying still may have fallen asleep, and SetTransform does not wake it. Without this
	// it could stay in the air.
	body->SetAwake(true);
	// Five steps are enough for the old floor contact to end but too few for a 4 m fall, so the
	// trap has to report that it is off the ground.
	level.steps(5);
	EXPECT_FALSE(trap->isOnGround());
	level.steps(120);
	EXPECT_TRUE(trap->isOnGround());
	EXPECT_NEAR(emitter.particles->getMainBody()->GetPosition().x, 3.0f, 0.05f) << "the second landing bursts there";
}

TEST(TrapRopeTest, LetsGoThenHangsSlackAndLoadsOnlyItsRestingPoses)
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "TrapRope", 9, "Rope");
	Json::Value& image = scene.addImage(body, "", 1.0f, "TrapRope");
	SceneBuilder::setPart(image, "TrapRope", 9, "TrapRope");
	SceneBuilder::setStringProperty(image, "AnimationFile", writeSkeleton("TestTrapRope", {"Wait", "Action", "After"}));
	Level level(scene);
	auto* rope = level.find<TrapRope>("Rope");
	ASSERT_NE(rope, nullptr);
	EXPECT_EQ(rope->getType(), 131);
	EXPECT_EQ(rope->getState(), 0);
	SkeletonAnimationBody* skeleton = rope->findSkeletonAnimation("TrapRope");
	skeleton->update(1.0f);
	EXPECT_EQ(rope->getState(), 0) << "the end of Wait changes nothing";
	rope->startAction();
	// Unlike the end of "Wait", the end of the action clip moves the rope on, to its slack state
	// 2.
	skeleton->update(1.0f);
	EXPECT_EQ(rope->getState(), 2);
	EXPECT_EQ(savedState(rope), member("State", 2));

	// Brings the rope back from 2 first, so that the next load of 1 can be seen to leave it at 0
	// and not resume the action.
	loadState(rope, member("State", 0));
	EXPECT_EQ(rope->getState(), 0);
	loadState(rope, member("State", 1));
	EXPECT_EQ(rope->getState(), 0) << "a rope caught mid-action stays waiting";
	loadState(rope, member("State", 2));
	EXPECT_EQ(rope->getState(), 2);
	EXPECT_FALSE(rope->hasPhysicsState());
}
