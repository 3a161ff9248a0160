/*
 * Checks what a saved boss fight brings back: phase, hit count, skin and the distances and delays
 * that go with the phase. The helpers hurry a boss through its phases by sending hits, spine
 * events and animation ends by hand, so hardly any time has to be simulated. Records are then
 * loaded into a fresh level, into a second boss beside the first, or in a damaged form.
 */
#include "BossOtherTestScene.h"

#include "level/acts/RandomDelayAct.h"

using namespace objecttest;
using namespace bosstest;
namespace bos = BossOtherState;

namespace bossothersavetest
{
/// Three counted hits and the wait after the fall: phase 1 begins.
void endPhaseZero(BossOtherFight& fight)
{
	// Each counted hit starts from walking and ends its own TakeDamage animation, so the next one
	// can land.
	for (int i = 0; i < 3; ++i)
		fight.countedHit();
	// Reports the end of one more animation, the fall; the steps after it let the following wait
	// run out.
	fight.boss->onAnimationComplete(0, 1);
	fight.level.steps(70);
}

/// Three counted hits of phase 1 and the change: phase 2 begins, in the grown skin.
void endPhaseOne(BossOtherFight& fight)
{
	for (int i = 0; i < 3; ++i)
		fight.countedHit();
	// The skin event goes before the end of the animation, the order in which the test skeleton
	// plays them: 0.2 s into a 0.5 s "Transform".
	fight.boss->onSpineEvent("change_skin");
	fight.boss->onAnimationComplete(0, 1);
}

SceneBuilder twoBossesScene()
{
	SceneBuilder scene = bossOtherScene();
	// Has its own id and name, so its body parts and the lookup by name do not mix with the first
	// boss.
	addBossOther(scene, 6.0f, "BossOther2", 71);
	return scene;
}
} // namespace bossothersavetest

using namespace bossothersavetest;

// A fight saved in phase 2 after one hit comes back in a fresh level with its phase, count,
// skin and that phase's distances; he walks, no timer is armed, and two more hits end him.
TEST(BossOtherSaveTest, AFightSavedMidwayGoesOnFromThereInAFreshLevel)
{
	// Outlives the inner block, so the first level is already gone when the record is loaded into
	// the second.
	Json::Value saved;
	{
		BossOtherFight fight;
		ASSERT_NE(fight.boss, nullptr);
		endPhaseZero(fight);
		endPhaseOne(fight);
		ASSERT_EQ(fight.boss->getPhase(), 2);
		// The hit leaves him in TeleportIn, and that is the state saved. Loading still puts him
		// into WalkNormal.
		fight.countedHit();
		saved = savedState(fight.boss);
	}
	EXPECT_EQ(saved["_phase"].asInt(), 2);
	EXPECT_EQ(saved["_damageCount"].asInt(), 1);
	EXPECT_EQ(saved["_currentSkin"].asString(), "Tentacles");
	EXPECT_FALSE(saved["_playerDeadTeleport"].asBool());
	EXPECT_EQ(saved["State"].asInt(), bos::TeleportIn);

	BossOtherFight fight;
	ASSERT_NE(fight.boss, nullptr);
	EXPECT_FLOAT_EQ(fight.boss->getTuning().teleportDistance, 18.0f) << "a new boss starts fresh";
	loadState(fight.boss, saved);
	BossOther& boss = *fight.boss;
	EXPECT_EQ(boss.getPhase(), 2);
	EXPECT_EQ(boss.getDamageCount(), 1);
	EXPECT_EQ(boss.getSkin(), "Tentacles");
	EXPECT_EQ(boss.getState(), bos::WalkNormal) << "whatever state was saved";
	EXPECT_EQ(boss.getMoveSpeed(), 3.5f);
	EXPECT_FLOAT_EQ(boss.getTuning().teleportDistance, 10.0f);
	EXPECT_FLOAT_EQ(boss.getSphereTimer()->getMinDelay(), 10.0f);
	for (RandomDelayAct* timer : {boss.getSphereTimer(), boss.getDashTimer(), boss.getDarkWaveTimer()})
		EXPECT_FALSE(timer->isReady());
	// The saved count was 1, so this is the second hit and the next one the third, which ends him.
	// With a lost count he would survive both.
	fight.countedHit();
	EXPECT_EQ(boss.getState(), bos::TeleportIn);
	fight.countedHit();
	EXPECT_EQ(boss.getState(), bos::FinalDeath);
}

TEST(BossOtherSaveTest, EachBossTakesItsTuningFromItsOwnPhase)
{
	BossOtherFight fight(twoBossesScene());
	BossOther* second = fight.level.find<BossOther>("BossOther2");
	ASSERT_NE(fight.boss, nullptr);
	ASSERT_NE(second, nullptr);
	endPhaseZero(fight);
	endPhaseOne(fight);
	ASSERT_EQ(fight.boss->getPhase(), 2);
	EXPECT_FLOAT_EQ(fight.boss->getTuning().teleportDistance, 10.0f);

	// The second boss has taken no hits and must still show the values of phase 0. The teleport
	// distance runs 18, 12, 10 over phases 0, 1 and 2.
	EXPECT_EQ(second->getPhase(), 0);
	EXPECT_FLOAT_EQ(second->getTuning().teleportDistance, 18.0f) << "the other boss's phase is not his";
	EXPECT_FLOAT_EQ(second->getTuning().darkWaveDistance, 6.0f);
	EXPECT_FLOAT_EQ(second->getSphereTimer()->getMinDelay(), 25.0f);
	EXPECT_FLOAT_EQ(second->getDarkWaveTimer()->getMaxDelay(), 35.0f);

	// A record with nothing but the phase is enough to switch distances and timer delays together.
	loadState(second, member("_phase", 1));
	EXPECT_FLOAT_EQ(second->getTuning().teleportDistance, 12.0f);
	EXPECT_FLOAT_EQ(second->getTuning().sphereDistance, 6.0f);
	EXPECT_FLOAT_EQ(second->getSphereTimer()->getMaxDelay(), 20.0f);
	EXPECT_FLOAT_EQ(second->getDarkWaveTimer()->getMinDelay(), 30.0f);
	EXPECT_FLOAT_EQ(fight.boss->getTuning().teleportDistance, 10.0f) << "and his load is not the first's";
}

TEST(BossOtherSaveTest, ABadRecordIsLoggedAndLeavesTheBossAsItWas)
{
	BossOtherFight fight;
	ASSERT_NE(fight.boss, nullptr);
	// A record that is no object is dropped as a whole: he does not even start walking, and his
	// state stays None.
	loadState(fight.boss, Json::Value("junk"));
	EXPECT_TRUE(logHas("BossOther BossOther: saved state is not an object"));
	EXPECT_EQ(fight.boss->getState(), bos::None);

	Json::Value odd;
	// An object with a bad phase is treated differently: phase 0 and its distances stay, but the
	// load goes on and he walks.
	odd["_phase"] = 7;
	odd["_currentSkin"] = "Simple";
	loadState(fight.boss, odd);
	EXPECT_TRUE(logHas("saved phase 7 is not 0, 1 or 2"));
	EXPECT_EQ(fight.boss->getPhase(), 0);
	EXPECT_EQ(fight.boss->getState(), bos::WalkNormal);
	EXPECT_FLOAT_EQ(fight.boss->getTuning().teleportDistance, 18.0f);
}
