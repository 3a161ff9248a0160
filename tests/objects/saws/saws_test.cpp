/*
 * Checks sliding saws and big saws on scenes built in memory. A sliding saw is a hub on a limited
 * rail with a blade on an axle; its state gives the way it slides, and once paired with its
 * platform it turns round at the limits. Stopping, holding and reloading must keep that way and
 * the speed, so tests compare the state with the sign of the rail motor's speed. The big saws are
 * checked for the damage they hand out and the sounds they start, including one started by the
 * player's death.
 */
#include "../mechanisms/RailScene.h"

#include "objects/saws/BigSaw.h"
#include "objects/saws/CaveBigSaw.h"
#include "player/damage/CaveBigSawDamageInfo.h"
#include "objects/saws/Saw.h"
#include "objects/saws/SawMotors.h"
#include "objects/saws/SawPlatform.h"
#include "player/Player.h"
#include "player/states/StandingStateController.h"

#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>

#include <memory>

using namespace objecttest;

namespace
{
/// A slide from -1 to 1 m (its frame is the platform object) and a blade on a hub.
SceneBuilder sawScene()
{
	SceneBuilder scene;
	// Without gravity the joints' motors are what moves the saw.
	scene.setGravity(b2Vec2(0.0f, 0.0f));
	const int slide = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "SawPlatform", 2, "SawPlatform");
	// Slide, hub and blade overlap and share group -2; in Box2D a shared negative group never
	// collides, so they do not push each other apart.
	scene.addBox(slide, 1.5f, 0.1f)["filter-groupIndex"] = -2;
	const int hub = addObjectBody(scene, 2, b2Vec2(0.0f, 0.5f), "SawMotor", 3, "SawMotor");
	scene.addBox(hub, 0.2f, 0.2f)["filter-groupIndex"] = -2;
	const int blade = addObjectBody(scene, 2, b2Vec2(0.0f, 0.5f), "Saw", 4, "SawBlade");
	scene.addCircle(blade, 0.4f)["filter-groupIndex"] = -2;
	Json::Value& rail = scene.addJoint("prismatic", slide, hub);
	rail["name"] = "SawJoint";
	SceneBuilder::setPart(rail, "SawMotor", 3, "Joint");
	// The anchor matches the hub's starting place, so the saw begins at translation 0, midway
	// between the limits.
	SceneBuilder::setVector(rail, "anchorA", b2Vec2(0.0f, 0.5f));
	SceneBuilder::setVector(rail, "localAxisA", b2Vec2(1.0f, 0.0f));
	rail["enableLimit"] = true;
	SceneBuilder::setFloat(rail, "lowerLimit", -1.0f);
	SceneBuilder::setFloat(rail, "upperLimit", 1.0f);
	Json::Value& axle = scene.addJoint("revolute", hub, blade);
	// Both joints carry the part name "Joint", so their own names are what tells the rail from the
	// axle.
	axle["name"] = "SawMotorJoint";
	SceneBuilder::setPart(axle, "SawMotor", 3, "Joint");
	SceneBuilder::setFloat(axle, "motorSpeed", -10.0f);
	return scene;
}

// getDamageInfo hands over a new object, which the unique_ptr deletes. The result is used without
// a null check, because a saw is expected to answer even when stopped.
float hitOf(SawMotors* saw)
{
	std::unique_ptr<DamageInfo> info(saw->getDamageInfo(nullptr));
	EXPECT_EQ(info->getType(), 0);
	return info->damage;
}
} // namespace

TEST(SawMotorsTest, StartSwingsStopLocksTheBlade)
{
	Level level(sawScene());
	auto* saw = level.find<SawMotors>("SawMotor");
	auto* platform = level.find<SawPlatform>("SawPlatform");
	ASSERT_NE(saw, nullptr);
	ASSERT_NE(platform, nullptr);
	ASSERT_NE(level.find<Saw>("SawBlade"), nullptr);
	EXPECT_EQ(saw->getType(), 65);
	EXPECT_EQ(platform->getType(), 64);
	EXPECT_EQ(level.find<Saw>("SawBlade")->getType(), 66);
	EXPECT_FLOAT_EQ(saw->getSlideSpeed(), 1.5f) << "a fresh level slides at 1.5";
	level.steps(30);
	EXPECT_EQ(saw->getState(), 0) << "an unpaired platform does nothing";

	// Pairing comes before the waits below, which rely on the saw being turned round at its
	// limits.
	platform->setMotors(saw);
	saw->start();
	b2PrismaticJoint* slide = saw->getSlideJoint();
	b2RevoluteJoint* blade = saw->getBladeJoint();
	EXPECT_EQ(level.started("SAW_LOOP"), 1);
	// A first start slides down the rail: state 1 goes with a negative motor speed and state 2
	// with a positive one.
	EXPECT_FLOAT_EQ(slide->GetMotorSpeed(), -1.5f);
	EXPECT_TRUE(blade->IsMotorEnabled());
	EXPECT_FALSE(blade->IsLimitEnabled());
	EXPECT_FLOAT_EQ(hitOf(saw), 1.0f);
	EXPECT_TRUE(stepUntil(level, [saw] { return saw->getState() == 2; }));
	EXPECT_FLOAT_EQ(slide->GetMotorSpeed(), 1.5f);
	// While the saw runs, this value follows its way, so stop() always finds the last direction
	// there.
	EXPECT_EQ(saw->getStateBeforeStop(), 2);
	EXPECT_TRUE(stepUntil(level, [saw] { return saw->getState() == 1; }));

	level.steps(5);
	saw->stop();
	EXPECT_EQ(saw->getState(), 3);
	EXPECT_EQ(saw->getStateBeforeStop(), 1);
	// A stopped slide is left with a tiny speed of 0.01 instead of zero, so a test for exactly 0
	// would fail.
	EXPECT_FLOAT_EQ(slide->GetMotorSpeed(), 0.01f);
	EXPECT_FALSE(blade->IsMotorEnabled());
	EXPECT_TRUE(blade->IsLimitEnabled());
	// Equal lower and upper limits pin the blade at one angle; switching off its motor alone would
	// let it spin on.
	EXPECT_FLOAT_EQ(blade->GetLowerLimit(), blade->GetUpperLimit());
	EXPECT_FLOAT_EQ(hitOf(saw), 0.0f) << "a stopped saw still answers, harmlessly";
	const float locked = blade->GetJointAngle();
	level.steps(30);
	EXPECT_NEAR(blade->GetJointAngle(), locked, 0.05f);
	EXPECT_EQ(saw->getState(), 3) << "a stopped saw is not swung";

	saw->start();
	// Starting again must undo both halves of the lock, or the motor would push against the limit.
	EXPECT_TRUE(blade->IsMotorEnabled());
	EXPECT_FALSE(blade->IsLimitEnabled());
}

TEST(SawMotorsTest, ReloadResumesItsWayAtTheSpeedOfItsStatus)
{
	// Status 0 stands for a speed of 4 and status 1 for 1. Neither equals the fresh level's 1.5,
	// so the speed after loading must come from the record.
	const struct
	{
		int status;
		int state;
		float speed;
		int expectedState;
	} cases[] = {{0, 2, 4.0f, 2}, {1, 1, 1.0f, 1}, {1, 3, 1.0f, 3}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.state);
		SavedObject saved;
		{
			Level level(sawScene());
			auto* saw = level.find<SawMotors>("SawMotor");
			ASSERT_NE(saw, nullptr);
			saw->setSlideSpeedStatus(c.status);
			saw->start();
			saw->setState(c.state);
			// The stopped case first gets way 2 and is then stopped, so the record holds state 3
			// together with an earlier way of 2.
			if (c.state == 3)
			{
				saw->setState(2);
				saw->stop();
			}
			// The platform is not paired here, so nothing turns the saw round and the state that
			// was set is the one saved.
			level.steps(5);
			// The record is copied out of the block because the first level is gone before the
			// second is built.
			saved = saveObject(saw);
		}
		EXPECT_EQ(saved.state["_state"].asInt(), c.state);
		// The key is stored under exactly this spelling; changing it would stop existing records
		// from being read.
		EXPECT_TRUE(saved.state.isMember("_stateBeforStop"));
		Level level(sawScene());
		auto* saw = level.find<SawMotors>("SawMotor");
		ASSERT_NE(saw, nullptr);
		restoreObject(saw, saved);
		EXPECT_EQ(saw->getState(), c.expectedState);
		EXPECT_FLOAT_EQ(saw->getSlideSpeed(), c.speed);
		if (c.expectedState == 1)
		{
			EXPECT_FLOAT_EQ(saw->getSlideJoint()->GetMotorSpeed(), -c.speed);
		}
		else if (c.expectedState == 2)
		{
			EXPECT_FLOAT_EQ(saw->getSlideJoint()->GetMotorSpeed(), c.speed);
			EXPECT_EQ(saw->getStateBeforeStop(), 2);
			// The level's set-up starts its saws again after the load: this one keeps going up.
			saw->start();
			EXPECT_EQ(saw->getState(), 2);
			EXPECT_FLOAT_EQ(saw->getSlideJoint()->GetMotorSpeed(), c.speed);
		}
		else
		{
			// A saw loaded while stopped has to remember its old way, so that it can later carry
			// on upwards.
			EXPECT_EQ(saw->getStateBeforeStop(), 2);
		}
	}
}

TEST(SawMotorsTest, ARecordWithoutItsWayOrPlaceResumesSlidingDown)
{
	// Older or hand-made records: no state at all, or a way but no bodies kept.
	for (const bool up : {false, true})
	{
		SCOPED_TRACE(up);
		Level level(sawScene());
		auto* saw = level.find<SawMotors>("SawMotor");
		ASSERT_NE(saw, nullptr);
		Json::Value record(Json::objectValue);
		// Status 0 selects speed 4, so the sign of the motor speed shows the chosen way: -4
		// without a state, +4 with state 2.
		record["_prismaticSpeedStatus"] = 0;
		if (up)
			record["_state"] = 2;
		loadState(saw, record);
		EXPECT_EQ(saw->getState(), up ? 2 : 1);
		EXPECT_FLOAT_EQ(saw->getSlideJoint()->GetMotorSpeed(), up ? 4.0f : -4.0f);
	}
}

// A continued level holds its saws through the opening it plays again: a held saw keeps its
// place and its way (a record loaded meanwhile too), hurts, and swings on from there once released.
TEST(SawMotorsTest, AHeldSawKeepsItsPlaceAndWayUntilReleased)
{
	SavedObject saved;
	SavedObject savedBlade;
	float place = 0.0f;
	{
		Level level(sawScene());
		auto* saw = level.find<SawMotors>("SawMotor");
		auto* platform = level.find<SawPlatform>("SawPlatform");
		ASSERT_NE(saw, nullptr);
		ASSERT_NE(platform, nullptr);
		platform->setMotors(saw);
		saw->start();
		// Changes the speed of a saw already running; this 4 is the value that has to come back
		// after the release.
		saw->runAt(4.0f);
		ASSERT_TRUE(stepUntil(level, [saw] { return saw->getState() == 2; }));
		level.steps(10);
		place = saw->getSlideJoint()->GetJointTranslation();
		// The saw must be well away from both ends of the rail, otherwise staying in place could
		// be the work of a limit.
		ASSERT_GT(place, -0.8f);
		ASSERT_LT(place, 0.8f);
		saved = saveObject(saw);
		savedBlade = saveObject(level.find<Saw>("SawBlade"));
	}
	Level level(sawScene());
	auto* saw = level.find<SawMotors>("SawMotor");
	auto* platform = level.find<SawPlatform>("SawPlatform");
	platform->setMotors(saw);
	saw->start();
	// The hold comes before the record is loaded, so restoring must neither release the saw nor
	// set it sliding.
	saw->hold();
	restoreObject(saw, saved);
	restoreObject(level.find<Saw>("SawBlade"), savedBlade);
	EXPECT_TRUE(saw->isHeld());
	b2PrismaticJoint* slide = saw->getSlideJoint();
	EXPECT_NEAR(slide->GetJointTranslation(), place, 0.01f);
	// Longer than a whole round trip at its speed.
	level.steps(120);
	// The way there and back is 4 m, which takes 1 s at speed 4, so a saw that was still sliding
	// would have turned and changed its state by now.
	EXPECT_EQ(saw->getState(), 2);
	EXPECT_EQ(saw->getStateBeforeStop(), 2);
	// The margin is wider than right after the load, leaving room for slight drift over the steps.
	EXPECT_NEAR(slide->GetJointTranslation(), place, 0.05f);
	EXPECT_FLOAT_EQ(hitOf(saw), 1.0f) << "a held saw still cuts";
	EXPECT_TRUE(saw->getBladeJoint()->IsMotorEnabled());

	saw->release();
	EXPECT_FALSE(saw->isHeld());
	EXPECT_FLOAT_EQ(slide->GetMotorSpeed(), 4.0f) << "on up, at its saved speed";
	level.steps(5);
	EXPECT_GT(slide->GetJointTranslation(), place + 0.1f);
	EXPECT_TRUE(stepUntil(level, [saw] { return saw->getState() == 1; })) << "it turns at the top again";
}

TEST(BigSawTest, HoldsItsPlatformStillAndLivesWithoutParts)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const int center = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "BigSaw", 5, "BigSawCenter");
	scene.addBox(center, 0.2f, 0.2f)["filter-groupIndex"] = -5;
	// The platform is a dynamic body with no joint to carry it, so it falls until holdPlatform()
	// takes its speed away.
	const int platform = addObjectBody(scene, 2, b2Vec2(0.0f, 1.0f), "BigSaw", 5, "BigSawPlatform", "Platform");
	scene.addBox(platform, 1.0f, 0.1f)["filter-groupIndex"] = -5;
	Json::Value& image = scene.addImage(center, writePicture("saw_center", 8, 8), 1.0f, "SawCenter");
	SceneBuilder::setPart(image, "BigSaw", 5, "Image");
	// A cave saw that lost its main body: no sounds, no crash, still deadly.
	const int cave = addObjectBody(scene, 2, b2Vec2(5.0f, 0.0f), "CaveBigSaw", 6, "CaveSawBlade", "Blade");
	scene.addCircle(cave, 0.5f)["filter-groupIndex"] = -6;
	Level level(scene);

	auto* saw = level.find<BigSaw>("BigSawCenter");
	ASSERT_NE(saw, nullptr);
	EXPECT_EQ(saw->getType(), 70);
	// This saw opts out of saving its state.
	EXPECT_FALSE(saw->isStateSaved());
	ASSERT_NE(saw->getPlatformBody(), nullptr);
	EXPECT_NE(saw->getMainNode(), nullptr);
	level.steps(10);
	EXPECT_GT(saw->getPlatformBody()->GetLinearVelocity().Length(), 0.5f);
	saw->holdPlatform();
	EXPECT_FLOAT_EQ(saw->getPlatformBody()->GetLinearVelocity().Length(), 0.0f);

	EXPECT_EQ(level.started("BIG_SAW_ENGINE"), 0);
	// Searches all objects by class, unlike the lookups by name elsewhere, because this saw has no
	// main body.
	CaveBigSaw* caveSaw = nullptr;
	for (WorldObject* object : level.content->getObjects())
		if (auto* found = dynamic_cast<CaveBigSaw*>(object))
			caveSaw = found;
	ASSERT_NE(caveSaw, nullptr);
	std::unique_ptr<DamageInfo> hit(caveSaw->getDamageInfo(nullptr));
	EXPECT_EQ(hit->getType(), 39);
	EXPECT_FLOAT_EQ(hit->damage, 1.0f);
	// Both sides are compared as WorldObject pointers. The cast of the hit relies on the type
	// checked above.
	EXPECT_EQ(static_cast<CaveBigSawDamageInfo*>(hit.get())->saw, static_cast<WorldObject*>(caveSaw));
	// The player's death starts this sound without reaching back into the saw.
	EXPECT_EQ(static_cast<CaveBigSawDamageInfo*>(hit.get())->startSound, caveSaw->getStartSound());
}

TEST(BigSawTest, CaveSawRoarsFromTheStart)
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 2, b2Vec2(0.0f, 0.0f), "CaveBigSaw", 6, "CaveSaw");
	scene.addCircle(body, 0.5f)["filter-groupIndex"] = -6;
	Level level(scene);
	auto* saw = level.find<CaveBigSaw>("CaveSaw");
	ASSERT_NE(saw, nullptr);
	EXPECT_EQ(saw->getType(), 238);
	// No step has been taken, so the engine sound must start while the level is being set up.
	EXPECT_EQ(level.started("BIG_SAW_ENGINE"), 1);
	EXPECT_EQ(level.started("BIG_SAW_NAG_START"), 0);
}

TEST(BigSawTest, ThePlayerItKillsStartsItsSecondSound)
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 2, b2Vec2(0.0f, 0.0f), "CaveBigSaw", 6, "CaveSaw");
	scene.addCircle(body, 0.5f)["filter-groupIndex"] = -6;
	Level level(scene);
	auto* saw = level.find<CaveBigSaw>("CaveSaw");
	ASSERT_NE(saw, nullptr);
	Player player;
	// The player needs a state before it can take damage, since the blow is expected to change
	// that state to Dead.
	player.setState(new StandingStateController());
	std::unique_ptr<DamageInfo> hit(saw->getDamageInfo(nullptr));
	// The second sound travels inside the hit: the saw puts it there and the dying player starts
	// it, so the saw is not called again.
	player.takeDamage(hit.get());
	EXPECT_EQ(player.getStateType(), PlayerStateTypeId::Dead);
	EXPECT_EQ(level.started("BIG_SAW_NAG_START"), 1);
}
