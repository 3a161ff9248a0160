/*
 * Checks the priest's damage cooldown and death, its raising of dead headless, the handler that
 * picks its attacks, and its reload from a save. The priest stands on flat ground between two
 * headless, with a skeleton whose short clips time the attacks and the ritual. A fixture owns the
 * level and runs frames in a fixed order: handler, level, skeletons. Tests give blows, events or a
 * handler, then run enough frames to pass a cooldown or clip end, at sixty frames to the second.
 */
#include "../headless/HeadlessTestSupport.h"

#include "creatures/headless/HeadlessEvent.h"
#include "creatures/priest/Priest.h"
#include "creatures/priest/PriestEvent.h"
#include "creatures/priest/PriestHandler.h"
#include "creatures/priest/PriestResurrectHandler.h"
#include "media/sound/SoundIds.h"
#include "world/damage/DamageType.h"
#include "world/movement/BodyMovementController.h"

using namespace creaturetest;

namespace
{
std::string priestSkeleton()
{
	// Static, so the file is written once and shared by the scenes of the run. The frame counts in
	// the tests depend on these clip lengths.
	static const std::string file = writeCreatureSkeleton(
		"TestPriest", {{"fist1", b2Vec2(-20.0f, 10.0f)}, {"crook_tip", b2Vec2(-30.0f, -10.0f)}},
		{{"Stay", {1.0f, {{"BreathIn", 0.2f}, {"BreathOut", 0.7f}}}},
		 {"Walk", {0.8f, {{"leftFootstep", 0.2f}, {"rightFootstep", 0.6f}}}},
		 {"Turn", {0.3f, {}}},
		 {"AttackClose", {0.5f, {{"attack_start", 0.1f}, {"attack_end", 0.3f}}}},
		 {"AttackDistance", {0.6f, {{"attack_start", 0.2f}, {"attack_end", 0.4f}}}},
		 {"Resurrect", {0.8f, {{"raise", 0.3f}}}},
		 {"Death", {0.4f, {}}},
		 {"Dead", {1.0f, {}}}});
	return file;
}

void addPriest(SceneBuilder& scene, const b2Vec2& at)
{
	const int body = scene.addBody(2, at, "Priest");
	scene.body(body)["fixedRotation"] = true;
	SceneBuilder::setPart(scene.body(body), "Priest", 40, "MainBody", "Priest_40");
	Json::Value& fixture = scene.addBox(body, 0.4f, 1.0f);
	fixture["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(fixture, "Damageable", true);
	Json::Value& image = scene.addImage(body, "", 2.0f, "Priest");
	SceneBuilder::setPart(image, "Priest", 40, "Priest");
	SceneBuilder::setStringProperty(image, "AnimationFile", priestSkeleton());
	for (const char* part : {"CrookBody", "ArmBody"})
	{
		// Both weapon bodies start at the priest's own centre. Their body name is the bare part
		// name, while the part identifier is built as PriestCrookBody_40 or PriestArmBody_40.
		const int weapon = scene.addBody(1, at, part);
		SceneBuilder::setPart(scene.body(weapon), "Priest", 40, part, std::string("Priest") + part + "_40");
		Json::Value& blade = scene.addBox(weapon, 0.2f, 0.2f, 0.0f);
		blade["filter-groupIndex"] = 1;
		SceneBuilder::setBoolProperty(blade, "DamageFixture", true);
	}
}

/// A priest on flat ground with two dead-to-be headless beside it.
SceneBuilder priestScene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	objecttest::addFloor(scene);
	addPriest(scene, b2Vec2(0.0f, 1.55f));
	// One headless 3 m to either side. The first, on the right, also serves as the target in the
	// handler test.
	addHeadless(scene, b2Vec2(3.0f, 1.45f), 0.0f, 7, "Headless1", "{\"InitialState\":\"STAND\"}");
	addHeadless(scene, b2Vec2(-3.0f, 1.45f), 0.0f, 8, "Headless2", "{\"InitialState\":\"STAND\"}");
	return scene;
}

// Owns the level and borrows the creatures from it. The level is declared first because the priest
// is looked up in it during initialisation.
struct Ritual
{
	Ritual() : level(priestScene()), priest(level.find<Priest>("Priest"))
	{
		for (const char* name : {"Headless1", "Headless2"})
		{
			// A name that is not found is still stored, as null, so index 0 always means Headless1
			// and index 1 Headless2.
			headless.push_back(level.find<Headless>(name));
			if (headless.back())
				headless.back()->initialiseState();
		}
	}
	// The handler decides before the level steps and the clips advance, so its orders act within
	// the same frame. Without a handler the creatures just run on. The priest and its skeleton
	// must exist.
	void frames(int count, LogicHandler* handler = nullptr)
	{
		for (int i = 0; i < count; ++i)
		{
			if (handler)
				handler->update(kStep);
			level.steps(1);
			priest->getSkeleton()->update(kStep);
			for (Headless* one : headless)
				animate(one);
		}
	}
	Level level;
	Priest* priest;
	std::vector<Headless*> headless;
};
} // namespace

TEST(PriestDamage, AtMostOneBlowEveryTwoSecondsAndTheFifthKills)
{
	Ritual ritual;
	Priest* priest = ritual.priest;
	ASSERT_NE(priest, nullptr);
	ASSERT_FALSE(priest->isInert());
	EXPECT_EQ(priest->getStateId(), PriestStateId::Standing);

	priest->takeDamage(blow(0, 1).get()); // the first hit waits for the first two seconds
	EXPECT_FLOAT_EQ(priest->getLife(), 5.0f);
	int deaths = 0;
	priest->deathCallback = [&deaths](Priest*) { ++deaths; };
	for (int hit = 1; hit <= 5; ++hit)
	{
		ritual.frames(122); // just past the cooldown
		// Odd hits use kind 0 and even hits kind 2, so five hits give the three soft and two hard
		// sounds counted below. Life goes 5, 4, 3, 2, 1, 0; the second blow and the trap take
		// nothing.
		priest->takeDamage(blow(hit % 2 ? 0 : 2, 10 + hit).get());
		priest->takeDamage(blow(0, 20 + hit).get()); // within the cooldown: not even a sound
		Hit trap(DamageType::TrapDamageInfo, 1.0f);
		priest->takeDamage(&trap);
	}
	EXPECT_EQ(priest->getStateId(), PriestStateId::Death);
	EXPECT_FLOAT_EQ(priest->getLife(), 0.0f);
	EXPECT_EQ(ritual.level.started(SoundId::PRIEST_TAKE_SHOVEL_DAMAGE_SOFT), 3);
	EXPECT_EQ(ritual.level.started(SoundId::PRIEST_TAKE_SHOVEL_DAMAGE_HARD), 2);
	// 150 frames are 2.5 s, past both the cooldown and the 0.4 s "Death" clip, so what refuses the
	// next blow is death and not the cooldown. The death callback must not fire again either.
	ritual.frames(150);
	priest->takeDamage(blow(0, 99).get());
	priest->sendEvent(PriestEvent::CloseAttack);
	EXPECT_EQ(priest->getStateId(), PriestStateId::Death);
	EXPECT_EQ(deaths, 1);
	EXPECT_EQ(animationOf(priest->getSkeleton()), "Dead");
}

TEST(PriestRitual, RaisesOnlyTheRaisableDeadAfterTheirTimeAndTheyFightAgain)
{
	Ritual ritual;
	ASSERT_NE(ritual.priest, nullptr);
	ASSERT_EQ(ritual.headless.size(), 2u);
	Headless* raisable = ritual.headless[0];
	Headless* kept = ritual.headless[1];
	// Only this flag sets the two headless apart; both fall to the same single blow.
	raisable->resurrectable = true;
	PriestResurrectHandler ritualHandler(ritual.priest, ritual.headless);
	ritualHandler.start();
	raisable->takeDamage(blow(0, 1).get());
	kept->takeDamage(blow(0, 1).get());
	ritual.frames(120, &ritualHandler); // 2 s: not yet
	EXPECT_EQ(ritual.priest->getStateId(), PriestStateId::Standing);
	ritual.frames(30, &ritualHandler); // past 2.4 s
	EXPECT_EQ(ritual.priest->getStateId(), PriestStateId::Resurrect);
	// The ritual had begun by frame 150, so these 30 frames (0.5 s) carry it past the "raise"
	// event at 0.3 s of its clip.
	ritual.frames(30, &ritualHandler); // the ritual's first beat
	EXPECT_EQ(raisable->getStateId(), HeadlessStateId::Resurrect);
	EXPECT_EQ(kept->getStateId(), HeadlessStateId::Dead);
	// 2.5 s more, enough for the 0.8 s "Resurrect" clip to end and for both to stand again.
	ritual.frames(150, &ritualHandler);
	EXPECT_EQ(raisable->getStateId(), HeadlessStateId::Standing);
	EXPECT_EQ(ritual.priest->getStateId(), PriestStateId::Standing);
	EXPECT_EQ(kept->getStateId(), HeadlessStateId::Dead);
	// Raised, it takes orders and blows again.
	float pace = 0.5f;
	// The event takes its argument as a pointer, so the pace needs a variable that outlives the
	// call.
	raisable->sendEvent(HeadlessEvent::MoveRight, &pace);
	EXPECT_EQ(raisable->getStateId(), HeadlessStateId::Moving);
	raisable->takeDamage(blow(0, 2).get());
	EXPECT_EQ(raisable->getStateId(), HeadlessStateId::Dead);
}

TEST(PriestHandler, WalksTurnsAndPicksItsWeaponByTheDistance)
{
	Ritual ritual;
	ASSERT_NE(ritual.priest, nullptr);
	// The first headless stands 3 m to the right of the priest, who faces left.
	PriestHandler handler(ritual.priest, ritual.headless[0]);
	handler.start();
	ritual.frames(1, &handler);
	EXPECT_EQ(ritual.priest->getStateId(), PriestStateId::Turn);
	// 40 frames are about 0.67 s, well past the 0.3 s "Turn" clip, so the priest now faces right,
	// towards its target.
	ritual.frames(40, &handler);
	EXPECT_EQ(ritual.priest->getMovement()->facing, 2);
	ritual.frames(3, &handler);
	EXPECT_EQ(ritual.priest->getStateId(), PriestStateId::AttackClose);
	EXPECT_EQ(handler.getState(), PriestHandler::InReach);

	// Farther off, the crook.
	handler.closeRange = 1.0f;
	ritual.frames(60, &handler);
	EXPECT_EQ(handler.getState(), PriestHandler::DistanceAttack);
	EXPECT_EQ(ritual.priest->getStateId(), PriestStateId::AttackDistance);
	EXPECT_EQ(objecttest::savedState(&handler)["State"].asInt(), PriestHandler::DistanceAttack);
}

TEST(PriestSave, AFightSavedMidBlowReloadsStandingOrDead)
{
	Json::Value saved;
	{
		Ritual ritual;
		ASSERT_NE(ritual.priest, nullptr);
		// 130 frames are about 2.17 s, past the two-second cooldown, so the blow counts and leaves
		// 4 of 5 life.
		ritual.frames(130);
		ritual.priest->takeDamage(blow(2, 1).get());
		ritual.priest->sendEvent(PriestEvent::GoLeft);
		ASSERT_EQ(ritual.priest->getStateId(), PriestStateId::Moving);
		saved = objecttest::savedState(ritual.priest);
	}
	EXPECT_FLOAT_EQ(saved["_life"].asFloat(), 4.0f);
	EXPECT_EQ(saved["State"].asInt(), PriestStateId::Moving);
	for (int state : {PriestStateId::Moving, PriestStateId::Death})
	{
		Ritual ritual;
		int deaths = 0;
		ritual.priest->deathCallback = [&deaths](Priest*) { ++deaths; };
		// Only the state is replaced and the life stays 4, so the second round shows that the
		// saved state, not the life, decides whether the priest reloads dead.
		saved["State"] = state;
		objecttest::loadState(ritual.priest, saved);
		EXPECT_FLOAT_EQ(ritual.priest->getLife(), 4.0f);
		EXPECT_EQ(ritual.priest->getStateId(),
		          state == PriestStateId::Death ? PriestStateId::Death : PriestStateId::Standing);
		// 40 frames are about 0.67 s, longer than the 0.4 s "Death" clip. A priest reloaded dead
		// reports its death once more, and the callback was set before the load to catch it.
		ritual.frames(40);
		EXPECT_EQ(deaths, state == PriestStateId::Death ? 1 : 0);
	}
}
