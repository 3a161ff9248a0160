/*
 * Builds small scenes, loads each into a Level and checks how lanterns, a treehouse light and a
 * light wall switch, flicker, save and load. A lantern's switch ends with its blink animation, so
 * tests call start or stop, look at the state in between, then advance the skeleton by hand to
 * reach the end state. Lantern states are 0 switching on, 1 on, 2 switching off, 3 off, and 4 and
 * 5 for the dark and lit phases of a broken one. Tests of random flicker seed the shared source
 * before building the level, because loading a broken lantern already draws an interval.
 */
#include "../ObjectTestSupport.h"

#include "app/helpers/AlternatingTimer.h"
#include "engine/base/Director.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/RandomHelper.h"
#include "engine/nodes/Node.h"
#include "objects/lights/LanternLight.h"
#include "objects/lights/LanternLightAction.h"
#include "objects/lights/LightWall.h"
#include "objects/lights/Lvl4TreehouseLight.h"
#include "world/display/SkeletonAnimationBody.h"

using namespace objecttest;

namespace
{
// Gives an empty string both for a null skeleton and for one with nothing on track 0, so a wrong
// setup shows up as a failed comparison with the expected name rather than a crash.
std::string animationOf(SkeletonAnimationBody* skeleton)
{
	skeleton::TrackEntry* track = skeleton ? skeleton->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}

// Advances only the skeleton, by 120 frames or two seconds, and leaves the level unstepped. That
// outlasts a lantern's blink, so a lantern that was switching has settled once this returns;
// checks on states 0 and 2 must therefore come before the call.
void finish(SkeletonAnimationBody* skeleton)
{
	for (int i = 0; i < 120; ++i)
		skeleton->update(1.0f / 60.0f);
}

/// A lantern with the given properties at id 7, optionally a second one (id 8) that it switches.
SceneBuilder lanternScene(const std::string& properties, bool withTarget = false)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const std::string skeleton = writeSkeleton("LanternLight", {"On", "Off", "Blink"}, 0.5f);
	for (int id : {7, 8})
	{
		if (id == 8 && !withTarget)
			break;
		const std::string name = id == 7 ? "Lantern" : "Second";
		const int body = addObjectBody(scene, 0, b2Vec2(id == 7 ? 0.0f : 3.0f, 0.0f), "LanternLight", id, name);
		scene.addBox(body, 0.2f, 1.0f);
		std::string custom = id == 7 ? properties : std::string("{}");
		// Splices the target list in front of the given properties. For {"State": "On"} the
		// substr(1) drops the opening brace and keeps the closing one, so the result is one object
		// with ActionInfo and State. An object of two characters or fewer has nothing to add, and
		// only the closing brace is appended.
		if (id == 7 && withTarget)
			custom = "{\"ActionInfo\": {\"Objects\": [{\"ObjectGUID\": \"LanternLight_8\"}]}" +
			         (properties.size() > 2 ? ", " + properties.substr(1) : std::string("}"));
		SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", custom);
		Json::Value& image = scene.addImage(body, "", 1.0f, "LanternLight");
		SceneBuilder::setPart(image, "LanternLight", id, "LanternLight");
		SceneBuilder::setStringProperty(image, "AnimationFile", skeleton);
	}
	return scene;
}
} // namespace

TEST(LanternLightTest, StartsAsItsSceneSaysAndHumsOnlyWhenAllowed)
{
	struct Case
	{
		const char* properties;
		int state;
		const char* animation;
		bool hum;
		int hums; // hum starts after a switch on
	};
	// The names On and Broken are understood as a scene state, while an unknown name or a number
	// falls back to off. The hum count covers the whole life of the level: a lantern that starts
	// lit hums once at load and again after the switch, hence 2. PlaySound false keeps the hum
	// object but never starts it, whereas Bzzz false leaves no hum object at all, even with
	// PlaySound true.
	const Case cases[] = {
		{"{}", 3, "Off", true, 1},
		{"{\"State\": \"On\"}", 1, "On", true, 2},
		{"{\"State\": \"Dim\"}", 3, "Off", true, 1},
		{"{\"State\": 5}", 3, "Off", true, 1},
		{"{\"PlaySound\": false}", 3, "Off", true, 0},
		{"{\"Bzzz\": false, \"PlaySound\": true}", 3, "Off", false, 0},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.properties);
		Level level(lanternScene(c.properties));
		auto* lantern = level.find<LanternLight>("Lantern");
		ASSERT_NE(lantern, nullptr);
		EXPECT_EQ(lantern->getType(), 23);
		EXPECT_EQ(lantern->getState(), c.state);
		auto* skeleton = lantern->findSkeletonAnimation("LanternLight");
		EXPECT_EQ(animationOf(skeleton), c.animation);
		EXPECT_EQ(lantern->getHum() != nullptr, c.hum);
		EXPECT_EQ(lantern->getFlickerTimer(), nullptr);
		lantern->start();
		finish(skeleton);
		EXPECT_EQ(lantern->getState(), 1);
		EXPECT_TRUE(lantern->isLightOn());
		EXPECT_EQ(level.started("LAMP_BUZZ"), c.hums);
	}
}

TEST(LanternLightTest, SwitchingBlinksOncePassesToTargetsAndSavesItsState)
{
	// Only the first lantern gets the On property; the second is built from an empty object and
	// starts off. Both must still pass through state 0 together, which shows that the switch is
	// handed on at once and not when the first blink ends.
	Level level(lanternScene("{\"State\": \"On\"}", true));
	auto* lantern = level.find<LanternLight>("Lantern");
	auto* second = level.find<LanternLight>("Second");
	ASSERT_NE(lantern, nullptr);
	ASSERT_NE(second, nullptr);
	auto* skeleton = lantern->findSkeletonAnimation("LanternLight");

	// A lit lantern switched on again blinks once and ends lit; its target follows.
	lantern->start();
	EXPECT_EQ(lantern->getState(), 0);
	EXPECT_EQ(animationOf(skeleton), "Blink");
	EXPECT_EQ(second->getState(), 0);
	finish(skeleton);
	finish(second->findSkeletonAnimation("LanternLight"));
	EXPECT_EQ(lantern->getState(), 1);
	EXPECT_EQ(second->getState(), 1);
	EXPECT_EQ(animationOf(skeleton), "On");

	// Adding a lantern also makes the row its listener. The row switches off through the same
	// blink as a direct stop: state 2 first, already counted as not lit, and 3 only after the
	// skeleton has run.
	LanternLightAction row;
	row.addLantern(lantern);
	EXPECT_EQ(lantern->getListener(), &row);
	row.switchAllOff();
	EXPECT_EQ(lantern->getState(), 2);
	EXPECT_FALSE(lantern->isLightOn());
	finish(skeleton);
	EXPECT_EQ(lantern->getState(), 3);
	EXPECT_EQ(savedState(lantern), member("State", 3));

	// Records hold the state as a number, unlike scene properties, which hold its name. A load
	// applies the state directly without a blink, and that is why the state can be checked with no
	// skeleton update in between.
	loadState(lantern, member("State", 1));
	EXPECT_EQ(lantern->getState(), 1);
	loadState(lantern, member("State", 9));
	loadState(lantern, member("State", "On"));
	EXPECT_EQ(lantern->getState(), 1) << "unknown or wrongly typed states change nothing";
}

TEST(LanternLightTest, ALanternSavedMidBlinkComesBackAsTheBlinkEnds)
{
	Level level(lanternScene("", false));
	auto* lantern = level.find<LanternLight>("Lantern");
	ASSERT_NE(lantern, nullptr);
	auto* skeleton = lantern->findSkeletonAnimation("LanternLight");

	// Saved while it switches, the record already holds where the blink is going.
	lantern->start();
	ASSERT_EQ(lantern->getState(), 0);
	const Json::Value switchingOn = savedState(lantern);
	EXPECT_EQ(switchingOn, member("State", 1));
	finish(skeleton);
	lantern->stop();
	ASSERT_EQ(lantern->getState(), 2);
	const Json::Value switchingOff = savedState(lantern);
	EXPECT_EQ(switchingOff, member("State", 3));

	Level other(lanternScene("", false));
	auto* restored = other.find<LanternLight>("Lantern");
	ASSERT_NE(restored, nullptr);
	loadState(restored, switchingOn);
	EXPECT_EQ(restored->getState(), 1);
	EXPECT_EQ(animationOf(restored->findSkeletonAnimation("LanternLight")), "On");
	EXPECT_EQ(savedState(restored), switchingOn) << "saved again, the record is the one it came from";

	// Files written before kept the blink's own number: it settles the same way.
	struct Case
	{
		int from, saved, settled;
	};
	// The first two cases start from the opposite state, so a load that was ignored would be
	// caught. The last two start where the record should settle, so a load that wrongly toggled
	// would be caught.
	for (const Case& c : {Case{3, 0, 1}, Case{1, 2, 3}, Case{1, 0, 1}, Case{3, 2, 3}})
	{
		if (c.from == 1)
			restored->setOn();
		else
			restored->setOff();
		loadState(restored, member("State", c.saved));
		EXPECT_EQ(restored->getState(), c.settled) << c.from << " loading " << c.saved;
	}
}

TEST(LanternLightTest, BrokenLanternFlickersWithinItsIntervalsFromTheSeededSource)
{
	// The seed has to come before the level: the flicker timer and its first intervals already
	// exist when the constructor returns.
	engine::RandomHelper::seed(1234u);
	Level level(lanternScene("{\"State\": \"Broken\"}"));
	auto* lantern = level.find<LanternLight>("Lantern");
	ASSERT_NE(lantern, nullptr);
	EXPECT_EQ(lantern->getState(), 4);
	AlternatingTimer* timer = lantern->getFlickerTimer();
	ASSERT_NE(timer, nullptr);
	EXPECT_TRUE(lantern->isFlickering());
	EXPECT_TRUE(lantern->isFlickerActive());
	EXPECT_GE(timer->secondInterval, 5.0f);
	EXPECT_LT(timer->secondInterval, 8.0f);

	// Run through many phases a frame at a time and time each one.
	const float frame = 1.0f / 60.0f;
	int phaseStart = 0;
	int lastState = lantern->getState();
	int lit = 0, dark = 0;
	// Calls updateFlicker directly, so one iteration is one frame, and measures a phase whenever
	// the state changes. The lantern begins dark in state 4, and any other state counts as lit.
	// The first lit phase may last up to 8 s, later ones up to 7 s. Lengths are whole frames,
	// hence the slack of a frame or two. Even with the longest phases a dark and lit pair takes
	// about 9 s, so 200 s yields some twenty pairs, well over the 10 asked for below.
	for (int f = 1; f < 60 * 200; ++f)
	{
		lantern->updateFlicker(frame);
		if (lantern->getState() == lastState)
			continue;
		const float length = (f - phaseStart) * frame;
		if (lastState == 4)
		{
			++dark;
			EXPECT_LE(length, 2.0f + 2 * frame);
		}
		else
		{
			++lit;
			EXPECT_GE(length, 5.0f - frame);
			EXPECT_LE(length, (lit == 1 ? 8.0f : 7.0f) + 2 * frame);
		}
		phaseStart = f;
		lastState = lantern->getState();
	}
	EXPECT_GT(lit, 10);
	EXPECT_GT(dark, 10);

	// The same seed draws the same first intervals.
	engine::RandomHelper::seed(99u);
	lantern->startRandomTimer();
	// The value is copied before the timer is started again; comparing through the timer alone
	// would compare the second draw with itself.
	const float a = lantern->getFlickerTimer()->firstInterval;
	engine::RandomHelper::seed(99u);
	lantern->startRandomTimer();
	EXPECT_EQ(lantern->getFlickerTimer()->firstInterval, a);
}

TEST(LanternLightTest, BrokenLanternSwitchedOffStaysDarkAndLoadKeepsItsFlicker)
{
	engine::RandomHelper::seed(7u);
	Level level(lanternScene("{\"State\": \"Broken\"}"));
	auto* lantern = level.find<LanternLight>("Lantern");
	ASSERT_NE(lantern, nullptr);
	auto* skeleton = lantern->findSkeletonAnimation("LanternLight");
	AlternatingTimer* timer = lantern->getFlickerTimer();
	ASSERT_NE(timer, nullptr);

	lantern->stop();
	finish(skeleton);
	EXPECT_EQ(lantern->getState(), 3);
	EXPECT_FALSE(timer->enabled);
	// 1200 frames are 20 s, longer than the longest lit and dark phase together, so a flicker that
	// was still running would have changed the state by now.
	for (int i = 0; i < 60 * 20; ++i)
		lantern->updateFlicker(1.0f / 60.0f);
	EXPECT_EQ(lantern->getState(), 3) << "a disabled flicker leaves the lantern dark";

	lantern->start();
	finish(skeleton);
	EXPECT_EQ(lantern->getState(), 1);
	EXPECT_TRUE(timer->enabled);
	// Stops at the first frame in which the flicker takes over from state 1. Twenty seconds is
	// again more than the longest lit phase, so running out of iterations means the timer never
	// fired.
	for (int i = 0; i < 60 * 20 && lantern->getState() == 1; ++i)
		lantern->updateFlicker(1.0f / 60.0f);
	EXPECT_TRUE(lantern->getState() == 4 || lantern->getState() == 5);

	// A lantern saved lit while broken comes back broken, keeping its timer.
	lantern->setOff();
	loadState(lantern, member("State", 5));
	EXPECT_EQ(lantern->getState(), 4);
	EXPECT_EQ(lantern->getFlickerTimer(), timer);
	EXPECT_EQ(animationOf(skeleton), "Blink");
}

TEST(TreehouseLightTest, SwitchesShowTheShapeOfTheVariantHeldAtTheTime)
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Lvl4TreehouseLight", 2, "Quad");
	scene.addBox(body, 0.5f, 0.5f);
	Json::Value& image = scene.addImage(body, "", 1.0f, "Animation");
	SceneBuilder::setPart(image, "Lvl4TreehouseLight", 2, "Animation");
	// The names pair a shape number with On or Off. Variant 0 uses the shape 3 and variant 1 the
	// shape 4, as the checks below show. The state numbers run against intuition here: 0 is on and
	// 1 is off.
	SceneBuilder::setStringProperty(image, "AnimationFile",
	                                writeSkeleton("Treehouse", {"3On", "3Off", "4On", "4Off", "5On", "5Off"}));
	Level level(scene);
	auto* light = level.find<Lvl4TreehouseLight>("Quad");
	ASSERT_NE(light, nullptr);
	EXPECT_EQ(light->getType(), 200);
	EXPECT_EQ(light->getLightState(), 1);
	auto* skeleton = light->findSkeletonAnimation("Animation");

	loadState(light, member("State", 0));
	EXPECT_EQ(animationOf(skeleton), "3On") << "the variant is still the first shape";
	light->setVariant(1);
	light->turnOff();
	EXPECT_EQ(animationOf(skeleton), "4Off");
	EXPECT_EQ(savedState(light), member("State", 1));
	// No shape belongs to variant 7, so turning on still moves the state to 0 but leaves the last
	// animation, 4Off, in place. State and picture may therefore differ, and a test of the light
	// must check both.
	light->setVariant(7);
	light->turnOn();
	EXPECT_EQ(light->getLightState(), 0);
	EXPECT_EQ(animationOf(skeleton), "4Off") << "an unknown shape only changes the state";
	loadState(light, member("State", 4));
	EXPECT_EQ(light->getLightState(), 0);
}

TEST(LightWallTest, PassableThenSolidRestoresTheScenesFilter)
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "LightWall", 4, "Wall");
	Json::Value& fixture = scene.addBox(body, 0.2f, 2.0f);
	// These values differ from the Box2D defaults of category 1, mask 0xFFFF and group 0. A wall
	// that went back to the defaults, and not to the filter its scene gave it, would fail the last
	// three checks.
	fixture["filter-categoryBits"] = 6;
	fixture["filter-maskBits"] = 0x0f0f;
	fixture["filter-groupIndex"] = -2;
	setFixturePart(fixture, "LightWall", 4, "Wall", "WallFixture");
	Level level(scene);
	auto* wall = level.find<LightWall>("Wall");
	ASSERT_NE(wall, nullptr);
	EXPECT_EQ(wall->getType(), 136);
	ASSERT_NE(wall->getWallFixture(), nullptr);
	EXPECT_FALSE(wall->isPassable());
	wall->setPassable();
	EXPECT_EQ(wall->getWallFixture()->GetFilterData().maskBits, 0);
	EXPECT_EQ(wall->getWallFixture()->GetFilterData().categoryBits, 0);
	EXPECT_TRUE(wall->isPassable());
	wall->setSolid();
	EXPECT_FALSE(wall->isPassable());
	const b2Filter filter = wall->getWallFixture()->GetFilterData();
	EXPECT_EQ(filter.categoryBits, 6);
	EXPECT_EQ(filter.maskBits, 0x0f0f);
	EXPECT_EQ(filter.groupIndex, -2);
}

// The wall's light fades as it opens and comes back as it closes, so it shows what it does.
TEST(LightWallTest, ItsLightFadesWhileItLetsThePlayerThrough)
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "LightWall", 4, "Wall");
	setFixturePart(scene.addBox(body, 0.2f, 2.0f), "LightWall", 4, "Wall", "WallFixture");
	Json::Value& light = scene.addImage(body, writePicture("light_wall", 4, 32), 4.0f, "WallImage");
	SceneBuilder::setPart(light, "LightWall", 4, "Image");
	Level level(scene);
	auto* wall = level.find<LightWall>("Wall");
	ASSERT_NE(wall, nullptr);
	engine::Node* picture = wall->getMainNode();
	ASSERT_NE(picture, nullptr);
	// The test level's nodes stand in no running scene: let their actions run all the same.
	auto settle = [picture] {
		// Without the resume the node's actions stay paused and the opacity would never move. The
		// sixty updates that follow give the fade one second, and they step the Director's shared
		// action manager, not the level.
		picture->resume();
		for (int i = 0; i < 60; ++i)
			engine::Director::getInstance()->getActionManager()->update(1.0f / 60.0f);
	};
	EXPECT_EQ(picture->getOpacity(), 255);
	wall->setPassable();
	settle();
	EXPECT_EQ(picture->getOpacity(), 0);
	// Closed again halfway through opening: the light comes back whole.
	wall->setPassable();
	// No action update runs between the two calls, so the fade out is replaced before it can move.
	// If it stayed active beside the fade in, the opacity might not end at 255.
	wall->setSolid();
	settle();
	EXPECT_EQ(picture->getOpacity(), 255);
}
