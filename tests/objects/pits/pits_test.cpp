/*
 * Checks the objects found at pits. The bridge is a motor-driven revolute joint that swings
 * between two angle limits and is watched through real world steps, including a save in mid-swing.
 * Spikes and darkness need no steps: the first is asked for damage directly, the second is loaded
 * with different states and its sprite's running actions are counted.
 */
#include "../mechanisms/RailScene.h"

#include "objects/pits/PitBridge.h"
#include "objects/pits/PitDark.h"
#include "objects/pits/PitSpikes.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SpriteBodyImage.h"

#include <box2d/b2_revolute_joint.h>

#include <memory>

using namespace objecttest;

namespace
{
Rail bridgeRail(float speed)
{
	// The angle limits are -1 and 0 radians: the bridge is down at -1 and up at 0, where it
	// starts.
	Rail rail{"PitBridge", "Bridge", "PitBridgeJoint", true, -1.0f, 0.0f, speed};
	return rail;
}
} // namespace

TEST(PitBridgeTest, LowersAndRaisesBetweenItsAngleLimits)
{
	Level level(bridgeRail(2.0f).scene());
	auto* bridge = level.find<PitBridge>("Bridge");
	ASSERT_NE(bridge, nullptr);
	EXPECT_EQ(bridge->getType(), 266);
	// State 3 is raised, 0 swinging down, 1 lowered and 2 swinging up.
	EXPECT_EQ(bridge->getState(), 3);
	EXPECT_FLOAT_EQ(bridge->getJoint()->GetMotorSpeed(), 0.0f);
	bridge->lower();
	EXPECT_FLOAT_EQ(bridge->getJoint()->GetMotorSpeed(), -2.0f);
	EXPECT_EQ(level.started("SLOW_GATES_SCREECH"), 1);
	EXPECT_TRUE(stepUntil(level, [bridge] { return bridge->getState() == 1; }));
	EXPECT_LE(bridge->getJoint()->GetJointAngle(), -1.0f);
	bridge->raise();
	// The full swing of 1 radian at speed 2 takes about 30 steps, so after 10 the bridge is still
	// on its way.
	level.steps(10);

	// Saved while swinging up: swings on, with its sound, after a reload.
	const SavedObject saved = saveObject(bridge);
	EXPECT_EQ(saved.state["State"].asInt(), 2);
	restoreObject(bridge, saved);
	// One screech each for lowering, raising and the resumed swing.
	EXPECT_EQ(level.started("SLOW_GATES_SCREECH"), 3);
	EXPECT_TRUE(stepUntil(level, [bridge] { return bridge->getState() == 3; }));
}

TEST(PitBridgeTest, WithoutMotorSpeedItStillScreechesButStays)
{
	Level level(bridgeRail(0.0f).scene());
	auto* bridge = level.find<PitBridge>("Bridge");
	ASSERT_NE(bridge, nullptr);
	bridge->lower();
	EXPECT_EQ(level.started("SLOW_GATES_SCREECH"), 1);
	level.steps(60);
	// The bridge remains in the lowering state, since without speed it never reaches the limit
	// that would end it.
	EXPECT_EQ(bridge->getState(), 0);
}

TEST(PitObjectsTest, SpikesHurtEveryTouchAndDarknessFadesOnLoad)
{
	SceneBuilder scene;
	const int spikes = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "PitSpikes", 4, "Spikes");
	scene.addBox(spikes, 1.0f, 0.2f);
	const int dark = addObjectBody(scene, 0, b2Vec2(0.0f, 2.0f), "PitDark", 5, "Dark");
	scene.addBox(dark, 1.0f, 0.2f);
	Json::Value& image = scene.addImage(dark, writePicture("pit_dark", 8, 8), 1.0f, "image14");
	SceneBuilder::setPart(image, "PitDark", 5, "Image");
	Level level(scene);
	auto* pitSpikes = level.find<PitSpikes>("Spikes");
	ASSERT_NE(pitSpikes, nullptr);
	EXPECT_FALSE(pitSpikes->isStateSaved());
	std::unique_ptr<DamageInfo> first(pitSpikes->getDamageInfo(nullptr));
	std::unique_ptr<DamageInfo> second(pitSpikes->getDamageInfo(nullptr));
	// Each touch gets its own damage object, which the caller must free.
	EXPECT_NE(first.get(), second.get());
	EXPECT_EQ(first->getType(), 11);
	EXPECT_FLOAT_EQ(first->damage, 1.0f);

	auto* pitDark = level.find<PitDark>("Dark");
	ASSERT_NE(pitDark, nullptr);
	EXPECT_EQ(pitDark->getType(), 189);
	ASSERT_NE(pitDark->getDarkSprite(), nullptr);
	loadState(pitDark, member("State", 0));
	// State 0 starts nothing, while state 2 below sets one action running on the sprite.
	EXPECT_EQ(pitDark->getDarkSprite()->getNumberOfRunningActions(), 0);
	loadState(pitDark, member("State", 2));
	EXPECT_EQ(pitDark->getDarkSprite()->getNumberOfRunningActions(), 1);
	// State 2 is not kept: a save made during the fade gives 0.
	EXPECT_EQ(savedState(pitDark)["State"].asInt(), 0);
}
