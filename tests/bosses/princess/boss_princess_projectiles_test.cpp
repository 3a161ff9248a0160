/*
 * Tests the two things the princess fights with at a distance, a falling comet and a row of
 * spikes, each in a small level of its own. The comet is launched by hand, falls through level
 * steps and reports its landing through a hook; the spikes run one wave, timed by a skeleton
 * written for the test. Both are asked through damageOf whether a given fixture hurts at that
 * moment, because the answer changes with their state.
 */
#include "../BossStepping.h"

#include "bosses/princess/BossPrincessComet.h"
#include "bosses/princess/BossPrincessSpikes.h"
#include "support/ParticleEmitterFixture.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <memory>

using namespace objecttest;
using namespace bosstest;

namespace
{
SceneBuilder cometScene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene);
	const int body = addObjectBody(scene, 2, b2Vec2(0.0f, 6.0f), "BossPrincessComet", 70, "Comet");
	SceneBuilder::setBoolProperty(scene.body(body), "IsGravityApplicable", true);
	Json::Value& main = scene.addCircle(body, 0.4f, 1.0f);
	main["filter-groupIndex"] = 1;
	setFixturePart(main, "BossPrincessComet", 70, "Main", "MainFixture");
	Json::Value& damage = scene.addCircle(body, 0.6f);
	// A sensor reports contacts but does not collide, so it is the main circle that comes to rest
	// on the floor.
	damage["isSensor"] = true;
	setFixturePart(damage, "BossPrincessComet", 70, "Damage", "DamageFixture");
	Json::Value& boom = scene.addCircle(body, 1.5f);
	boom["isSensor"] = true;
	setFixturePart(boom, "BossPrincessComet", 70, "Boom", "BoomFixture");
	return scene;
}

std::string writeSpikesSkeleton()
{
	SkeletonBuilder skeleton;
	skeleton.bone("root").bone("spike01", "root", -20.0f, 0.0f, 90.0f).bone("spike02", "root", 20.0f, 0.0f, 90.0f);
	skeleton.slot("body", "root", "body").region("body", "body", 8, 8);
	skeleton.animation("Empty", 0.5f);
	skeleton.animation("Wave", 0.5f).event("Wave", "move_up", 0.1f);
	skeleton.write(resourceFolder() + "/world/animations/BossPrincessSpikesTest");
	return "BossPrincessSpikesTest/skeleton";
}

SceneBuilder spikesScene(const std::string& state)
{
	SceneBuilder scene;
	const int main = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "BossPrincessSpikes", 80, "Spikes");
	scene.addBox(main, 0.1f, 0.1f)["isSensor"] = true;
	// The state travels as JSON text inside one string property, here {"State":"Wave"}; an empty
	// argument leaves the property out.
	if (!state.empty())
		SceneBuilder::setStringProperty(scene.body(main), "CustomProperty", "{\"State\":\"" + state + "\"}");
	for (int id = 1; id <= 2; ++id)
	{
		const int spike = addObjectBody(scene, 1, b2Vec2(0.0f, 0.0f), "BossPrincessSpikes", 80,
		                                "Spike" + std::to_string(id), "Spike");
		// The number pairs a body with its bone: the test expects the first spike to go with
		// spike01.
		SceneBuilder::setIntProperty(scene.body(spike), "ObjectID", id);
		scene.addBox(spike, 0.1f, 0.5f)["isSensor"] = true;
	}
	Json::Value& image = scene.addImage(main, "", 2.0f, "Animation");
	SceneBuilder::setPart(image, "BossPrincessSpikes", 80, "Animation");
	SceneBuilder::setStringProperty(image, "AnimationFile", writeSpikesSkeleton());
	return scene;
}

float damageOf(DamageEntity* dealer, b2Fixture* fixture)
{
	DamageFixtureItem touch(fixture, nullptr);
	// The caller owns the info it gets, hence the unique_ptr. A result of -1 means there was no
	// info at all, while 0 means an info that does no harm; the tests tell the two apart.
	std::unique_ptr<DamageInfo> info(dealer->getDamageInfo(&touch));
	return info ? info->getDamage() : -1.0f;
}
} // namespace

TEST(BossPrincessCometTest, MarksItsLandingOncePerFallBurstsOnTheGroundAndGoesBackOnLoad)
{
	Level level(cometScene());
	auto* comet = level.find<BossPrincessComet>("Comet");
	ASSERT_NE(comet, nullptr);
	EXPECT_EQ(comet->getType(), 261);
	EXPECT_EQ(comet->getState(), BossPrincessComet::State::Idle);
	EXPECT_FALSE(comet->getMainBody()->IsEnabled());
	ParticleEmitterFixture marker(1);
	int marks = 0;
	marker.particles->emitCallback = [&marks] { ++marks; };
	comet->targetParticles = marker.particles;
	comet->targetFixtures.insert(level.body("Floor1")->GetFixtureList());
	int groundHits = 0;
	comet->onGroundHit = [&groundHits] { ++groundHits; };

	// While falling only the damage fixture hurts; idle, none does.
	const auto hurting = [comet] {
		// Only a damage of exactly 1 counts, so a fixture with no info, at -1, and one with a
		// harmless info, at 0, are both left out.
		int count = 0;
		for (b2Fixture* f = comet->getMainBody()->GetFixtureList(); f; f = f->GetNext())
			count += damageOf(comet, f) == 1.0f ? 1 : 0;
		return count;
	};
	EXPECT_EQ(hurting(), 0) << "idle in the pool";

	// The first fall is cut short by a load after six steps; the second one goes on to the ground.
	// This shows that a comet sent back by a load can be launched again.
	for (int fall = 1; fall <= 2; ++fall)
	{
		comet->setTransform(0.0f, 6.0f, 0.0f);
		comet->launch();
		EXPECT_EQ(comet->getState(), BossPrincessComet::State::Falling);
		EXPECT_EQ(hurting(), 1);
		level.steps(3);
		EXPECT_TRUE(comet->isTargetShown());
		level.steps(3);
		EXPECT_EQ(marks, 1) << "the marker is shown once a fall";
		if (fall == 1)
		{
			// An empty saved value is enough to send it back: the load ends the fall, hides the
			// marker and disables the body, whatever the comet was doing.
			loadState(comet, Json::Value());
			EXPECT_EQ(comet->getState(), BossPrincessComet::State::Idle);
			EXPECT_FALSE(comet->isTargetShown());
			EXPECT_FALSE(comet->getMainBody()->IsEnabled());
			continue;
		}
		// The bound of 120 steps turns a comet that never lands into a failed check instead of an
		// endless loop.
		for (int i = 0; i < 120 && groundHits == 0; ++i)
			level.steps(1);
	}
	EXPECT_EQ(groundHits, 1);
	EXPECT_EQ(level.started("BOSS_MOON_COMET_FALL"), 1);
	EXPECT_EQ(comet->getState(), BossPrincessComet::State::Idle) << "no picture to fade: straight back";
}

TEST(BossPrincessSpikesTest, HurtOnlyDuringAWaveAndAWaveRunsOnce)
{
	// The scene asks for a wave, yet the spikes must come up empty; a wave starts through
	// startWave.
	Level level(spikesScene("Wave"));
	auto* spikes = level.find<BossPrincessSpikes>("Spikes");
	ASSERT_NE(spikes, nullptr);
	EXPECT_EQ(spikes->getType(), 222);
	EXPECT_EQ(spikes->getState(), BossPrincessSpikes::State::Empty) << "a scene wave does not start one";
	ASSERT_EQ(spikes->getSpikes().size(), 2u);
	EXPECT_EQ(spikes->getSpikes()[0].second, "spike01");
	b2Fixture* spike = spikes->getSpikes()[0].first->GetFixtureList();
	EXPECT_EQ(damageOf(spikes, spike), 0.0f);

	spikes->startWave();
	EXPECT_EQ(spikes->getState(), BossPrincessSpikes::State::Wave);
	EXPECT_EQ(damageOf(spikes, spike), 1.0f);
	// 0.3 s takes the wave past move_up at 0.1 s but not to its end at 0.5 s, so the second
	// startWave meets a running wave.
	run(level, spikes->getSkeleton(), 0.3f);
	spikes->startWave();
	EXPECT_EQ(level.started("SPINE_LIFT_DIVE"), 2);
	EXPECT_EQ(level.started("BOSS_PRINCESS_SPIKES_MOVE_UP"), 1) << "a running wave is not restarted";
	// Now 0.6 s have passed since the first start and the wave is over. Had the second call
	// restarted it, it would be only 0.3 s in and the state would still be Wave.
	run(level, spikes->getSkeleton(), 0.3f);
	EXPECT_EQ(spikes->getState(), BossPrincessSpikes::State::Empty) << "one loop, then down again";
	EXPECT_EQ(damageOf(spikes, spike), 0.0f);
	// One more second would be long enough for two further waves if the animation looped; the
	// sound count must stay at 1.
	run(level, spikes->getSkeleton(), 1.0f);
	EXPECT_EQ(spikes->getState(), BossPrincessSpikes::State::Empty);
	EXPECT_EQ(level.started("BOSS_PRINCESS_SPIKES_MOVE_UP"), 1);
}
