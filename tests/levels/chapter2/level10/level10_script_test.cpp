/*
 * Checks the scripted events of level 10 by calling its objects directly and stepping the frame
 * clock, with no recorded keys. Each test calls build() before it looks up level objects, then
 * alternates an action (a blow, a lever, a callback) with a wait, and reads the resulting states
 * from the logic and the scene. The waits carry much of the meaning: many sit just under or just
 * over a time limit, so changing one can turn a test into a different case. Tests that need the
 * intro over first step 9.5 s.
 */
#include "support/ScriptedLevelFixture.h"

#include "app/state/StateFileStorage.h"
#include "level/controls/DefaultControllerListener.h"
#include "levels/chapter2/level10/Level10Logic.h"
#include "levels/tools/EyeLockGates.h"
#include "objects/breakables/BreakableBarrier.h"
#include "objects/cowardly/Church.h"
#include "objects/damagers/CommonDamager.h"
#include "objects/doors/Doors.h"
#include "objects/doors/Gate.h"
#include "objects/receivers/Bell.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "player/damage/PlayerAttackType.h"
#include "objects/setpieces/SpineLift.h"
#include "objects/switches/Lever.h"
#include "world/display/ParticlesBody.h"

using namespace scriptedlevel;

namespace level10scripttest
{
class Level10Script : public ScriptedLevelFixture<Level10Logic>
{
protected:
	Level10Script() : ScriptedLevelFixture(9, "level10.xml", "lvl10.json") {}

	/// A player blow of that attack type on the bell, then the ring played out.
	void strike(Bell* bell, int attackType)
	{
		// The tests below pass 0 and 1 as weak blows and 2 as a strong one.
		PlayerAttackDamageInfo blow(nullptr, attackType, 1);
		blow.damage = 1.0f;
		// A failed ASSERT in a helper returns from the helper alone; the calling test carries on,
		// so a later failure may only be the result of this one.
		ASSERT_EQ(bell->getState(), 1) << "the bell waits for the blow";
		bell->takeDamage(&blow);
		// The ring takes 0.3 s; the next blow has to land within 2.0 s of this one.
		_frames.stepSeconds(1.85f);
	}

	/// Switches the lever on and lets its animation run out.
	void switchOn(const std::string& name)
	{
		auto* lever = find<Lever>(name);
		// Guards the call below, but the calling test still goes on to its next lever.
		ASSERT_NE(lever, nullptr) << name;
		lever->turnOn();
		// Long enough for a wrong order's reset too: the test reads the levers as off (state 3)
		// straight after the last switch.
		_frames.stepSeconds(2.0f);
	}
};

// Mode 0 is the held player and mode 1 the freed one. The two steps bracket the moment: 9.2 s is
// still held, 9.2 + 0.2 = 9.4 s is past it.
TEST_F(Level10Script, TheIntroHoldsThePlayerFor9Point3SecondsThenSaves)
{
	Level10Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	_frames.stepSeconds(9.2f);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	EXPECT_FALSE(logic->getStateStorage()->fileExists());
	_frames.stepSeconds(0.2f);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1);
	// The file is looked for only after pending writes are done, otherwise the check could run
	// ahead of the save.
	logic->getStateStorage()->waitForWrites();
	EXPECT_TRUE(logic->getStateStorage()->fileExists()) << "the end of the intro is saved";
}

TEST_F(Level10Script, TwoWeakBlowsOpenTheExitGateAndStartTheMusicWhichTheChoirZoneRamps)
{
	Level10Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(9.5f);
	logic->onChoirEnter();
	EXPECT_EQ(logic->getMusicMode(), 0) << "the choir zone waits for the music";
	AttackEyeLockGateOpener* opener = logic->getFirstOpener();
	ASSERT_NE(opener, nullptr);
	ASSERT_EQ(opener->getEyeLocks().size(), 2u);
	CommonDamager* grinder = logic->getGateGrinder();
	ASSERT_NE(grinder, nullptr);
	opener->hit(0);
	// 1.9 s stays inside the 2.0 s allowed between blows, so the second hit still pairs with the
	// first.
	_frames.stepSeconds(1.9f);
	EXPECT_TRUE(grinder->isActive()) << "one blow leaves the grinder running";
	opener->hit(1);
	_frames.step();
	EXPECT_EQ(logic->getMusicMode(), 1);
	EXPECT_GE(find<Gate>("GateExit")->getState(), 4) << "opening";
	EXPECT_TRUE(opener->isOpened());
	EXPECT_FALSE(grinder->isActive()) << "the open gate stills its grinder";

	// Entering twice must leave the mode at 2, the same as entering once.
	logic->onChoirEnter();
	logic->onChoirEnter();
	EXPECT_EQ(logic->getMusicMode(), 2);
	// The choir and drums climb gradually, so their values are read after 2.1 s, when both have to
	// be at exactly 1; the exit below gets the same time to bring the choir back to 0.
	_frames.stepSeconds(2.1f);
	EXPECT_FLOAT_EQ(logic->getChoirValue(), 1.0f);
	EXPECT_FLOAT_EQ(logic->getDrumsValue(), 1.0f);
	logic->onChoirExit();
	_frames.stepSeconds(2.1f);
	EXPECT_EQ(logic->getMusicMode(), 1);
	EXPECT_FLOAT_EQ(logic->getChoirValue(), 0.0f);
}

TEST_F(Level10Script, WeakBlowsTooFarApartLeaveTheGateShut)
{
	Level10Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	AttackEyeLockGateOpener* opener = logic->getFirstOpener();
	ASSERT_NE(opener, nullptr);
	opener->hit(0);
	// The counterpart of the 1.9 s gap above: at 2.1 s the first blow has lapsed, and the second
	// one alone opens nothing.
	_frames.stepSeconds(2.1f);
	opener->hit(1);
	_frames.step();
	EXPECT_FALSE(opener->isOpened());
	EXPECT_EQ(logic->getMusicMode(), 0);
}

TEST_F(Level10Script, LeversTwoThreeFourOpenTheDoorAndAWrongOrderResetsThem)
{
	Level10Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* door = find<Doors>("Door");
	ASSERT_NE(door, nullptr);
	// CorpseLever1 is on from the start, so these calls give the order 1, 3, 2, 4. The order is
	// judged once the fourth lever goes on, which is why the door is checked both before and after
	// it.
	switchOn("CorpseLever3");
	switchOn("CorpseLever2");
	EXPECT_EQ(door->getState(), 0);
	switchOn("CorpseLever4");
	EXPECT_EQ(door->getState(), 0) << "1, 3, 2, 4 is wrong";
	for (const char* name : {"CorpseLever1", "CorpseLever2", "CorpseLever3", "CorpseLever4"})
		EXPECT_EQ(find<Lever>(name)->getState(), 3) << name << " turned back off";

	// The reset took the first lever down as well, so this time it has to be switched on by hand
	// before 2, 3 and 4.
	switchOn("CorpseLever1");
	switchOn("CorpseLever2");
	switchOn("CorpseLever3");
	switchOn("CorpseLever4");
	EXPECT_EQ(door->getState(), 1);
}

TEST_F(Level10Script, TheChurchRingsAfterTheGreetingAndTheRideEndsTheLevel5Point1SecondsAfterTheGrab)
{
	Level10Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(9.5f);
	auto* church = find<Church>("Church");
	auto* lift = find<SpineLift>("SpineLift");
	ASSERT_NE(church, nullptr);
	ASSERT_NE(lift, nullptr);
	// Starts the bells first, to show that acting on a ringing church opens no dialog; setWait()
	// then puts it back so that the same action brings the greeting.
	church->ringBells();
	church->performAction();
	_frames.step();
	EXPECT_EQ(currentDialog(logic), "") << "a ringing church does nothing";
	church->setWait();
	church->performAction();
	_frames.step();
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	EXPECT_EQ(currentDialog(logic), "HELLO_WORLD");
	logic->closeDialog();
	// Closing the greeting is what sets the bells ringing, seen within two frames.
	_frames.step(2);
	EXPECT_TRUE(church->isRinging());

	ASSERT_TRUE(lift->grabCallback);
	// Called by hand, so no hero has to reach the lift. The end is due 5.1 s later: not yet at 5.0
	// s, done at 5.2 s.
	lift->grabCallback();
	_frames.stepSeconds(5.0f);
	EXPECT_FALSE(_row->getLevelInfo()->isCompleted());
	_frames.stepSeconds(0.2f);
	EXPECT_TRUE(_row->getLevelInfo()->isCompleted());
	LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(next->getLevelInfo()->getName(), "level11");
	EXPECT_TRUE(next->getLevelInfo()->isOpened());
}

TEST_F(Level10Script, TheChurchGlowsAtTheGreetingAndItsStrokesAndTheRisingLiftRaiseItsDust)
{
	Level10Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(9.5f);
	auto* church = find<Church>("Church");
	ASSERT_NE(church, nullptr);
	ParticlesBody* glow = church->getAura();
	ParticlesBody* strokeDust = church->getParticlesNode();
	ParticlesBody* grit = church->getWeakDust();
	ASSERT_TRUE(glow && strokeDust && grit) << "the scene gives the church its effects";
	EXPECT_FALSE(glow->isActive() || strokeDust->isActive() || grit->isActive()) << "all still before the greeting";
	church->performAction();
	_frames.step();
	EXPECT_TRUE(glow->isActive()) << "the greeting lights the church";
	logic->closeDialog();
	bool dusted = false;
	bool shed = false;
	// Looks at most 360 frames, six seconds at 60 a second, and stops once both effects were seen.
	// Each flag stays set after the first sighting, because the two need not be active on the same
	// frame.
	for (int i = 0; i < 6 * 60 && !(dusted && shed); ++i)
	{
		_frames.step();
		dusted = dusted || strokeDust->isActive();
		shed = shed || grit->isActive();
	}
	EXPECT_TRUE(dusted) << "a stroke of the bells knocks dust up at the church's foot";
	EXPECT_TRUE(shed) << "the lift rising under it shakes grit off the church";
}

TEST_F(Level10Script, TheShovelBurstsTheChainIntoItsCloudBehindIt)
{
	ASSERT_NE(build(), nullptr);
	_frames.stepSeconds(9.5f);
	auto* chain = find<BreakableBarrier>("BarrierChain");
	ASSERT_NE(chain, nullptr);
	ParticlesBody* cloud = chain->findParticlesByBodyAndType(chain->getMainBody(), "BreakableBarrierImage");
	ASSERT_NE(cloud, nullptr) << "found by its part type on the chain's body";
	ASSERT_NE(chain->getMainNode(), nullptr);
	// A lower local z-order among siblings is drawn earlier, hence behind.
	EXPECT_LT(cloud->getLocalZOrder(), chain->getMainNode()->getLocalZOrder()) << "drawn behind the chain";
	_frames.stepSeconds(1.0f);
	EXPECT_FALSE(cloud->isActive()) << "still while the chain hangs";
	PlayerAttackDamageInfo blow(nullptr, PlayerAttackType::ShovelStrong1, 1);
	blow.damage = 1.0f;
	chain->takeDamage(&blow);
	// Read with no frame stepped in between: the blow itself must start the cloud.
	EXPECT_TRUE(cloud->isActive());
}

TEST_F(Level10Script, OpenerKeysCountFromZeroEachTimeTheLevelIsBuilt)
{
	for (int run = 0; run < 2; ++run)
	{
		SCOPED_TRACE(run);
		if (run == 1)
		{
			// Gives the second run a fresh fixture inside one test. The calls stay balanced, since
			// the framework runs its own SetUp before the body and TearDown after it.
			TearDown();
			SetUp();
		}
		Level10Logic* logic = build();
		ASSERT_NE(logic, nullptr);
		// The state is restored by this key, so a counter running on from the first build would
		// leave the saved opener unfound.
		EXPECT_EQ(logic->getFirstOpener()->getStateKey(), "HandlerEyeLockGateOpener0");
	}
}

TEST_F(Level10Script, StrikingTheBellsOpensTheirGatesButTheBrokenFourthBellHearsNothing)
{
	Level10Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* bell = find<Bell>("Bell");
	auto* fourth = find<Bell>("FourthBell");
	auto* second = find<Bell>("SecondBell");
	ASSERT_TRUE(bell && fourth && second);
	strike(bell, 2);
	EXPECT_EQ(logic->getFirstOpener()->getHitCount(), 0u) << "a strong blow does not count on the first bell";
	strike(bell, 0);
	strike(bell, 1);
	EXPECT_TRUE(logic->getFirstOpener()->isOpened());
	EXPECT_EQ(logic->getMusicMode(), 1);

	// This pair wants one weak and one strong blow, unlike the first bell, which ignored the
	// strong one.
	strike(second, 0);
	strike(second, 2);
	EXPECT_GE(find<Gate>("SecondGate")->getState(), 4) << "a weak and a strong blow open the pair";

	// Built here rather than through strike(), which insists on a bell in state 1, waiting for a
	// blow.
	PlayerAttackDamageInfo blow(nullptr, 0, 1);
	blow.damage = 1.0f;
	fourth->takeDamage(&blow);
	_frames.stepSeconds(1.0f);
	EXPECT_EQ(find<Gate>("FourthGate")->getState(), 0) << "broken until the bell item mends it";
}

TEST_F(Level10Script, ASecondBuildInOneRunRestoresTheOpenedGateAndItsOpener)
{
	Level10Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(9.5f);
	// Both hits land with no time between them, well inside the window; the 2.5 s after them let
	// the gate open before the save.
	logic->getFirstOpener()->hit(0);
	logic->getFirstOpener()->hit(1);
	_frames.stepSeconds(2.5f);
	ASSERT_TRUE(logic->getFirstOpener()->isOpened());
	logic->getStateStorage()->save();
	// The second build reads this file, so the write has to be finished first.
	logic->getStateStorage()->waitForWrites();

	// The level again in the same run, from its state file.
	_frames.runScene();
	_frames.step(2);
	// The entity manager is shared across builds in the process and is dropped between them; from
	// here on the test uses `again`, not `logic`.
	EntityManager::destroyInstance();
	Level10Logic* again = build();
	ASSERT_NE(again, nullptr);
	// The set-up closes the gates after the first load; the checkpoint reload reaches the gates
	// and the openers, which were registered after that load.
	again->loadCheckpoint();
	_frames.stepSeconds(2.0f);
	EXPECT_TRUE(again->getFirstOpener()->isOpened()) << "restored under the same key";
	EXPECT_GE(find<Gate>("GateExit")->getState(), 4);
	ASSERT_NE(again->getGateGrinder(), nullptr);
	EXPECT_FALSE(again->getGateGrinder()->isActive()) << "the grinder stays still";
}
} // namespace level10scripttest
