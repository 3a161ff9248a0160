/*
 * Checks the handler that links a catcher with the moon: when it catches, when it pushes the moon
 * back into its hold, when it lets go, and what it saves. The tests put the moon at a chosen
 * point, set the catcher's state through a saved record and call update themselves. Simulated time
 * runs only where an animation or a hold of the moon has to end, so a state change right after an
 * update comes from the handler.
 */
#include "MoonTestScene.h"

#include "bosses/moon/BossMoon.h"
#include "bosses/moon/CatcherBossMoonProcessHandler.h"
#include "objects/moons/Catcher.h"

#include <box2d/b2_body.h>

#include <cmath>

using namespace bosstest;

namespace
{
// Writes a skeleton with eight one-second animations into the resource folder and returns its name
// relative to the animations directory. It has to be on disk before the level loads, so the scene
// calls this while it is being built.
std::string writeCatcherSkeleton()
{
	SkeletonBuilder skeleton;
	skeleton.bone("root").slot("body", "root", "body").region("body", "body", 16, 16);
	for (const char* name : {"Start", "Wait", "Off", "Overload", "OverloadLite", "Explosion", "Dead", "Hold"})
		skeleton.animation(name, 1.0f);
	skeleton.write(resourceFolder() + "/world/animations/BossCatcherTest");
	return "BossCatcherTest/skeleton";
}

/// The moon and a catcher tilted by the angle, 4 m from the planet's centre.
SceneBuilder catcherScene(float angle)
{
	SceneBuilder scene;
	addMoon(scene);
	const int catcher = addObjectBody(scene, 0, b2Vec2(0.0f, 4.0f), "Catcher", 5, "Catcher");
	scene.body(catcher)["angle"] = SceneBuilder::encodeFloat(angle);
	// A sensor reports contacts but does not push, so a moon placed over the catcher is not shoved
	// away.
	scene.addBox(catcher, 0.5f, 0.5f)["isSensor"] = true;
	Json::Value& image = scene.addImage(catcher, "", 1.0f, "Catcher");
	SceneBuilder::setPart(image, "Catcher", 5, "Catcher");
	SceneBuilder::setStringProperty(image, "AnimationFile", writeCatcherSkeleton());
	return scene;
}

// The handler is made only when both objects were found. The tests assert on it first, which
// covers the moon and the catcher too.
struct CatcherScene
{
	explicit CatcherScene(float angle = 0.0f) : level(catcherScene(angle))
	{
		moon = level.find<BossMoon>("BossMoon");
		catcher = level.find<Catcher>("Catcher");
		if (moon && catcher)
			handler = std::make_unique<CatcherBossMoonProcessHandler>(catcher, moon);
	}
	/// Puts the moon's centre at a point in the catcher's own axes.
	void placeMoon(float x, float y)
	{
		b2Body* body = catcher->getMainBody();
		// Turns the point from the catcher's axes into world coordinates. With no tilt, (0, 3)
		// becomes (0, 7), as the catcher stands at (0, 4).
		moon->getMainBody()->SetTransform(body->GetWorldPoint(b2Vec2(x, y)), 0.0f);
	}
	// Sets the state by loading a record, which skips the catcher's own way there.
	void arm(int state) { loadState(catcher, member("State", state)); }

	Level level;
	BossMoon* moon = nullptr;
	Catcher* catcher = nullptr;
	// Declared after the level, so it is destroyed first, while the catcher and the moon it was
	// given still exist.
	std::unique_ptr<CatcherBossMoonProcessHandler> handler;
};
} // namespace

TEST(CatcherBossMoonTest, TheMoonIsOverTheCatcherOnItsUpperSideWithinTwoMetres)
{
	// The side limit includes 2.0 but not 2.05, and the height must be above 0. Both count in the
	// catcher's axes: at 3 radians it is nearly upside down, and the point (0, 2) lies near
	// (-0.28, 2.02) in the world, below the catcher and still over it.
	const struct
	{
		float angle;
		float x;
		float y;
		bool over;
	} table[] = {{0.0f, 2.0f, 3.0f, true},   {0.0f, -2.0f, 3.0f, true},  {0.0f, 0.0f, 0.01f, true},
	             {0.0f, 2.05f, 3.0f, false}, {0.0f, 1.0f, 0.0f, false},  {0.0f, 0.0f, -1.0f, false},
	             {0.3f, 1.9f, 3.0f, true},   {0.3f, -1.9f, 0.1f, true},  {0.3f, 2.1f, 3.0f, false},
	             {0.3f, 0.0f, -0.1f, false}, {3.0f, 0.0f, 2.0f, true},   {3.0f, 0.0f, -2.0f, false}};
	for (const auto& row : table)
	{
		// The angle is part of the scene, so each row needs a level of its own.
		CatcherScene setup(row.angle);
		ASSERT_NE(setup.handler, nullptr);
		setup.placeMoon(row.x, row.y);
		EXPECT_EQ(setup.handler->isOverCatcher(), row.over) << row.angle << ": " << row.x << ", " << row.y;
	}
}

TEST(CatcherBossMoonTest, CatchesHoldsAndReleasesTheMoon)
{
	CatcherScene setup;
	ASSERT_NE(setup.handler, nullptr);
	BossMoon* moon = setup.moon;
	CatcherBossMoonProcessHandler& handler = *setup.handler;
	std::vector<std::string> calls;
	// A wrong catcher or moon is logged as "?", which makes the comparison of the whole list fail.
	handler.onCatch = [&](Catcher* c, BossMoon* m) { calls.push_back(c == setup.catcher && m == moon ? "catch" : "?"); };
	handler.onRelease = [&](Catcher* c, BossMoon* m) { calls.push_back(c == setup.catcher && m == moon ? "release" : "?"); };

	setup.placeMoon(0.0f, 3.0f);
	handler.update(kFrame);
	EXPECT_FALSE(handler.isCaught()) << "a catcher that is off catches nothing";

	setup.arm(1);
	handler.update(kFrame);
	EXPECT_TRUE(handler.isCaught());
	EXPECT_EQ(setup.catcher->getState(), 7);
	EXPECT_EQ(moon->getStateId(), 3) << "the sleeping moon wakes";

	// Waking and growling are the moon's own answer: nothing is sent meanwhile.
	for (int i = 0; i < 3; ++i)
	{
		// No time is played between these updates, so the waking animation stands still and a
		// change of state could only come from the handler.
		handler.update(kFrame);
		EXPECT_EQ(moon->getStateId(), 3);
	}
	run(setup.level, moon->getSkeleton(), 0.55f);
	handler.update(kFrame);
	EXPECT_EQ(moon->getStateId(), 4);

	// A held moon that flies off is pushed back into its hold.
	moon->setFlyState();
	handler.update(kFrame);
	EXPECT_EQ(moon->getStateId(), 11);

	// A catcher in its other states neither catches nor lets go.
	setup.catcher->overloadLite();
	moon->setFlyState();
	handler.update(kFrame);
	EXPECT_TRUE(handler.isCaught());
	EXPECT_EQ(moon->getStateId(), 5);

	// The moon was left flying, so it goes back into the hold first; otherwise state 5 after the
	// release would prove nothing.
	moon->setCaughtState();
	setup.catcher->switchOff();
	handler.update(kFrame);
	EXPECT_FALSE(handler.isCaught());
	EXPECT_EQ(moon->getStateId(), 5) << "released into flight";

	// Armed again, the next pass catches again.
	setup.arm(1);
	// This time the moon is awake and flying, so the catch leads straight to the hold, 11, and not
	// to waking, 3.
	handler.update(kFrame);
	EXPECT_TRUE(handler.isCaught());
	EXPECT_EQ(moon->getStateId(), 11);
	EXPECT_EQ(calls, (std::vector<std::string>{"catch", "release", "catch"}));

	// The script breaks the catcher: released, and the catcher's state is its own business.
	handler.onCatcherExploded();
	EXPECT_FALSE(handler.isCaught());
	EXPECT_EQ(moon->getStateId(), 5);
}

TEST(CatcherBossMoonTest, NeverInterruptsTheMoonsOwnAnswerToACatch)
{
	CatcherScene setup;
	ASSERT_NE(setup.handler, nullptr);
	setup.arm(1);
	setup.placeMoon(0.0f, 3.0f);
	// Growl and AttackCatcher (Awake is covered by the catch itself).
	setup.moon->setGrowlState();
	// The catcher is armed and the moon is placed over it, so the growl is what keeps the handler
	// from catching.
	setup.handler->update(kFrame);
	EXPECT_FALSE(setup.handler->isCaught());
	EXPECT_EQ(setup.moon->getStateId(), 4);
	setup.moon->setCaughtState();
	// Runs past the 5 s hold, so the moon breaks out into its blow at the catcher.
	run(setup.level, setup.moon->getSkeleton(), 5.05f);
	ASSERT_EQ(setup.moon->getStateId(), 22);
	setup.handler->update(kFrame);
	EXPECT_FALSE(setup.handler->isCaught());
	EXPECT_EQ(setup.moon->getStateId(), 22);
}

TEST(CatcherBossMoonTest, SavesTheCaughtFlagUnderTheCatchersKey)
{
	CatcherScene setup;
	ASSERT_NE(setup.handler, nullptr);
	// The catcher's key is part of the handler's, so handlers of different catchers do not share a
	// record.
	EXPECT_EQ(setup.handler->getStateKey(), "CatcherBossMoonProcessHandler" + setup.catcher->getStateKey());
	EXPECT_FALSE(setup.handler->hasPhysicsState());
	// Compares the whole record: the flag is the single thing saved.
	EXPECT_EQ(savedState(setup.handler.get()), member("Caught", false));
	loadState(setup.handler.get(), member("Caught", true));
	EXPECT_TRUE(setup.handler->isCaught());

	// A restored hold with an armed catcher puts the flying moon back at once.
	setup.arm(7);
	setup.moon->setFlyState();
	setup.handler->update(kFrame);
	EXPECT_EQ(setup.moon->getStateId(), 11);

	loadState(setup.handler.get(), Json::Value(Json::objectValue));
	EXPECT_FALSE(setup.handler->isCaught()) << "a missing flag reads as free";
}
