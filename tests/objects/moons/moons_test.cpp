/*
 * Puts a catcher and moons on revolute joints into small scenes and drives them by hand. Skeleton
 * updates through play() carry both through the states that end with an animation, while the
 * handler's update() does the catching and releasing. No test here calls level.steps(), so a
 * moon's angle stays as built and each result follows from the frames played. Hooks and the
 * recorded sounds show what happened in between.
 */
#include "../ObjectTestSupport.h"

#include "objects/moons/Catcher.h"
#include "objects/moons/Moon.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"
#include "level/handlers/CatcherMoonsProcessHandler.h"

#include <box2d/b2_revolute_joint.h>

#include <cmath>
#include <memory>

using namespace objecttest;

namespace
{
constexpr float kFrame = 1.0f / 60.0f;

// Every animation lasts 1 s, so the tests can tell from the seconds played which state comes next.
// The returned name is the folder written here plus "/skeleton", the form the AnimationFile
// property takes.
std::string writeCatcherSkeleton()
{
	SkeletonBuilder skeleton;
	skeleton.bone("root").slot("body", "root", "body").region("body", "body", 16, 16);
	for (const char* name : {"Start", "Wait", "Off", "Overload", "OverloadLite", "Explosion", "Dead", "Hold"})
		skeleton.animation(name, 1.0f);
	// Damage is dealt only between these two events, from 0.3 s to 0.6 s of the blast.
	skeleton.event("Explosion", "DamageStart", 0.3f);
	skeleton.event("Explosion", "DamageEnd", 0.6f);
	skeleton.write(resourceFolder() + "/world/animations/CatcherMachine");
	return "CatcherMachine/skeleton";
}

/// A catcher at the origin aiming up, and moons 5 m away at the given angles off its aim (degrees).
SceneBuilder moonScene(const std::vector<float>& moonDegrees, bool catcherSkeleton = true, bool motor = true)
{
	SceneBuilder scene;
	const int catcher = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Catcher", 1, "Catcher");
	scene.addBox(catcher, 0.5f, 0.5f);
	if (catcherSkeleton)
	{
		Json::Value& image = scene.addImage(catcher, "", 1.0f, "Catcher");
		SceneBuilder::setPart(image, "Catcher", 1, "Catcher");
		SceneBuilder::setStringProperty(image, "AnimationFile", writeCatcherSkeleton());
	}
	const std::string moonSkeleton = writeSkeleton("MoonFace", {"Fly", "Activating", "Active"}, 0.5f);
	// Ids start at 10, so the tests find the moons as Moon10, Moon11 and so on, in the order of
	// the angles.
	int id = 10;
	for (float degrees : moonDegrees)
	{
		const double radians = degrees / 57.29577951308232;
		// The angle is measured from straight up, hence sine for x and cosine for y: 0 gives (0,
		// 5), 90 gives (5, 0), and 180 gives (0, -5), right behind the aim.
		const b2Vec2 at(static_cast<float>(5.0 * std::sin(radians)), static_cast<float>(5.0 * std::cos(radians)));
		const std::string name = "Moon" + std::to_string(id);
		// The anchor carries the moon's object name and id, so both bodies belong to one moon.
		const int anchor = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Moon", id, name + "Anchor", "Anchor");
		// Kinematic: nothing but the motor could move it, so the test angles stay exact.
		const int moon = addObjectBody(scene, 1, at, "Moon", id, name);
		Json::Value& disc = scene.addCircle(moon, 0.5f);
		disc["isSensor"] = true;
		SceneBuilder::setBoolProperty(scene.body(moon), "IsGravityApplicable", false);
		Json::Value& joint = scene.addJoint("revolute", anchor, moon);
		joint["name"] = "JointMoon";
		joint["enableMotor"] = motor;
		// An enabled motor of speed 0 holds the moon where it is, yet the moon still counts as
		// turning: isTurning() tells whether the motor is on, not whether anything moves.
		joint["motorSpeed"] = 0.0;
		joint["maxMotorTorque"] = 10.0;
		// The anchor is in the moon's own coordinates and leads back to the origin: a moon at (0,
		// 5) gets (0, -5), so it circles the catcher.
		SceneBuilder::setVector(joint, "anchorB", b2Vec2(-at.x, -at.y));
		SceneBuilder::setPart(joint, "Moon", id, "JointMoon");
		Json::Value& image = scene.addImage(moon, "", 1.0f, "Moon");
		SceneBuilder::setPart(image, "Moon", id, "Moon");
		SceneBuilder::setStringProperty(image, "AnimationFile", moonSkeleton);
		++id;
	}
	return scene;
}

void play(SkeletonAnimationBody* skeleton, float seconds)
{
	// The small margin absorbs the rounding of the summed time: 0.5 s gives 30 updates and not 31.
	for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame)
		skeleton->update(kFrame);
}

std::string animationOf(SkeletonAnimationBody* skeleton)
{
	// A missing skeleton or an empty track gives an empty name, so a comparison fails instead of
	// crashing.
	skeleton::TrackEntry* track = skeleton ? skeleton->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}

// Returns -1 if no loop sound was ever made, which cannot be mistaken for the 1 expected after
// switching off.
float loopProgression(const Level& level)
{
	for (RecordingSound* sound : level.sounds->getSounds())
		if (sound->getId() == "CATCHER_LOOP")
			return sound->lastParameter("progression");
	return -1.0f;
}
} // namespace

TEST(CatcherTest, RunsFromOffToDeadDealingDamageOnlyInsideItsWindow)
{
	Level level(moonScene({}));
	auto* catcher = level.find<Catcher>("Catcher");
	ASSERT_NE(catcher, nullptr);
	EXPECT_EQ(catcher->getType(), 4);
	// The states met in this test are 2 off, 0 starting, 1 waiting, 4 lite overload, 5 exploding
	// and 6 dead.
	EXPECT_EQ(catcher->getState(), 2);
	SkeletonAnimationBody* skeleton = catcher->findSkeletonAnimation("Catcher");
	std::vector<std::string> hooks;
	catcher->onWait = [&] { hooks.push_back("wait"); };
	catcher->onOverload = [&] { hooks.push_back("overload"); };
	catcher->onExplosionStarted = [&] { hooks.push_back("exploding"); };
	catcher->onExplosionFinished = [&] { hooks.push_back("finished"); };
	catcher->onSwitchedOff = [&] { hooks.push_back("off"); };

	EXPECT_FALSE(catcher->onItemTakeBack()) << "nothing to take back while off";
	EXPECT_TRUE(catcher->onItemUse());
	EXPECT_EQ(catcher->getState(), 0);
	EXPECT_EQ(level.started("CATCHER_LOOP"), 1);
	// Slightly more than the 1 s "Start" animation, whose end brings the waiting state.
	play(skeleton, 1.1f);
	EXPECT_EQ(catcher->getState(), 1);
	EXPECT_FALSE(catcher->onItemUse()) << "a running catcher refuses the item";
	catcher->hold();
	EXPECT_EQ(animationOf(skeleton), "Hold");
	catcher->overload();
	// Runs through the 1 s "Overload" and a few frames into "Explosion". The next plays bring the
	// blast to about 0.4 s, inside the window, then 0.7 s, past it, then beyond its end at 1 s.
	play(skeleton, 1.05f);
	EXPECT_EQ(catcher->getState(), 5);
	EXPECT_EQ(level.started("CATCHER_BOOM"), 1);
	// getDamageInfo() hands over a new object or null, and the unique_ptr frees it even in a bare
	// check.
	EXPECT_EQ(std::unique_ptr<DamageInfo>(catcher->getDamageInfo(nullptr)), nullptr) << "before the blast";
	play(skeleton, 0.35f);
	std::unique_ptr<DamageInfo> blast(catcher->getDamageInfo(nullptr));
	ASSERT_NE(blast, nullptr);
	EXPECT_EQ(blast->getType(), 2);
	EXPECT_FLOAT_EQ(blast->getDamage(), 1.0f);
	play(skeleton, 0.3f);
	EXPECT_EQ(std::unique_ptr<DamageInfo>(catcher->getDamageInfo(nullptr)), nullptr) << "after the blast";
	play(skeleton, 0.5f);
	EXPECT_EQ(catcher->getState(), 6);
	EXPECT_FALSE(catcher->onItemUse());

	// A second explosion ends dead again without a second finish.
	catcher->explode();
	play(skeleton, 1.1f);
	EXPECT_EQ(catcher->getState(), 6);
	// The second blast adds neither "exploding" nor "finished", and hold() has no entry of its
	// own.
	EXPECT_EQ(hooks, (std::vector<std::string>{"wait", "overload", "exploding", "finished"}));

	EXPECT_EQ(savedState(catcher), member("State", 6));
	loadState(catcher, member("State", 9));
	EXPECT_EQ(catcher->getState(), 6) << "an unknown state changes nothing";
	// Loading leads even a dead catcher back to waiting, which the take-back below needs.
	loadState(catcher, member("State", 1));
	EXPECT_EQ(catcher->getState(), 1);
	loadState(catcher, member("State", 4));
	EXPECT_EQ(catcher->getState(), 4) << "the lite overload comes back";
	loadState(catcher, member("State", 1));
	EXPECT_EQ(catcher->getState(), 1);
	EXPECT_TRUE(catcher->onItemTakeBack());
	EXPECT_EQ(catcher->getState(), 2);
	// Taking the item back sets the loop's parameter to 1 and does not stop the sound, so the stop
	// count below stays at two.
	EXPECT_FLOAT_EQ(loopProgression(level), 1.0f);
	EXPECT_EQ(level.sounds->count(RecordingSoundEngine::Call::Stopped, "CATCHER_LOOP"), 2) << "only the two blasts stopped it";
	EXPECT_EQ(hooks.back(), "off");
}

TEST(CatcherTest, WithoutItsSkeletonItStaysOff)
{
	Level level(moonScene({0.0f}, false));
	auto* catcher = level.find<Catcher>("Catcher");
	ASSERT_NE(catcher, nullptr);
	EXPECT_TRUE(catcher->isInert());
	EXPECT_FALSE(catcher->onItemUse());
	catcher->start();
	catcher->hold();
	EXPECT_EQ(catcher->getState(), 2);
	// This moon stands exactly in the aim, so only the inert catcher can be why it is not held.
	auto* moon = level.find<Moon>("Moon10");
	CatcherMoonsProcessHandler handler(catcher, {moon});
	handler.update(kFrame);
	EXPECT_FALSE(handler.isHolding());
}

TEST(CatcherMoonsTest, MoonWithinThreeDegreesIsCaughtAndReleasedWhenTheCatcherGoesOff)
{
	// The limit of 3 degrees is itself included and holds on both sides. The moon at 180 degrees
	// lies on the same line but behind the catcher, so direction counts too.
	const struct
	{
		float degrees;
		bool caught;
	} cases[] = {{0.0f, true}, {2.9f, true}, {3.0f, true}, {3.01f, false}, {-3.01f, false}, {180.0f, false}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.degrees);
		Level level(moonScene({c.degrees}));
		auto* catcher = level.find<Catcher>("Catcher");
		auto* moon = level.find<Moon>("Moon10");
		ASSERT_TRUE(catcher && moon);
		CatcherMoonsProcessHandler handler(catcher, {moon});
		int caught = 0, released = 0;
		handler.onMoonCaught = [&](Catcher*, BaseMoonObject* which) {
			++caught;
			EXPECT_EQ(which, moon);
		};
		handler.onMoonReleased = [&](Catcher*, BaseMoonObject*) { ++released; };
		handler.update(kFrame);
		EXPECT_EQ(caught, 0) << "an off catcher catches nothing";
		catcher->setWait();
		handler.update(kFrame);
		EXPECT_EQ(caught, c.caught ? 1 : 0);
		EXPECT_EQ(handler.isHolding(), c.caught);
		// The remaining checks need a held moon.
		if (!c.caught)
			continue;
		// Catching changes both sides: the handler puts the catcher into its holding state, 7, and
		// stops the moon's motor.
		EXPECT_EQ(catcher->getState(), 7);
		EXPECT_FALSE(moon->isTurning());
		handler.update(kFrame);
		EXPECT_EQ(caught, 1) << "a held moon is not caught again";
		catcher->switchOff();
		handler.update(kFrame);
		// The second update shows that one switch-off releases the moon once, not every frame.
		handler.update(kFrame);
		EXPECT_EQ(released, 1);
		EXPECT_TRUE(moon->isTurning());
		handler.complete();
		EXPECT_EQ(released, 1) << "complete while waiting does nothing";
	}
}

TEST(CatcherMoonsTest, TwoMoonsInLineInOneStepAreBothStoppedAndALoadWaitsAgain)
{
	// Both angles lie within the 3 degrees, on opposite sides of the aim, so one update has to
	// deal with two moons.
	Level level(moonScene({1.0f, -2.0f}));
	auto* catcher = level.find<Catcher>("Catcher");
	auto* first = level.find<Moon>("Moon10");
	auto* second = level.find<Moon>("Moon11");
	ASSERT_TRUE(catcher && first && second);
	CatcherMoonsProcessHandler handler(catcher, {first, second});
	EXPECT_EQ(handler.getStateKey(), "CatcherMoonsProcessHandler" + catcher->getStateKey());
	int caught = 0;
	handler.onMoonCaught = [&](Catcher*, BaseMoonObject*) { ++caught; };
	catcher->setWait();
	handler.update(kFrame);
	EXPECT_EQ(caught, 2);
	EXPECT_FALSE(first->isTurning());
	EXPECT_FALSE(second->isTurning());
	// Both moons are stopped, but the handler keeps a single current moon, here the later one in
	// its list.
	EXPECT_EQ(handler.getCurrentMoon(), second);
	// The hold itself is not saved: the state is 0 even with two moons held, and loading it makes
	// the handler wait again.
	EXPECT_EQ(savedState(&handler), member("State", 0));
	loadState(&handler, member("State", 0));
	EXPECT_FALSE(handler.isHolding());
}

TEST(MoonTest, WakesIntoRainAndRestoresItsTurningAndState)
{
	Level level(moonScene({0.0f}, true, false));
	auto* moon = level.find<Moon>("Moon10");
	ASSERT_NE(moon, nullptr);
	EXPECT_EQ(moon->getType(), 25);
	EXPECT_EQ(moon->getState(), 0);
	EXPECT_FALSE(moon->isTurning()) << "the scene's motor is off";
	SkeletonAnimationBody* skeleton = moon->findSkeletonAnimation("Moon");
	EXPECT_EQ(animationOf(skeleton), "Fly");
	// Two rounds of the 0.5 s "Fly" loop.
	play(skeleton, 1.0f);
	EXPECT_EQ(moon->getState(), 0) << "looping completions change nothing";

	moon->setActivating();
	play(skeleton, 0.2f);
	// A repeated call in mid-animation must not start the rain twice. The 0.7 s that follow cover
	// the whole 0.5 s "Activating" even if it began anew.
	moon->setActivating();
	play(skeleton, 0.7f);
	// The numbers do not follow the order of events: 0 is flying, 2 activating and 1 active.
	EXPECT_EQ(moon->getState(), 1);
	EXPECT_EQ(level.started("LEVEL4_RAIN"), 1);
	std::unique_ptr<DamageInfo> rain(moon->getDamageInfo(nullptr));
	EXPECT_EQ(rain->getType(), 7);
	EXPECT_FLOAT_EQ(rain->getDamage(), 0.0f);

	Json::Value saved = savedState(moon);
	EXPECT_EQ(saved["State"], 1);
	EXPECT_EQ(saved["isMoving"], false);
	Json::Value state(Json::objectValue);
	// The saved flag overrides the scene: the joint was built with its motor off, and the load
	// turns it on.
	state["isMoving"] = true;
	state["State"] = 2;
	loadState(moon, state);
	EXPECT_TRUE(moon->isTurning());
	EXPECT_TRUE(moon->getMoonJoint()->IsMotorEnabled());
	EXPECT_EQ(animationOf(skeleton), "Activating");
	play(skeleton, 0.6f);
	EXPECT_EQ(moon->getState(), 1);
	state["State"] = 9;
	loadState(moon, state);
	EXPECT_EQ(moon->getState(), 1);
}
