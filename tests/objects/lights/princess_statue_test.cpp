/*
 * Checks that a princess statue reacts to the player's first touch by giving or taking the light,
 * then rests and ignores him. Level steps let the player fall onto her and start the reaction; the
 * skeleton is then advanced by hand to pass its events and its end, which move her to the resting
 * state. States 0 to 5 are WaitLight, LightGiving, LightTaken, LightTaking, LightGiven and
 * WaitDark, and 6 stands for a scene value that was not understood. A separate active flag tells
 * whether a touch still counts, and it is saved beside the state.
 */
#include "../ObjectTestSupport.h"

#include "objects/lights/PrincessStatue.h"
#include "world/display/SkeletonAnimationBody.h"

using namespace objecttest;

namespace
{
/// Each animation lasts half a second; giving and taking carry their events at 0.25 s, and the
/// giving one also the taking event, which must not count there.
std::string statueSkeleton()
{
	SkeletonBuilder skeleton;
	skeleton.bone("root").slot("body", "root", "body").region("body", "body", 16, 16);
	for (const char* name : {"WaitLight", "LightGiving", "LightTaken", "LightTaking", "LightGiven", "WaitDark"})
		skeleton.animation(name, 0.5f);
	// The stray light_taking sits at 0.3 s, after the real event at 0.25 s, so a test can stop
	// between the two and then run past both.
	skeleton.event("LightGiving", "light_giving", 0.25f).event("LightGiving", "light_taking", 0.3f);
	skeleton.event("LightTaking", "light_taking", 0.25f);
	skeleton.write(resourceFolder() + "/world/animations/TestPrincessStatue");
	return "TestPrincessStatue/skeleton";
}

/// A statue (its custom properties as given) and the player falling onto it, and through it,
/// or hanging far off when it should not touch.
SceneBuilder statueScene(const std::string& properties, bool playerOnTop = true)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "PrincessStatue", 40, "Statue");
	Json::Value& fixture = scene.addBox(body, 1.0f, 0.5f);
	fixture["filter-groupIndex"] = 1;
	setFixturePart(fixture, "PrincessStatue", 40, "Main");
	// An empty argument leaves the property out of the scene altogether, which tests the statue's
	// defaults and not an empty value.
	if (!properties.empty())
		SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", properties);
	Json::Value& image = scene.addImage(body, "", 1.0f, "PrincessStatue");
	SceneBuilder::setPart(image, "PrincessStatue", 40, "PrincessStatue");
	SceneBuilder::setStringProperty(image, "AnimationFile", statueSkeleton());
	addPlayer(scene, playerOnTop ? b2Vec2(0.0f, 1.6f) : b2Vec2(20.0f, 20.0f), playerOnTop);
	return scene;
}

// An empty result means that nothing plays on track 0; the state table below uses it for the
// states that set no animation.
std::string statueAnimationOf(PrincessStatue* statue)
{
	skeleton::TrackEntry* track = statue->findSkeletonAnimation("PrincessStatue")->getCurrent(0);
	return track ? track->getAnimationName() : std::string();
}
} // namespace

TEST(PrincessStatueTest, FirstTouchGivesOrTakesTheLightOnceAndDisarms)
{
	const struct
	{
		const char* properties;
		int acting;
		const char* animation;
		const char* sound;
		int resting;
		const char* rest;
		int gives;
		int takes;
	} cases[] = {
		{"", 1, "LightGiving", "PRINCESS_STATUE_GIVE_LIGHT", 4, "LightGiven", 1, 0},
		{"{\"State\":\"WaitDark\"}", 3, "LightTaking", "PRINCESS_STATUE_TAKE_LIGHT", 2, "LightTaken", 0, 1},
	};
	for (const auto& c : cases)
	{
		Level level(statueScene(c.properties));
		auto* statue = level.find<PrincessStatue>("Statue");
		ASSERT_NE(statue, nullptr);
		EXPECT_EQ(statue->getType(), 172);
		int gives = 0, takes = 0;
		statue->onLightGiving = [&] { ++gives; };
		statue->onLightTaking = [&] { ++takes; };

		// The steps cover one second. In free fall from 1.6 under gravity 10 the player would
		// reach about 1.6 - 5 = -3.4, so being below -1 shows that the touch was felt without
		// slowing him enough to rest on her.
		level.steps(60);
		EXPECT_EQ(statue->getState(), c.acting) << c.animation;
		// The statue never holds the player up: he drops through her past her feet.
		ASSERT_NE(level.body("Player"), nullptr);
		EXPECT_LT(level.body("Player")->GetPosition().y, -1.0f) << "the statue bore the player";
		EXPECT_EQ(statueAnimationOf(statue), c.animation);
		EXPECT_FALSE(statue->isActive());
		EXPECT_EQ(level.started(c.sound), 1) << "however long the player stays";

		SkeletonAnimationBody* skeleton = statue->findSkeletonAnimation("PrincessStatue");
		// 0.28 s lies past the event at 0.25 s but before the stray one at 0.3 s and the end at
		// 0.5 s. The next 0.3 s reaches 0.58 s and passes both, so the state must now be the
		// resting one while the sum of gives and takes stays 1.
		skeleton->update(0.28f);
		EXPECT_EQ(gives, c.gives) << c.animation;
		EXPECT_EQ(takes, c.takes) << c.animation;
		skeleton->update(0.3f);
		EXPECT_EQ(statue->getState(), c.resting);
		EXPECT_EQ(statueAnimationOf(statue), c.rest);
		// More than two animation lengths go by, so a resting pose that ran on into another state
		// would be noticed.
		skeleton->update(1.2f);
		level.steps(10);
		EXPECT_EQ(statue->getState(), c.resting) << "a resting statue ignores the player";
		EXPECT_EQ(gives + takes, 1);
		const Json::Value saved = savedState(statue);
		EXPECT_EQ(saved["State"], c.resting);
		EXPECT_EQ(saved["IsActive"], false);
	}
}

TEST(PrincessStatueTest, SceneStateNamesOnlyRestingPosesSetAnAnimation)
{
	const struct
	{
		const char* properties;
		int state;
		const char* animation;
	} cases[] = {
		{"", 0, ""},
		{"{\"State\":\"WaitLight\"}", 0, ""},
		{"{\"State\":\"WaitDark\"}", 5, "WaitDark"},
		{"{\"State\":\"LightGiven\"}", 4, "LightGiven"},
		{"{\"State\":\"LightTaken\"}", 2, "LightTaken"},
		{"{\"State\":\"LightGiving\"}", 1, ""},
		{"{\"State\":\"LightTaking\"}", 3, ""},
		{"{\"State\":\"Sleeping\"}", 6, ""},
		{"{\"State\":7}", 6, ""},
		{"{\"State\":null}", 6, ""},
	};
	for (const auto& c : cases)
	{
		Level level(statueScene(c.properties));
		auto* statue = level.find<PrincessStatue>("Statue");
		ASSERT_NE(statue, nullptr);
		EXPECT_EQ(statue->getState(), c.state) << c.properties;
		EXPECT_EQ(statueAnimationOf(statue), c.animation) << c.properties;
		// States 0 and 5 are the two that a touch sets off, so they are left to the test above. In
		// every other state the player still falls through her, yet the flag stays set: only a
		// touch that is acted upon disarms the statue.
		if (c.state == 0 || c.state == 5)
			continue;
		level.steps(60);
		EXPECT_EQ(statue->getState(), c.state) << c.properties << ": the touch does nothing";
		EXPECT_TRUE(statue->isActive()) << c.properties;
	}
}

TEST(PrincessStatueTest, LoadedArmingTakesOverAFifthOfASecondLater)
{
	Level level(statueScene("", false));
	// The player hangs far away, so a change of the flag can come only from the load and not from
	// a touch.
	auto* statue = level.find<PrincessStatue>("Statue");
	ASSERT_NE(statue, nullptr);
	Json::Value disarmed(Json::objectValue);
	disarmed["State"] = 0;
	disarmed["IsActive"] = false;
	loadState(statue, disarmed);
	// Six steps are 0.1 s, inside the delay of 0.2 s; eight more make 14 steps, about 0.23 s, just
	// beyond it.
	level.steps(6);
	EXPECT_TRUE(statue->isActive()) << "still armed in the first 0.2 s";
	level.steps(8);
	EXPECT_FALSE(statue->isActive());

	Json::Value armed(Json::objectValue);
	armed["State"] = 4;
	armed["IsActive"] = true;
	loadState(statue, armed);
	// The state and its pose apply at once; only the active flag waits for the delay, in both
	// directions.
	EXPECT_EQ(statue->getState(), 4);
	EXPECT_EQ(statueAnimationOf(statue), "LightGiven");
	EXPECT_FALSE(statue->isActive());
	level.steps(14);
	EXPECT_TRUE(statue->isActive());

	// A saved pose caught mid-animation changes nothing.
	loadState(statue, member("State", 1));
	EXPECT_EQ(statue->getState(), 4);
}
