/*
 * A shocker is taken through its charge, discharge and switch-off by advancing its skeleton by
 * hand. Events in the "On" clip start and stop the damage and fire the callbacks, and the end of
 * the clip turns the shocker off. The tests cover a full cycle, a clip with no stop event, and a
 * save made in mid-discharge and loaded into a second level.
 */
#include "../ObjectTestSupport.h"

#include "objects/damagers/Shocker.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

#include <memory>

using namespace objecttest;

namespace
{
/// "On" lasts a second: damage from 0.4 to 0.6 s, sparks at 0.3 s.
SceneBuilder shockerScene(bool withStop = true)
{
	SkeletonBuilder skeleton;
	skeleton.bone("root").slot("body", "root", "body").region("body", "body", 16, 16);
	skeleton.animation("Off", 1.0f).animation("On", 1.0f);
	skeleton.event("On", "sparcles", 0.3f).event("On", "damage_start", 0.4f);
	if (withStop)
		skeleton.event("On", "damage_stop", 0.6f);
	// Each variant is written to its own folder, since both are files on disk and one would
	// otherwise overwrite the other.
	const std::string folder = withStop ? "TestShocker" : "TestShockerNoStop";
	skeleton.write(resourceFolder() + "/world/animations/" + folder);

	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Shocker", 5, "Shocker");
	setFixturePart(scene.addBox(body, 0.3f, 0.3f), "Shocker", 5, "Damage");
	Json::Value& image = scene.addImage(body, "", 1.0f, "Animation");
	SceneBuilder::setPart(image, "Shocker", 5, "Animation");
	SceneBuilder::setStringProperty(image, "AnimationFile", folder + "/skeleton");
	return scene;
}

// Expects the exact type and the full amount; a null info counts as not hurting.
bool hurts(Shocker* shocker)
{
	std::unique_ptr<DamageInfo> info(shocker->getDamageInfo(nullptr));
	return info && info->getType() == 57 && info->getDamage() == 1.0f;
}
} // namespace

TEST(ShockerTest, OneCycleHurtsOnlyBetweenItsEventsThenSwitchesOffOnce)
{
	Level level(shockerScene());
	auto* shocker = level.find<Shocker>("Shocker");
	ASSERT_NE(shocker, nullptr);
	EXPECT_EQ(shocker->getType(), 265);
	EXPECT_FALSE(shocker->isOn());
	EXPECT_FALSE(hurts(shocker));
	int discharges = 0, sparks = 0, finished = 0;
	shocker->dischargeCallback = [&] { ++discharges; };
	shocker->sparksCallback = [&] { ++sparks; };
	// Runs inside the skeleton update that ends the clip, so the check in it sees the order of
	// events: the state is already off when the callback is called.
	shocker->finishedCallback = [&] {
		++finished;
		EXPECT_FALSE(shocker->isOn()) << "off before the level hears of it";
	};
	SkeletonAnimationBody* skeleton = shocker->findSkeletonAnimation("Animation");
	shocker->turnOn();
	EXPECT_EQ(level.started("SHOCKER_CHARGE"), 1);
	// The updates add up: 0.35 s is past the sparks but before the damage, 0.45 s is inside it,
	// 0.65 s is past the stop event and 1.05 s is past the end of the clip.
	skeleton->update(0.35f);
	EXPECT_FALSE(hurts(shocker));
	EXPECT_EQ(sparks, 1);
	EXPECT_EQ(level.started("SHOCKER_SPARKS"), 1);
	skeleton->update(0.1f);
	EXPECT_TRUE(hurts(shocker));
	EXPECT_EQ(discharges, 1);
	EXPECT_EQ(level.started("SHOCKER_SHOCK"), 1);
	skeleton->update(0.2f);
	EXPECT_FALSE(hurts(shocker));
	skeleton->update(0.4f);
	EXPECT_FALSE(shocker->isOn());
	EXPECT_EQ(finished, 1);
	// Two seconds take the one-second "Off" clip through its end twice, and neither end may count
	// as a finished discharge.
	skeleton->update(2.0f);
	EXPECT_EQ(finished, 1) << "the looping Off does not finish again";
}

TEST(ShockerTest, TurningOffEndsTheDamageEvenWithoutAStopEvent)
{
	Level level(shockerScene(false));
	auto* shocker = level.find<Shocker>("Shocker");
	SkeletonAnimationBody* skeleton = shocker->findSkeletonAnimation("Animation");
	shocker->turnOn();
	skeleton->update(0.5f);
	EXPECT_TRUE(hurts(shocker));
	// The total is now 1.1 s. With no stop event in this skeleton, the switch-off at the end of
	// the clip is what clears the damage.
	skeleton->update(0.6f);
	EXPECT_FALSE(shocker->isOn());
	EXPECT_FALSE(hurts(shocker));
}

TEST(ShockerTest, ACheckpointInTheDischargeRestartsItLive)
{
	Level level(shockerScene());
	auto* shocker = level.find<Shocker>("Shocker");
	shocker->turnOn();
	shocker->findSkeletonAnimation("Animation")->update(0.45f);
	const Json::Value saved = savedState(shocker);
	// Here 0 is the value for on, so it must not be read as an idle shocker.
	EXPECT_EQ(saved["State"].asInt(), 0);
	EXPECT_TRUE(saved["DoDamage"].asBool());

	Level other(shockerScene());
	auto* restored = other.find<Shocker>("Shocker");
	loadState(restored, saved);
	EXPECT_TRUE(restored->isOn());
	EXPECT_TRUE(hurts(restored));
	// The charge sound shows that the cycle starts over, while the damage is live at once, before
	// the restarted clip reaches its damage_start event.
	EXPECT_EQ(other.started("SHOCKER_CHARGE"), 1);
	loadState(restored, member("State", "on"));
	EXPECT_TRUE(restored->isOn()) << "a wrong type leaves the state";
}
