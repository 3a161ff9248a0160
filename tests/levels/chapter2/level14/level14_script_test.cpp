/*
 * Checks the scripted logic of one level by building the level from its scene and state files and
 * then driving it by hand. Instead of playing the hero through, a test looks up named objects,
 * calls their callbacks or the logic's own methods, advances the game through the fixture's frame
 * stepper and reads back states, counters and log lines. Most waits are set just before or just
 * after a scripted moment, so the timing itself is under test. Tests that look at achievements
 * start the fake store before they build the level.
 */
#include "support/ScriptedLevelFixture.h"

#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "bosses/larva/BossLarva.h"
#include "creatures/dog/Dog.h"
#include "creatures/dog/DogHandler.h"
#include "creatures/headless/Headless.h"
#include "level/controls/DefaultControllerListener.h"
#include "levels/chapter2/level14/Level14Logic.h"
#include "objects/cowardly/Church.h"
#include "objects/damagers/Shocker.h"
#include "objects/doors/KageDoor.h"
#include "objects/explosives/Dynamite2.h"
#include "engine/nodes/Node.h"
#include "player/Player.h"
#include "player/PlayerStateTypeId.h"
#include "objects/lights/LightWall.h"
#include "objects/mechanisms/PlayerPlatform.h"
#include "objects/pits/PitBridge.h"
#include "objects/setpieces/Painter.h"
#include "objects/setpieces/SpineLift.h"
#include "objects/switches/ButtonCatcher.h"
#include "objects/switches/Lever.h"
#include "objects/switches/PrismaticButton.h"
#include "objects/triggers/EventBody.h"
#include "platform/steam/SteamInputLocal.h"
#include "support/FakeStoreClient.h"
#include "content/statistics/GameStatistics.h"
#include "app/state/ObjectState.h"

#include <box2d/box2d.h>

#include <algorithm>

using namespace scriptedlevel;

namespace level14script
{
class Level14Script : public ScriptedLevelFixture<Level14Logic>
{
protected:
	Level14Script() : ScriptedLevelFixture(13, "level14.xml", "lvl14.json") {}

	// The base teardown runs first, while the singletons still exist; they are destroyed
	// afterwards so that karma and store state do not leak into the next test. One test also calls
	// this by hand between its rounds, so it has to work several times in one test, each time
	// followed by SetUp.
	void TearDown() override
	{
		ScriptedLevelFixture::TearDown();
		GameStatistics::destroyInstance();
		SteamManager::destroyInstance();
		SteamAchievementsManager::destroyInstance();
		// Puts the local input back as the current one, whichever input was current when the test
		// ended.
		steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
	}

	// Enters both of the level's achievements as not yet unlocked before the manager is
	// initialised, then runs one update with no time passing.
	void startStore()
	{
		for (const char* id : {"LVL14_KILL_ZOMBIE", "LVL14_NOT_KILL_ZOMBIE"})
			_store.achievements[id] = false;
		SteamManager::getInstance()->init();
		SteamManager::getInstance()->update(0.0f);
	}

	// Counts the calls made to the store rather than reading the unlocked flag, so an achievement
	// granted twice gives 2 and fails a check for 1.
	int unlocked(const std::string& id) const
	{
		return static_cast<int>(std::count(_store.setAchievementCalls.begin(), _store.setAchievementCalls.end(), id));
	}

	// A member outlives TearDown, so the fake store still exists while the managers are being
	// destroyed there.
	FakeStoreClient _store;
};

TEST_F(Level14Script, TheLevelLoadsCleanlyAndTheMusicSettlesQuietInHalfASecond)
{
	Level14Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	// Comparing with an empty list, rather than asking for emptiness, makes a failure print the
	// offending lines.
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(started("LEVEL_13_MUSIC"), 1) << "level 13's music";
	ASSERT_EQ(logic->getCageDogHandlers().size(), 3u);
	for (DogHandler* handler : logic->getCageDogHandlers())
		EXPECT_EQ(handler->getBehaviourState(), 0) << "idle in the cage";
	auto* island = find<PlayerPlatform>("IslandBridge");
	ASSERT_NE(island, nullptr);
	EXPECT_EQ(island->getState(), 1) << "sent toward its end at every start";
	_frames.stepSeconds(0.55f);
	EXPECT_FLOAT_EQ(logic->getMusicValue(), 0.0f);
	auto* trigger = find<EventBody>("MusicEvent");
	ASSERT_NE(trigger, nullptr);
	trigger->enterHook();
	// The second entry must leave the configuration at 1.
	trigger->enterHook();
	EXPECT_EQ(logic->getMusicConfig(), 1);
	// Halfway through the four-second rise the value is 2.0 / 4 = 0.5; the tolerance of 0.02
	// allows for about 0.08 s of frame rounding.
	_frames.stepSeconds(2.0f);
	EXPECT_NEAR(logic->getMusicValue(), 0.5f, 0.02f) << "four seconds up, linear";
	// The total is now 4.05 s, just past the end of the rise, so the value must have stopped at
	// exactly 1.
	_frames.stepSeconds(2.05f);
	EXPECT_FLOAT_EQ(logic->getMusicValue(), 1.0f);
}

TEST_F(Level14Script, TheCagedDogsBarkOneByOneAfterTheOpeningAndHuntOneByOneOnceTheDoorIsDown)
{
	Level14Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	std::vector<Dog*> dogs;
	std::vector<int> before;
	for (const char* name : {"CageDog1", "CageDog2", "CageDog3"})
	{
		dogs.push_back(find<Dog>(name));
		ASSERT_NE(dogs.back(), nullptr);
		// The state before the opening is kept for each dog, since the test only asks whether a
		// dog has left it, not which state it went to.
		before.push_back(dogs.back()->getStateId());
	}
	auto changed = [&](size_t i) { return dogs[i]->getStateId() != before[i]; };
	// The opening's last step: the dogs start barking 1.0, 1.5 and 2.0 s later.
	logic->afterAct2Props();
	EXPECT_EQ(logic->getDogActCount(), 3u);
	// The checks fall at 0.95, 1.05, 1.55 and 2.10 s, on either side of the three starts, so a dog
	// that barks early fails as surely as one that barks late.
	_frames.stepSeconds(0.95f);
	EXPECT_FALSE(changed(0));
	_frames.stepSeconds(0.1f);
	EXPECT_TRUE(changed(0));
	EXPECT_FALSE(changed(1));
	_frames.stepSeconds(0.5f);
	EXPECT_TRUE(changed(1));
	EXPECT_FALSE(changed(2));
	_frames.stepSeconds(0.55f);
	EXPECT_TRUE(changed(2));
	EXPECT_EQ(logic->getDogActCount(), 0u) << "finished sequences are forgotten";

	logic->onKageDoorLowered();
	EXPECT_FALSE(logic->doCageDogsBark());
	const auto& handlers = logic->getCageDogHandlers();
	// Let loose, a dog's own mind takes over at once: it is no longer idle.
	_frames.stepSeconds(0.55f);
	// The checks at 0.55, 1.05 and 1.55 s after the door each find one more dog loose and, until
	// the last, the next one still idle.
	EXPECT_NE(handlers[0]->getBehaviourState(), 0);
	EXPECT_EQ(handlers[1]->getBehaviourState(), 0);
	_frames.stepSeconds(0.5f);
	EXPECT_NE(handlers[1]->getBehaviourState(), 0);
	EXPECT_EQ(handlers[2]->getBehaviourState(), 0);
	_frames.stepSeconds(0.5f);
	EXPECT_NE(handlers[2]->getBehaviourState(), 0);
}

TEST_F(Level14Script, AReloadCancelsTheWaitingDogSequencesBeforeDecidingWhetherTheyBarkAgain)
{
	Level14Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	// Queues the three release sequences that the load below has to cancel.
	logic->onKageDoorLowered();
	ASSERT_EQ(logic->getDogActCount(), 3u);
	Json::Value saved(Json::objectValue);
	saved["_larvaDiveDown"] = false;
	saved["_doCageDogsBark"] = false;
	saved["MusicConfig"] = 1;
	ObjectState state(saved, &logic->getStateKey());
	EXPECT_TRUE(logic->load(&state));
	EXPECT_EQ(logic->getDogActCount(), 0u) << "no bark sequence for dogs that are out";
	// Two seconds is longer than the last release needs, so a sequence that survived the load
	// would show as a dog no longer idle.
	_frames.stepSeconds(2.0f);
	for (DogHandler* handler : logic->getCageDogHandlers())
		EXPECT_EQ(handler->getBehaviourState(), 0) << "the cancelled release lets no dog loose";
	// This makes 4.1 s since the load, enough for the whole four-second rise of the saved music.
	_frames.stepSeconds(2.1f);
	EXPECT_FLOAT_EQ(logic->getMusicValue(), 1.0f) << "the saved music came back";

	saved["_doCageDogsBark"] = true;
	ObjectState caged(saved, &logic->getStateKey());
	logic->load(&caged);
	EXPECT_EQ(logic->getDogActCount(), 3u) << "still caged: they bark again";
	// Without the cancelling, the second load would add three sequences to the three waiting and
	// the count would be 6.
	logic->load(&caged);
	EXPECT_EQ(logic->getDogActCount(), 3u) << "the earlier bark sequences were cancelled first";
}

TEST_F(Level14Script, KillingTheZombieFirstGrantsTheKillOnceWithKarmaAndShutsOutSparing)
{
	startStore();
	GameStatistics::getInstance()->reset();
	Level14Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* zombie = find<Headless>("ImportantHeadless");
	ASSERT_NE(zombie, nullptr);
	ASSERT_TRUE(zombie->onDeath);
	const int karma = GameStatistics::getInstance()->getKarma();
	// Calling the callback directly stands in for a fight; the second call shows that a repeated
	// death adds neither an achievement nor karma.
	zombie->onDeath();
	zombie->onDeath();
	EXPECT_EQ(unlocked("LVL14_KILL_ZOMBIE"), 1);
	EXPECT_EQ(GameStatistics::getInstance()->getKarma(), karma + 1) << "the tag counts once";
	logic->applyZombieRuleAtFinish();
	EXPECT_EQ(unlocked("LVL14_NOT_KILL_ZOMBIE"), 0) << "the kill shuts out sparing";
}

TEST_F(Level14Script, SparingTheZombieGrantsNotKillAndALaterKillGrantsNothing)
{
	startStore();
	GameStatistics::getInstance()->reset();
	Level14Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	// The finish rule runs while the zombie is alive, which settles the outcome before the death
	// below.
	logic->applyZombieRuleAtFinish();
	EXPECT_EQ(unlocked("LVL14_NOT_KILL_ZOMBIE"), 1);
	// Read after the sparing, so that only a change made by the later death would show.
	const int karma = GameStatistics::getInstance()->getKarma();
	find<Headless>("ImportantHeadless")->onDeath();
	EXPECT_EQ(unlocked("LVL14_KILL_ZOMBIE"), 0);
	EXPECT_EQ(GameStatistics::getInstance()->getKarma(), karma) << "no karma either";
}

TEST_F(Level14Script, TheLarvaShowsItsDiveOnlyOnceAndIsSaved)
{
	Level14Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* trigger = find<EventBody>("LarvaDiveDown");
	auto* larva = find<BossLarva>("Larva");
	ASSERT_TRUE(trigger && larva && trigger->enterHook);
	trigger->enterHook();
	EXPECT_TRUE(logic->isLarvaDivedDown());
	ASSERT_TRUE(larva->onDiveDownComplete);
	larva->onDiveDownComplete();
	// Cleared so that the second touch can be judged: if the trigger started another dive, it
	// would set this callback again.
	larva->onDiveDownComplete = nullptr;
	trigger->enterHook();
	EXPECT_FALSE(larva->onDiveDownComplete) << "the second touch does nothing";
	std::unique_ptr<ObjectState> state(logic->save());
	EXPECT_TRUE(state->getState()["_larvaDiveDown"].asBool());
	EXPECT_TRUE(trigger->isActive()) << "the trigger itself stays armed";
}

TEST_F(Level14Script, ThePainterStartsBlueAndOnlyGreenOpensTheLeftWall)
{
	Level14Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* painter = find<Painter>("Painter");
	auto* button = find<ButtonCatcher>("ButtonPainter");
	auto* wall = find<LightWall>("LeftLightWall");
	ASSERT_TRUE(painter && button && wall);
	EXPECT_EQ(painter->getPainterState(), 0);
	// The painter's states after each press in turn, starting from 0; the wall may be passable
	// only at the last, 2.
	const int expected[] = {6, 4, 2};
	for (int colour : expected)
	{
		button->setOn();
		button->onPlayerAction();
		_frames.stepSeconds(3.0f);
		// An assertion, because each press goes on from the state before and a wrong one would
		// make the later rounds meaningless.
		ASSERT_EQ(painter->getPainterState(), colour);
		EXPECT_EQ(wall->isPassable(), colour == 2) << colour;
	}
}

TEST_F(Level14Script, TheShockLeverRefusesDuringAShockAndTheBridgeFollowsItsButton)
{
	Level14Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* shocker = find<Shocker>("Shocker");
	auto* lever = find<Lever>("ShockLever");
	ASSERT_TRUE(shocker && lever);
	EXPECT_EQ(lever->getState(), 3);
	EXPECT_TRUE(logic->canUseShockLever());
	shocker->turnOn();
	EXPECT_FALSE(logic->canUseShockLever()) << "no lever during a shock";

	auto* bridge = find<PitBridge>("PitBridge");
	ASSERT_NE(bridge, nullptr);
	logic->onBridgeButtonPressed();
	EXPECT_EQ(bridge->getState(), 0);
	// Counted after the first press, so that only a sound started by the repeated press would
	// raise it.
	const int screeches = started("SLOW_GATES_SCREECH");
	logic->onBridgeButtonPressed();
	EXPECT_EQ(started("SLOW_GATES_SCREECH"), screeches) << "the same way again does not restart it";
	logic->onBridgeButtonReleased();
	EXPECT_EQ(bridge->getState(), 2);
}

TEST_F(Level14Script, TheDynamiteKnocksOverOnlyALivingHeroWithinItsReachButAlwaysShakesTheCamera)
{
	Level14Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(6.0f);
	auto* dynamite = find<Dynamite2>("Dynamite");
	ASSERT_TRUE(dynamite && dynamite->onExploded);
	b2Body* blast = dynamite->getBodyInfo("ExplosionBody").first;
	b2Body* hero = logic->getPlayer()->getMainBody();
	ASSERT_TRUE(blast && hero);
	// Far away, on the other side of the planet.
	hero->SetTransform(-blast->GetPosition(), hero->GetAngle() + b2_pi);
	_frames.step();
	// Read after the move and one frame, so a state change caused by the move itself is not put
	// down to the blast.
	const PlayerStateTypeId before = logic->getPlayer()->getStateType();
	dynamite->onExploded();
	_frames.step();
	EXPECT_EQ(logic->getPlayer()->getStateType(), before) << "out of reach";
	EXPECT_GT(logic->getCameraNode()->getNumberOfRunningActions(), 0);
	_frames.stepSeconds(0.45f);
	EXPECT_EQ(logic->getCameraNode()->getNumberOfRunningActions(), 0) << "the shake lasts 0.4 s";

	// Positions are measured from the planet's centre, so this puts the hero 5% further out along
	// the same line: a blast 20 units from the centre would have him at 21, one unit above it. He
	// takes the blast's angle as well.
	hero->SetTransform(blast->GetPosition() + 0.05f * blast->GetPosition(), blast->GetAngle());
	_frames.step();
	dynamite->onExploded();
	_frames.step();
	const PlayerStateTypeId knocked = logic->getPlayer()->getStateType();
	EXPECT_TRUE(knocked == PlayerStateTypeId::FallingBackward || knocked == PlayerStateTypeId::FallingForward);
}

TEST_F(Level14Script, TheChurchTakesTheControlsRingsAndTheLiftOpensLevel15)
{
	startStore();
	Level14Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.0f);
	auto* church = find<Church>("Church");
	auto* lift = find<SpineLift>("SpineLift");
	ASSERT_TRUE(church && lift);
	church->setWait();
	church->performAction();
	_frames.step(2);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	EXPECT_TRUE(church->isRinging());
	// The test never calls the finish rule itself here; using the church is what applies it.
	EXPECT_EQ(unlocked("LVL14_NOT_KILL_ZOMBIE"), 1) << "the zombie was spared";
	// Called directly in place of the hero taking hold of the lift; the six seconds that follow
	// leave time for the level to be completed.
	lift->grabCallback();
	_frames.stepSeconds(6.0f);
	EXPECT_TRUE(_row->getLevelInfo()->isCompleted());
	LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(next->getLevelInfo()->getName(), "level15");
	EXPECT_TRUE(next->getLevelInfo()->isOpened());
}

TEST_F(Level14Script, MissingNamedObjectsSkipTheirStepsWithOneLineEach)
{
	for (const char* name : {"KageDoor", "ImportantHeadless", "Larva", "Shocker", "CageDog2"})
	{
		SCOPED_TRACE(name);
		// Each name gets a fresh fixture. The framework's own SetUp before the loop and TearDown
		// after it complete the pairs.
		TearDown();
		SetUp();
		// The quotes are part of the replaced text, so only the whole name matches: renaming
		// "Larva" leaves "LarvaDiveDown" alone.
		const std::string path = sceneRenaming(std::string("\"") + name + "\"", std::string("\"Gone") + name + "\"");
		Level14Logic* logic = build(path);
		ASSERT_NE(logic, nullptr);
		EXPECT_NE(logSinceBuild().find(name), std::string::npos);
		// These calls have no expectations of their own: the logic has to get through every step,
		// and the two seconds of waiting sequences, with the object gone.
		logic->afterAct2Props();
		logic->onKageDoorLowered();
		logic->onLarvaDiveDownBody();
		logic->applyZombieRuleAtFinish();
		_frames.stepSeconds(2.0f);
	}
}

TEST_F(Level14Script, AContinueKeepsTheLarvaGoneAndTheDogsOutWithoutBarking)
{
	Level14Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.0f);
	find<EventBody>("LarvaDiveDown")->enterHook();
	logic->onKageDoorLowered();
	// Lets all three releases run out before the save, the last being due within 1.55 s.
	_frames.stepSeconds(2.0f);
	logic->getStateStorage()->save();
	// The second build reads what was saved, so the writing has to be finished first.
	logic->getStateStorage()->waitForWrites();

	_frames.runScene();
	_frames.step(2);
	EntityManager::destroyInstance();
	// From here on only the new logic is used, and what it knows of the larva and the dogs must
	// come from the save.
	Level14Logic* again = build();
	ASSERT_NE(again, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_TRUE(again->isLarvaDivedDown()) << "the larva does not dive again";
	EXPECT_FALSE(again->doCageDogsBark());
	EXPECT_EQ(again->getDogActCount(), 0u);
	// The music trigger was not called in the first run, so the configuration is still 0 after the
	// continue.
	EXPECT_EQ(again->getMusicConfig(), 0);
}
} // namespace level14script
