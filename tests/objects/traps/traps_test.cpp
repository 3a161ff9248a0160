/*
 * Checks a falling cage, a guillotine and a crushing ceiling in small levels built in memory. The
 * cage and the ceiling ride on prismatic joints, so their tests give an order, step the physics
 * until the expected state is reached, and then look at motor speed, sounds, callbacks and damage.
 * The guillotine is moved by its animation alone, so its test advances the skeleton by hand. For
 * the cage and the ceiling, state is also saved in one level and loaded into a fresh one to see
 * the movement finish.
 */
#include "../MachineTestSupport.h"

#include "objects/traps/Cage.h"
#include "objects/traps/DeadlyCeiling.h"
#include "objects/traps/Guillotine.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/damage/DamageInfo.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_prismatic_joint.h>

using namespace objecttest;

namespace
{
/// A cage hanging at the top of a 4 m drop (its scene motor speed the fall speed), a creature
/// standing under it and another beside it.
SceneBuilder cageScene(bool withJoint = true)
{
	SceneBuilder scene;
	const int anchor = addObjectBody(scene, 0, b2Vec2(0.0f, 6.0f), "Cage", 14, "CageAnchor", "Anchor");
	// Box2D never lets fixtures with the same negative group index collide. The anchor and the
	// cage both start at (0, 6), so without this they could push against each other.
	scene.addBox(anchor, 0.2f, 0.2f)["filter-groupIndex"] = -14;
	const int cage = addObjectBody(scene, 2, b2Vec2(0.0f, 6.0f), "Cage", 14, "Cage");
	scene.addBox(cage, 1.0f, 1.0f)["filter-groupIndex"] = -14;
	if (withJoint)
	{
		Json::Value& joint = namedJoint(scene, "prismatic", anchor, cage, "Joint", "Cage", 14);
		// The axis points up, so negative travel is downwards: the lower limit of -4 stops the
		// cage at y = 2, and a motor speed of -6 covers the drop in about 0.67 s.
		SceneBuilder::setVector(joint, "localAxisA", b2Vec2(0.0f, 1.0f));
		joint["enableLimit"] = true;
		SceneBuilder::setFloat(joint, "lowerLimit", -4.0f);
		joint["enableMotor"] = true;
		SceneBuilder::setFloat(joint, "motorSpeed", -6.0f);
		SceneBuilder::setFloat(joint, "maxMotorForce", 1.0e5f);
	}
	for (const auto& [name, x, y] : {std::make_tuple("Under", 0.0f, 2.5f), std::make_tuple("Beside", 1.5f, 6.0f)})
	{
		// The ids 15 and 16 keep the two creatures separate objects; the first letter of the name
		// picks which one is used.
		const int body = addObjectBody(scene, 0, b2Vec2(x, y), "Object", name[0] == 'U' ? 15 : 16, name);
		scene.addBox(body, 0.2f, 0.2f)["sensor"] = true;
	}
	return scene;
}

DamageInfo* touch(Cage* cage, const Level& level, const std::string& victim)
{
	// The pair is put together by hand, so no real contact is needed and the cage's state and the
	// victim's place decide the answer. The item lives only for this call, while the caller owns
	// the returned info and must delete it.
	DamageFixtureItem item(cage->getMainBody()->GetFixtureList(), level.body(victim)->GetFixtureList());
	return cage->getDamageInfo(&item);
}
} // namespace

TEST(CageTest, FallsAndRisesOnItsJointWithItsSoundsAndDust)
{
	Level level(cageScene());
	auto* cage = level.find<Cage>("Cage");
	ASSERT_NE(cage, nullptr);
	EXPECT_EQ(cage->getType(), 187);
	EXPECT_EQ(cage->getState(), 3);
	// The joint was described with a speed of -6, yet the motor stands still once loaded; the cage
	// holds that speed back until fall is called.
	EXPECT_FLOAT_EQ(cage->getJoint()->GetMotorSpeed(), 0.0f);
	int fallen = 0;
	cage->onFallen = [&] { ++fallen; };

	cage->fall();
	EXPECT_FLOAT_EQ(cage->getJoint()->GetMotorSpeed(), -6.0f);
	EXPECT_EQ(level.started("CAGE_CREAK"), 1);
	ASSERT_TRUE(stepUntil(level, [&] { return cage->getState() == 1; }));
	EXPECT_EQ(fallen, 1);
	EXPECT_EQ(level.started("CAGE_FALL"), 1);
	// Landing stops the motor, so the cage does not keep pressing against its lower limit.
	EXPECT_FLOAT_EQ(cage->getJoint()->GetMotorSpeed(), 0.0f);

	cage->rise();
	EXPECT_FLOAT_EQ(cage->getJoint()->GetMotorSpeed(), 1.8f) << "rises at 0.3 of the fall speed";
	ASSERT_TRUE(stepUntil(level, [&] { return cage->getState() == 3; }));
	EXPECT_EQ(level.started("CAGE_UP"), 1);
	// The callback belongs to the landing alone; reaching the top again must not raise the count.
	EXPECT_EQ(fallen, 1);
}

TEST(CageTest, CrushesWhatIsUnderItOnlyWhileFallingAndTheCurtainBurnsOnlyThePlayer)
{
	Level level(cageScene());
	auto* cage = level.find<Cage>("Cage");
	ASSERT_NE(cage, nullptr);
	// The unique_ptr takes over each result, and every reset below frees the previous one before
	// holding the next.
	std::unique_ptr<DamageInfo> info(touch(cage, level, "Under"));
	EXPECT_EQ(info, nullptr) << "a hanging cage crushes nobody";
	cage->showCurtain();
	EXPECT_EQ(level.started("CAGE_CURTAIN_NOISE"), 1);
	info.reset(touch(cage, level, "Beside"));
	EXPECT_EQ(info, nullptr) << "the curtain burns only the player";
	cage->fall();
	// No step is run after fall, so the crushing must follow the cage's state at once rather than
	// any distance covered.
	info.reset(touch(cage, level, "Under"));
	ASSERT_NE(info, nullptr);
	EXPECT_EQ(info->getType(), 41);
	EXPECT_FLOAT_EQ(info->getDamage(), 1.0f);
	info.reset(touch(cage, level, "Beside"));
	EXPECT_EQ(info, nullptr);
}

TEST(CageTest, ACageSavedMidFallLandsAfterTheLoad)
{
	Json::Value saved, physics;
	{
		Level level(cageScene());
		auto* cage = level.find<Cage>("Cage");
		cage->showCurtain();
		cage->fall();
		level.steps(10);
		saved = savedState(cage);
		physics = cage->savePhysicsState();
	}
	Json::Value expected(Json::objectValue);
	// The comparison is on the whole object, so a newly saved field makes this test fail until it
	// is added here.
	expected["State"] = 0;
	expected["CurtainShown"] = true;
	EXPECT_EQ(saved, expected);

	Level level(cageScene());
	auto* cage = level.find<Cage>("Cage");
	int fallen = 0;
	cage->onFallen = [&] { ++fallen; };
	// Body and joint data are saved apart from the object's own state, and both are needed: the
	// first restores the place in mid-fall, the second tells the cage that it was falling.
	cage->loadPhysicsState(physics);
	loadState(cage, saved);
	EXPECT_TRUE(cage->isCurtainShown());
	EXPECT_EQ(level.started("CAGE_CURTAIN_NOISE"), 1);
	ASSERT_TRUE(stepUntil(level, [&] { return cage->getState() == 1; }));
	EXPECT_EQ(fallen, 1);
	EXPECT_EQ(level.started("CAGE_FALL"), 1);
	// A state holding a single key is enough to take the curtain away again.
	loadState(cage, member("CurtainShown", false));
	EXPECT_FALSE(cage->isCurtainShown());
}

TEST(CageTest, ACageWithoutItsJointStaysStill)
{
	Level level(cageScene(false));
	auto* cage = level.find<Cage>("Cage");
	ASSERT_NE(cage, nullptr);
	EXPECT_EQ(cage->getJoint(), nullptr);
	// With no joint to drive, both orders are ignored and the state stays at 3, as at the top.
	cage->fall();
	level.steps(30);
	EXPECT_EQ(cage->getState(), 3);
	cage->rise();
	EXPECT_EQ(cage->getState(), 3);
}

TEST(GuillotineTest, DropsAndReportsEachCompletedFallOnce)
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Guillotine", 17, "Blade");
	scene.addBox(body, 0.5f, 2.0f);
	Json::Value& image = scene.addImage(body, "", 1.0f, "Guillotine");
	SceneBuilder::setPart(image, "Guillotine", 17, "Guillotine");
	SceneBuilder::setStringProperty(image, "AnimationFile", writeSkeleton("Guillotine", {"Down", "Falling", "Wait"}));
	Level level(scene);
	auto* blade = level.find<Guillotine>("Blade");
	ASSERT_NE(blade, nullptr);
	EXPECT_EQ(blade->getType(), 145);
	EXPECT_FALSE(blade->isStateSaved());
	SkeletonAnimationBody* skeleton = blade->findSkeletonAnimation("Guillotine");
	EXPECT_EQ(blade->getState(), 3);
	EXPECT_EQ(animationOf(skeleton), "Wait");
	int downs = 0;
	blade->onDown = [&](Guillotine* which) {
		EXPECT_EQ(which, blade);
		++downs;
	};
	// Advances only the skeleton, in frames of 1/60 s; play(0.3f) makes 18 updates and the level
	// itself is never stepped.
	const auto play = [&](float seconds) {
		for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
			skeleton->update(1.0f / 60.0f);
	};
	play(1.0f);
	EXPECT_EQ(downs, 0) << "the end of the wait is no fall";

	blade->drop();
	EXPECT_EQ(animationOf(skeleton), "Falling");
	play(0.3f);
	blade->drop();
	EXPECT_EQ(level.started("GUILLOTINE_FALL"), 2);
	// It is now 0.6 s since the first drop but only 0.3 s since the second, so a fall that had not
	// restarted would be the one to report here.
	play(0.3f);
	EXPECT_EQ(downs, 0) << "a second drop restarts the fall";
	play(0.4f);
	EXPECT_EQ(downs, 1);
	EXPECT_EQ(blade->getState(), 0);
	EXPECT_EQ(animationOf(skeleton), "Down");
	// The end of the Down animation must not count as another fall.
	play(1.0f);
	EXPECT_EQ(downs, 1);
}

namespace
{
/// A ceiling block on a rail from -2 (down) to 0 (up), hanging at the top.
SceneBuilder ceilingScene()
{
	SceneBuilder scene;
	const int frame = addObjectBody(scene, 0, b2Vec2(0.0f, 5.0f), "DeadlyCeiling", 19, "CeilingFrame", "Frame");
	scene.addBox(frame, 0.2f, 0.2f)["filter-groupIndex"] = -19;
	const int block = addObjectBody(scene, 2, b2Vec2(0.0f, 5.0f), "DeadlyCeiling", 19, "Ceiling");
	scene.addBox(block, 2.0f, 0.5f)["filter-groupIndex"] = -19;
	// The speeds come from the body's properties, not from the joint. Over the 2 m rail, -3.0
	// takes about 0.67 s down and 1.5 about 1.33 s up.
	SceneBuilder::setStringProperty(scene.body(block), "CustomProperty", "{\"DownSpeed\":-3.0,\"UpSpeed\":1.5}");
	Json::Value& rail = namedJoint(scene, "prismatic", frame, block, "PrismaticMechanismJoint", "DeadlyCeiling", 19);
	SceneBuilder::setVector(rail, "localAxisA", b2Vec2(0.0f, 1.0f));
	rail["enableLimit"] = true;
	SceneBuilder::setFloat(rail, "lowerLimit", -2.0f);
	rail["enableMotor"] = true;
	SceneBuilder::setFloat(rail, "maxMotorForce", 1.0e5f);
	return scene;
}

float damageOf(DeadlyCeiling* ceiling)
{
	// No fixture pair is given because the ceiling answers from its own state. Unlike the cage, it
	// is expected to return an info even when harmless, with a damage of 0.
	std::unique_ptr<DamageInfo> info(ceiling->getDamageInfo(nullptr));
	EXPECT_EQ(info->getType(), 19);
	return info->getDamage();
}
} // namespace

TEST(DeadlyCeilingTest, CrushesOnlyOnTheWayDownAndAtTheBottomAndItsSoundFollowsTheRun)
{
	Level level(ceilingScene());
	auto* ceiling = level.find<DeadlyCeiling>("Ceiling");
	ASSERT_NE(ceiling, nullptr);
	EXPECT_EQ(ceiling->getType(), 176);
	EXPECT_TRUE(ceiling->isStateSaved());
	int bottoms = 0;
	ceiling->lowerLimitCallback = [&] { ++bottoms; };

	ceiling->moveToUpperLimit();
	EXPECT_EQ(level.started("DEADLY_CEILING_MOVING_DOWN"), 0) << "already at the top: the sound stops instead";
	EXPECT_EQ(level.sounds->count(RecordingSoundEngine::Call::Stopped, "DEADLY_CEILING_MOVING_DOWN"), 1);
	level.steps(1);
	EXPECT_EQ(ceiling->getState(), 2);
	EXPECT_FLOAT_EQ(damageOf(ceiling), 0.0f);

	ceiling->moveToLowerLimit();
	EXPECT_EQ(level.started("DEADLY_CEILING_MOVING_DOWN"), 1);
	// The damage is already 1 before any step, so the order to go down is what arms the ceiling.
	EXPECT_FLOAT_EQ(damageOf(ceiling), 1.0f);
	ASSERT_TRUE(stepUntil(level, [&] { return ceiling->getState() == 3; }));
	EXPECT_EQ(bottoms, 1);
	EXPECT_FLOAT_EQ(progressionOf(level, "DEADLY_CEILING_MOVING_DOWN"), 1.0f);
	EXPECT_FLOAT_EQ(damageOf(ceiling), 1.0f) << "resting at the bottom still crushes";

	ceiling->moveToUpperLimit();
	EXPECT_EQ(level.started("DEADLY_CEILING_MOVING_DOWN"), 2);
	// The same sound serves both directions, and its progression is put back from 1 at the bottom
	// to 0 for the way up.
	EXPECT_FLOAT_EQ(progressionOf(level, "DEADLY_CEILING_MOVING_DOWN"), 0.0f);
	EXPECT_FLOAT_EQ(damageOf(ceiling), 0.0f);
	const Json::Value saved = savedState(ceiling);
	// Saved straight after the order to rise, before any step, so State 0 here stands for being on
	// the way up.
	EXPECT_EQ(saved["State"], 0);

	Level restored(ceilingScene());
	auto* again = restored.find<DeadlyCeiling>("Ceiling");
	// The fresh ceiling already hangs at its upper limit, so the loaded rising state has to
	// recognise that and settle into state 2.
	loadState(again, saved);
	EXPECT_EQ(restored.started("DEADLY_CEILING_MOVING_DOWN"), 0) << "a load does not touch the sound";
	ASSERT_TRUE(stepUntil(restored, [&] { return again->getState() == 2; }));
}
