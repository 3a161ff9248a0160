/*
 * Tests a falling bridge that thumps on its first landing, and a phantom bridge that carries
 * weight only during part of its repair. The falling bridge is run through physics steps. The
 * phantom is run by advancing its skeleton, whose events switch the collision filter of its planks
 * on and off.
 */
#include "../ObjectTestSupport.h"

#include "objects/bridges/Bridge.h"
#include "objects/bridges/BridgeHolder.h"
#include "objects/bridges/BridgePhantom.h"
#include "world/display/SkeletonAnimationBody.h"

using namespace objecttest;

namespace
{
constexpr float kFrame = 1.0f / 60.0f;

/// A planet floor, a bridge falling onto it and its holder.
SceneBuilder bridgeScene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const int planet = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Planet", 1, "Planet");
	scene.addBox(planet, 10.0f, 0.5f)["filter-groupIndex"] = 1;
	const int bridge = addObjectBody(scene, 2, b2Vec2(0.0f, 2.0f), "Bridge", 2, "Bridge");
	Json::Value& plank = scene.addBox(bridge, 2.0f, 0.1f);
	plank["filter-groupIndex"] = 1;
	setFixturePart(plank, "Bridge", 2, "Bridge", "BridgeFixture");
	const int holder = addObjectBody(scene, 0, b2Vec2(5.0f, 1.0f), "BridgeHolder", 3, "Holder");
	scene.addBox(holder, 0.2f, 0.5f);
	return scene;
}

/// A phantom bridge of two planks whose first plank's scene filter is a custom one.
SceneBuilder phantomScene()
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(1.0f, 2.0f), "BridgePhantom", 4, "Phantom");
	for (int plank = 0; plank < 2; ++plank)
	{
		Json::Value& fixture = scene.addBox(body, 1.0f, 0.1f, 1.0f, b2Vec2(plank * 2.0f, 0.0f));
		// The two planks get different filters so that the test can see one of them being copied
		// to both.
		fixture["filter-categoryBits"] = plank == 0 ? 0x0010 : 0x0001;
		fixture["filter-maskBits"] = plank == 0 ? 0x00f0 : 0xffff;
		setFixturePart(fixture, "BridgePhantom", 4, "BridgeFixture");
	}
	SkeletonBuilder skeleton;
	skeleton.bone("root").slot("body", "root", "body").region("body", "body", 16, 16);
	skeleton.animation("Broken", 0.5f);
	skeleton.animation("Repair", 1.0f);
	// The planks should be solid from 0.2 s to 0.7 s of the one-second repair. The times played in
	// the test below fall on either side of these two events.
	skeleton.event("Repair", "Repaired", 0.2f);
	skeleton.event("Repair", "Breaking", 0.7f);
	skeleton.write(resourceFolder() + "/world/animations/PhantomBridge");
	Json::Value& image = scene.addImage(body, "", 1.0f, "Animation");
	SceneBuilder::setPart(image, "BridgePhantom", 4, "Animation");
	SceneBuilder::setStringProperty(image, "AnimationFile", "PhantomBridge/skeleton");
	return scene;
}

void play(RepairableStructure* object, float seconds)
{
	// The small margin keeps rounding in the summed time from adding an extra frame: 0.3 s gives
	// 18 updates.
	for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame)
		object->getSkeleton()->update(kFrame);
}
} // namespace

TEST(BridgeTest, ThumpsOnceWhenItFirstLandsAndNotAgainAfterALoad)
{
	for (bool landedBefore : {false, true})
	{
		SCOPED_TRACE(landedBefore);
		Level level(bridgeScene());
		auto* bridge = level.find<Bridge>("Bridge");
		ASSERT_NE(bridge, nullptr);
		EXPECT_EQ(bridge->getType(), 213);
		EXPECT_EQ(level.find<BridgeHolder>("Holder")->getType(), 214);
		// Loaded before the fall, the flag makes the coming landing count as an old one, so no
		// sound is expected.
		if (landedBefore)
			loadState(bridge, member("_isHitGround", true));
		// A free fall from height 2 at gravity 10 takes at most 0.63 s, about 38 steps at 60 a
		// second, so 90 steps leave ample time to land.
		level.steps(90);
		EXPECT_TRUE(bridge->isHitGround());
		EXPECT_EQ(level.started("BRIDGE_WOOD_FALL"), landedBefore ? 0 : 1);
		EXPECT_EQ(savedState(bridge), member("_isHitGround", true));
	}
}

TEST(BridgeTest, PhantomIsSolidOnlyBetweenItsRepairEventsWithTheFirstPlanksFilter)
{
	Level level(phantomScene());
	auto* phantom = level.find<BridgePhantom>("Phantom");
	ASSERT_NE(phantom, nullptr);
	EXPECT_EQ(phantom->getType(), 155);
	const auto& planks = phantom->getRepairedFixtures();
	ASSERT_EQ(planks.size(), 2u);
	for (b2Fixture* plank : planks)
		EXPECT_EQ(plank->GetFilterData().maskBits, 0) << "the player falls through";
	// Copied by value while the planks themselves are switched off. Either category is accepted,
	// because the test does not fix which plank comes first.
	const b2Filter solid = phantom->getRepairedFilter();
	EXPECT_NE(solid.maskBits, 0);
	EXPECT_TRUE(solid.categoryBits == 0x0010 || solid.categoryBits == 0x0001);
	int repaired = 0;
	phantom->onRepaired = [&] { ++repaired; };
	for (int cycle = 0; cycle < 2; ++cycle)
	{
		// The second call arrives while the repair is running and must not start another, so the
		// sound is heard once per cycle.
		phantom->repair();
		phantom->repair();
		EXPECT_EQ(level.started("REPAIR_OBJECT"), cycle + 1);
		// 0.3 s is past the Repaired event at 0.2 s. The next 0.5 s reach 0.8 s, past Breaking at
		// 0.7 s, and the last 0.3 s pass the animation's end at 1 s, where the repair state
		// returns to 0 and a new cycle can begin.
		play(phantom, 0.3f);
		// Every plank takes the one filter copied from the first plank, whatever its own was.
		for (b2Fixture* plank : planks)
		{
			EXPECT_EQ(plank->GetFilterData().categoryBits, solid.categoryBits);
			EXPECT_EQ(plank->GetFilterData().maskBits, solid.maskBits);
		}
		play(phantom, 0.5f);
		EXPECT_EQ(planks[1]->GetFilterData().maskBits, 0);
		play(phantom, 0.3f);
		EXPECT_EQ(phantom->getRepairState(), 0);
	}
	EXPECT_EQ(repaired, 2);
	EXPECT_EQ(phantom->getRepairPosition(), b2Vec2(1.0f, 2.0f));
}
