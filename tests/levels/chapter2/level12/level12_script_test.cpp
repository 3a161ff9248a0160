#include "support/ScriptedLevelFixture.h"
#include "levels/SawSwingWatch.h"

#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "bosses/otherbro/OtherBro.h"
#include "creatures/dog/Dog.h"
#include "creatures/dog/DogSimpleDeathStateController.h"
#include "creatures/headless/Headless.h"
#include "creatures/headlessfast/HeadlessFast.h"
#include "level/controls/DefaultControllerListener.h"
#include "levels/chapter2/level12/Level12Logic.h"
#include "objects/cowardly/Church.h"
#include "objects/damagers/Trap.h"
#include "objects/damagers/TrapRope.h"
#include "objects/doors/Gate.h"
#include "objects/receivers/Candle.h"
#include "objects/saws/SawMotors.h"
#include "objects/saws/SawPlatform.h"
#include "objects/setpieces/SpineLift.h"
#include "objects/switches/PrismaticButton.h"
#include "objects/triggers/CheckPoint.h"
#include "objects/triggers/EventBody.h"
#include "platform/steam/SteamInputLocal.h"
#include "player/Player.h"
#include "player/states/StandingStateController.h"
#include "player/states/deaths/SimpleDeathStateController.h"
#include "support/FakeStoreClient.h"
#include "content/statistics/GameStatistics.h"
#include "app/state/ObjectState.h"
#include "world/contacts/ContactFixtures.h"
#include "world/properties/FixtureProperties.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_prismatic_joint.h>
#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace level12test
{
using scriptedlevel::ScriptedLevelFixture;

class Level12Script : public ScriptedLevelFixture<Level12Logic>
{
protected:
	Level12Script() : ScriptedLevelFixture(11, "level12.xml", "lvl12.json") {}

	/// Built, with the opening crash played out and the controls back.
	Level12Logic* buildPastOpening()
	{
		Level12Logic* logic = build();
		if (logic)
			_frames.stepSeconds(3.6f);
		return logic;
	}

	/// Steps until done() holds (true) or the frames run out (false).
	bool stepUntil(const std::function<bool()>& done, int frames)
	{
		for (int i = 0; i < frames && !done(); ++i)
			_frames.step();
		return done();
	}

	void enter(const std::string& zone)
	{
		auto* body = find<EventBody>(zone);
		ASSERT_NE(body, nullptr) << zone;
		ASSERT_TRUE(body->enterHook) << zone;
		if (body->isActive())
			body->enterHook();
	}

	void killFirstMonsters()
	{
		find<Dog>("FirstDog")->setState(new DogSimpleDeathStateController());
		find<Headless>("Headless1")->setSimpleDeathState();
		_frames.step(2);
	}

	void killWayMonsters()
	{
		for (const char* name : {"FirstDog", "Dog1", "Dog2"})
			find<Dog>(name)->setState(new DogSimpleDeathStateController());
		for (const char* name : {"Headless1", "Headless2", "Headless3"})
			find<Headless>(name)->setSimpleDeathState();
		find<HeadlessFast>("HeadlessFast1")->setSimpleDeathState();
		_frames.step(2);
	}

	/// Stands the player on the planet at the angle (degrees), lift metres above the ground.
	void placePlayer(float polar, float lift)
	{
		const float angle = polar * 3.14159265f / 180.0f;
		const float r = 20.0f + lift + 0.85f;
		Player* player = find<Player>("Player");
		player->getMainBody()->SetTransform(b2Vec2(r * std::cos(angle), r * std::sin(angle)), angle - 1.5707963f);
		player->getMainBody()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	}

	static float polarOf(const b2Body* body)
	{
		return std::atan2(body->GetPosition().y, body->GetPosition().x) * 57.29578f;
	}

	static std::unique_ptr<ObjectState> musicState(const Json::Value& value)
	{
		static const std::string key = "Level";
		return std::make_unique<ObjectState>(value, &key);
	}
};

/// The store as the game sees it, for the achievements of the two ways.
struct Level12Store
{
	FakeStoreClient client;
	Level12Store()
	{
		SteamManager::getInstance()->init();
		SteamManager::getInstance()->update(0.0f);
	}
	~Level12Store()
	{
		SteamManager::destroyInstance();
		SteamAchievementsManager::destroyInstance();
		steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
	}
	bool unlocked(const std::string& name) const
	{
		const auto& calls = client.setAchievementCalls;
		return std::find(calls.begin(), calls.end(), name) != calls.end();
	}
};
} // namespace level12test

using namespace level12test;

TEST_F(Level12Script, TheLevelLoadsCleanSilentWithTheOtherHiddenAndTheGateShut)
{
	Level12Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(logic->getMusicConfig(), 0);
	EXPECT_EQ(started("LEVEL_12_MUSIC"), 0) << "silent before the cave";
	EXPECT_FALSE(find<OtherBro>("Other")->isActive());
	EXPECT_LE(find<Gate>("GateExit")->getState(), 1) << "closed or closing";
	EXPECT_FALSE(logic->isContinued());
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0) << "the opening holds the hero";
	_frames.stepSeconds(3.6f);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1);
	logic->getStateStorage()->waitForWrites();
	EXPECT_TRUE(logic->getStateStorage()->fileExists()) << "the end of the opening is saved";
}

// The music configurations: each zone's mix after its ramps ran out (fade-ins take 3 s).
TEST_F(Level12Script, TheZonesMixTheMusicConfigurationsZeroToFour)
{
	Level12Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	const struct
	{
		const char* zone;
		int config;
		float drums, choir, db;
	} rows[] = {
	    {"EnterCaveEvent1", 1, 0.0f, 0.0f, 0.0f},        {"EnterMonstersZoneEvent", 2, 1.0f, 0.0f, 0.0f},
	    {"EnterTrapZoneEvent", 3, 0.0f, 0.0f, 1.0f},     {"ExitCaveEvent1", 4, 0.0f, 1.0f, 0.0f},
	    {"EnterCaveEvent2", 2, 1.0f, 0.0f, 0.0f},        {"ExitCaveEvent1", 4, 0.0f, 1.0f, 0.0f},
	};
	for (const auto& row : rows)
	{
		SCOPED_TRACE(row.zone);
		enter(row.zone);
		EXPECT_EQ(logic->getMusicConfig(), row.config);
		_frames.stepSeconds(3.1f);
		EXPECT_NEAR(logic->getDrumsValue(), row.drums, 1e-4f);
		EXPECT_NEAR(logic->getChoirValue(), row.choir, 1e-4f);
		EXPECT_NEAR(logic->getDbValue(), row.db, 1e-4f);
	}
	EXPECT_EQ(started("LEVEL_12_MUSIC"), 1) << "the cave's entry starts the music once";
	for (const char* once : {"EnterCaveEvent1", "EnterMonstersZoneEvent", "EnterTrapZoneEvent"})
		EXPECT_FALSE(find<EventBody>(once)->isActive()) << once << " fires once";
	EXPECT_TRUE(find<EventBody>("EnterCaveEvent2")->isActive());
	EXPECT_TRUE(find<EventBody>("ExitCaveEvent1")->isActive());

	// A fade-out runs 1 s from the value it had; entering the monsters' zone again at 2 changes nothing.
	enter("EnterCaveEvent2");
	_frames.stepSeconds(3.1f);
	enter("EnterCaveEvent2");
	_frames.stepSeconds(0.5f);
	EXPECT_NEAR(logic->getDrumsValue(), 1.0f, 1e-4f) << "already at 2: no ramp restarted";
	enter("ExitCaveEvent1");
	_frames.stepSeconds(0.5f);
	EXPECT_NEAR(logic->getDrumsValue(), 0.5f, 0.03f);
	EXPECT_NEAR(logic->getChoirValue(), 0.5f / 3.0f, 0.03f);
	// Configuration 0 stops the music and zeroes every ramp at once.
	logic->applyMusicConfig(0);
	_frames.step();
	EXPECT_EQ(logic->getDrumsValue(), 0.0f);
	EXPECT_EQ(logic->getChoirValue(), 0.0f);
	EXPECT_GE(_sounds->count(RecordingSoundEngine::Call::Stopped, "LEVEL_12_MUSIC"), 1);
}

TEST_F(Level12Script, WithTheFirstMonstersDeadTheMonstersZoneFadesTheDrumsOut)
{
	Level12Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	enter("EnterCaveEvent1");
	EXPECT_FALSE(logic->areFirstMonstersDead());
	enter("EnterMonstersZoneEvent");
	_frames.stepSeconds(3.1f);
	ASSERT_NEAR(logic->getDrumsValue(), 1.0f, 1e-4f);
	killFirstMonsters();
	EXPECT_TRUE(logic->areFirstMonstersDead());
	// Re-applied at every step, the 1 s fade restarts from where it is: the drums die away.
	_frames.stepSeconds(1.0f);
	EXPECT_LT(logic->getDrumsValue(), 0.5f);
	_frames.stepSeconds(4.0f);
	EXPECT_LT(logic->getDrumsValue(), 0.01f);
	EXPECT_EQ(logic->getMusicConfig(), 2);
}

// A load during play applies 0–4; 5 is kept but never applied; no key means 1.
TEST_F(Level12Script, ALoadDuringPlayAppliesTheSavedMix)
{
	Level12Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	Json::Value saved(Json::objectValue);
	saved["MusicConfig"] = 3;
	EXPECT_TRUE(logic->load(musicState(saved).get()));
	_frames.stepSeconds(3.1f);
	EXPECT_EQ(logic->getMusicConfig(), 3);
	EXPECT_NEAR(logic->getDbValue(), 1.0f, 1e-4f);
	EXPECT_EQ(started("LEVEL_12_MUSIC"), 0) << "a load does not start the music";

	saved["MusicConfig"] = 5;
	EXPECT_TRUE(logic->load(musicState(saved).get()));
	_frames.stepSeconds(1.1f);
	EXPECT_EQ(logic->getMusicConfig(), 5);
	EXPECT_NEAR(logic->getDbValue(), 1.0f, 1e-4f) << "5 is not a configuration";
	std::unique_ptr<ObjectState> written(logic->save());
	EXPECT_EQ(written->getState()["MusicConfig"].asInt(), 5);

	EXPECT_TRUE(logic->load(musicState(Json::Value(Json::objectValue)).get()));
	EXPECT_EQ(logic->getMusicConfig(), 1);
}

// A continue reads the state file before the set-up made the music: the set-up applies what was
// read and, inside the cave, starts the music again (the cave's entry zone stays spent); the
// opening's crash out of the bones plays as at every start.
TEST_F(Level12Script, AContinueInsideTheCaveComesBackWithItsMixAndMusic)
{
	// The zone entered last before the save, and the parameter its mix raises.
	const struct
	{
		const char* zone;
		int config;
		float (Level12Logic::*raised)() const;
	} rows[] = {
	    {"EnterTrapZoneEvent", 3, &Level12Logic::getDbValue},
	    {"EnterMonstersZoneEvent", 2, &Level12Logic::getDrumsValue},
	};
	for (const auto& row : rows)
	{
		SCOPED_TRACE(row.zone);
		TearDown();
		SetUp();
		Level12Logic* logic = buildPastOpening();
		ASSERT_NE(logic, nullptr);
		enter("EnterCaveEvent1");
		enter(row.zone);
		_frames.step();
		logic->getStateStorage()->save();
		logic->getStateStorage()->waitForWrites();

		_frames.runScene();
		_frames.step(2);
		EntityManager::destroyInstance();
		const int startsBefore = started("LEVEL_12_MUSIC");
		Level12Logic* again = build();
		ASSERT_NE(again, nullptr);
		EXPECT_EQ(again->getMusicConfig(), row.config);
		EXPECT_EQ(started("LEVEL_12_MUSIC"), startsBefore + 1);
		EXPECT_FALSE(find<EventBody>("EnterCaveEvent1")->isActive());
		EXPECT_TRUE(again->isContinued());
		EXPECT_EQ(again->getDefaultControllerListener()->mode, 0) << "the crash out of the bones plays again";
		_frames.stepSeconds(3.1f);
		EXPECT_NEAR((again->*row.raised)(), 1.0f, 1e-4f);
		_frames.stepSeconds(0.5f);
		EXPECT_EQ(again->getDefaultControllerListener()->mode, 1) << "and hands the controls back";
	}
}

TEST_F(Level12Script, TheOtherBreaksTheBridgeOnlyWithAWaveBeyondOneAndAHalfAndTheFallDoesNotKill)
{
	Level12Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	auto* other = find<OtherBro>("Other");
	Player* player = find<Player>("Player");
	std::vector<Candle*> candles;
	std::vector<int> before;
	for (WorldObject* object : _world->getWorldContent()->findObjectsByName("Candle"))
		if (auto* candle = dynamic_cast<Candle*>(object))
		{
			candles.push_back(candle);
			before.push_back(candle->getState());
		}
	ASSERT_EQ(candles.size(), 4u);

	placePlayer(81.0f, 4.25f);
	ASSERT_TRUE(stepUntil([&] { return !find<EventBody>("OtherEventBody")->isActive(); }, 60));
	_frames.stepSeconds(0.15f);
	EXPECT_TRUE(other->isActive());
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	_frames.stepSeconds(1.3f);
	EXPECT_FALSE(logic->isBridgeBroken()) << "no dark wave yet, though the hero stands on the bridge";
	ASSERT_TRUE(stepUntil([&] { return logic->isBridgeBroken(); }, 180));
	EXPECT_EQ(other->getStateId(), 3);
	EXPECT_GT(other->getDarkWaveDistance(), 1.5f);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);

	ASSERT_TRUE(stepUntil([&] { return logic->hasPlayerLandedInGrass(); }, 300));
	EXPECT_FALSE(player->isDead());
	EXPECT_EQ(started("PLAYER_LANDING_GRASS_HARD"), 1);
	const std::vector<WorldObject*> inRange = _world->getWorldContent()->findObjectsByTypeInIdRange(9, 11, "Candle");
	ASSERT_EQ(inRange.size(), 3u);
	for (size_t i = 0; i < candles.size(); ++i)
	{
		const bool putOut = std::find(inRange.begin(), inRange.end(), candles[i]) != inRange.end();
		EXPECT_EQ(candles[i]->getState() != before[i], putOut) << "candle " << i;
	}
	_frames.stepSeconds(1.9f);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	EXPECT_FALSE(player->isDead());
	_frames.stepSeconds(0.2f);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1);
	EXPECT_TRUE(player->hardLandingKills) << "fall damage is back after the landing";

	// The spent zone does nothing again.
	find<EventBody>("OtherEventBody")->enterHook();
	_frames.stepSeconds(0.2f);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1);
}

TEST_F(Level12Script, TheCeilingTrapFallsOnceAndItsWeightHoldsTheExitGateOpen)
{
	Level12Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	auto* trap = find<Trap>("Trap");
	ASSERT_NE(trap->getJointByName<b2Joint>("jointChainTrap1"), nullptr);
	enter("TrapEventBody");
	_frames.step(3);
	EXPECT_NE(trap->getJointByName<b2Joint>("jointChainTrap1"), nullptr) << "0.1 s later";
	_frames.stepSeconds(0.1f);
	EXPECT_EQ(trap->getJointByName<b2Joint>("jointChainTrap1"), nullptr);
	EXPECT_EQ(trap->getJointByName<b2Joint>("jointChainTrap2"), nullptr);
	EXPECT_EQ(started("CEILING_TRAP_FALL"), 1);
	EXPECT_GE(find<TrapRope>("TrapRope")->getState(), 1);
	find<EventBody>("TrapEventBody")->enterHook();
	_frames.stepSeconds(0.2f);
	EXPECT_EQ(started("CEILING_TRAP_FALL"), 1) << "once per play";

	auto* gate = find<Gate>("GateExit");
	ASSERT_TRUE(stepUntil([gate] { return gate->getState() >= 4; }, 180)) << "the trap lands on the button";
	auto* button = find<PrismaticButton>("GateButton");
	button->onReleased(button);
	_frames.step();
	EXPECT_LE(gate->getState(), 1) << "releasing the button closes the gate";
}

TEST_F(Level12Script, TheRightWayEndRewardsFirstAndBlocksTheLeftWayReward)
{
	Level12Store store;
	Level12Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	enter("TrapsAchiEventBody");
	EXPECT_TRUE(logic->isTrapsWayDone());
	EXPECT_TRUE(store.unlocked("LVL12_RIGHT_WAY_TRAPS"));
	const auto& tags = GameStatistics::getInstance()->getKarmaTags();
	EXPECT_EQ(std::count(tags.begin(), tags.end(), "MonstersSide"), 0);

	killWayMonsters();
	ASSERT_TRUE(logic->isMonstersWayCleared());
	enter("MonstersAchiEventBody");
	EXPECT_FALSE(logic->isMonstersWayDone());
	EXPECT_FALSE(store.unlocked("LVL12_LEFT_WAY_MONSTERS"));
	_frames.runScene();
	_frames.step(2);
}

TEST_F(Level12Script, TheLeftWayEndWaitsForEveryMonsterThenRewardsAndSaves)
{
	Level12Store store;
	GameStatistics::getInstance()->reset();
	Level12Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	logic->getStateStorage()->waitForWrites();
	logic->getStateStorage()->removeFile();
	find<Headless>("Headless2")->setSimpleDeathState();
	_frames.step(2);
	enter("MonstersAchiEventBody");
	EXPECT_FALSE(logic->isMonstersWayDone()) << "monsters still alive";
	EXPECT_TRUE(find<EventBody>("MonstersAchiEventBody")->isActive());

	killWayMonsters();
	enter("MonstersAchiEventBody");
	EXPECT_TRUE(logic->isMonstersWayDone());
	EXPECT_TRUE(store.unlocked("LVL12_LEFT_WAY_MONSTERS"));
	const auto& tags = GameStatistics::getInstance()->getKarmaTags();
	EXPECT_EQ(std::count(tags.begin(), tags.end(), "MonstersSide"), 1);
	logic->getStateStorage()->waitForWrites();
	EXPECT_TRUE(logic->getStateStorage()->fileExists()) << "the left way's reward is saved";

	enter("TrapsAchiEventBody");
	EXPECT_FALSE(logic->isTrapsWayDone());
	EXPECT_FALSE(store.unlocked("LVL12_RIGHT_WAY_TRAPS"));
	_frames.runScene();
	_frames.step(2);
}

// A bite can throw the hero's body on into the zone at the left way's end. Lying there dead he
// ends nothing: the level neither rewards him nor saves him dead. Standing there alive he ends
// the way and the level saves.
TEST_F(Level12Script, OnlyALivingHeroEndsTheLeftWayAndSavesThere)
{
	Level12Store store;
	Level12Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	logic->getStateStorage()->waitForWrites();
	logic->getStateStorage()->removeFile();
	killWayMonsters();
	auto* zone = find<EventBody>("MonstersAchiEventBody");
	ASSERT_NE(zone, nullptr);
	ASSERT_NE(zone->getMainBody(), nullptr);
	const float end = polarOf(zone->getMainBody());
	Player* player = find<Player>("Player");

	// Dead a few steps short of the zone, his body slides on into it along the ground, a little
	// every step (the dead hero's own state holds his body still).
	player->setState(new SimpleDeathStateController(false));
	ASSERT_TRUE(player->isDead());
	for (float polar = end + 3.0f; polar > end; polar -= 0.1f)
	{
		placePlayer(polar, 0.0f);
		_frames.step(1);
	}
	placePlayer(end, 0.0f);
	_frames.step(30);
	EXPECT_FALSE(logic->isMonstersWayDone()) << "ended by the dead hero's body";
	EXPECT_TRUE(zone->isActive());
	EXPECT_FALSE(store.unlocked("LVL12_LEFT_WAY_MONSTERS"));
	logic->getStateStorage()->waitForWrites();
	EXPECT_FALSE(logic->getStateStorage()->fileExists()) << "the level saved its hero dead";

	// Up again and out of the zone, then back into it.
	player->setState(new StandingStateController());
	placePlayer(end + 10.0f, 0.0f);
	_frames.step(5);
	placePlayer(end, 0.0f);
	_frames.step(30);
	EXPECT_TRUE(logic->isMonstersWayDone());
	logic->getStateStorage()->waitForWrites();
	EXPECT_TRUE(logic->getStateStorage()->fileExists());
}

// A bite can throw the hero's body on past the third headless onto the checkpoint beyond it.
// Lying there dead he reaches nothing, so the level keeps no save of him dead with his killer
// caught mid-blow; standing there alive he reaches it and the level saves.
TEST_F(Level12Script, OnlyALivingHeroReachesTheCheckpointPastTheThirdHeadless)
{
	Level12Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	killWayMonsters();
	CheckPoint* post = nullptr;
	for (WorldObject* object : _world->getWorldContent()->findObjectsByType("CheckPoint"))
		if (auto* each = dynamic_cast<CheckPoint*>(object))
			if (each->getMainBody() && polarOf(each->getMainBody()) < -150.0f)
				post = each;
	ASSERT_NE(post, nullptr) << "the checkpoint past the third headless";
	const size_t savesBefore = reported("checkpoints", "id").size();
	Player* player = find<Player>("Player");

	player->setState(new SimpleDeathStateController(false));
	ASSERT_TRUE(player->isDead());
	placePlayer(polarOf(post->getMainBody()), 0.0f);
	_frames.step(60);
	EXPECT_TRUE(post->isActive()) << "reached by the dead hero's body";
	EXPECT_EQ(reported("checkpoints", "id").size(), savesBefore) << "the level saved its hero dead";

	// Up again and off the post (a sensor is reached as the touch begins), then back onto it.
	player->setState(new StandingStateController());
	placePlayer(polarOf(post->getMainBody()) - 10.0f, 0.0f);
	_frames.step(5);
	placePlayer(polarOf(post->getMainBody()), 0.0f);
	_frames.step(60);
	EXPECT_FALSE(post->isActive()) << "the living hero did not reach it";
	EXPECT_EQ(reported("checkpoints", "id").size(), savesBefore + 1);
}

TEST_F(Level12Script, SawsArePairedWithPlatformsUpToTheSmallerCount)
{
	Level12Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	std::vector<SawMotors*> saws;
	for (WorldObject* object : _world->getWorldContent()->findObjectsByName("SawMotor"))
		saws.push_back(dynamic_cast<SawMotors*>(object));
	ASSERT_EQ(saws.size(), 3u);
	for (int i = 0; i < 3; ++i)
	{
		EXPECT_EQ(saws[i]->getState(), 1) << i;
		EXPECT_FLOAT_EQ(saws[i]->getSlideSpeed(), 4.0f);
		EXPECT_FLOAT_EQ(saws[i]->getSlideJoint()->GetMotorSpeed(), -4.0f);
	}

	// More saws than platforms: the saw left over is not started.
	SawMotors idle;
	SawMotors paired;
	SawPlatform only;
	Level12Logic::pairSaws({&paired, &idle}, {&only});
	EXPECT_EQ(paired.getState(), 1);
	EXPECT_EQ(idle.getState(), 0) << "the saw left over is not started";

	// More platforms than saws: the platforms left over stay empty, nothing breaks.
	SawMotors lone;
	SawPlatform first;
	SawPlatform second;
	Level12Logic::pairSaws({&lone}, {&first, &second});
	EXPECT_EQ(first.getMotors(), &lone);
	EXPECT_EQ(second.getMotors(), nullptr);
	EXPECT_EQ(lone.getState(), 1);
	EXPECT_FLOAT_EQ(lone.getSlideSpeed(), 4.0f);
	Level12Logic::pairSaws({}, {&first});
}

// Left alone, every saw runs its rail end to end: it turns only at an end, and never more than
// three times in a second (a shorter rail at this speed shakes the blade on the spot).
TEST_F(Level12Script, UntouchedSawsRunTheirRailsEndToEndWithoutJittering)
{
	ASSERT_NE(build(), nullptr);
	std::vector<SawMotors*> saws;
	for (WorldObject* object : _world->getWorldContent()->findObjectsByName("SawMotor"))
		saws.push_back(dynamic_cast<SawMotors*>(object));
	ASSERT_EQ(saws.size(), 3u);
	sawswing::expectRunEndToEnd(sawswing::watchSawsSwing(_frames, saws, 6.0f));
}

// A missing named object skips its step with one line; the rest of the level plays on.
TEST_F(Level12Script, AMissingNamedObjectSkipsItsStepWithOneLine)
{
	for (const char* name : {"OtherEventBody", "GateButton", "EnterCaveEvent1", "MonstersAchiEventBody"})
	{
		SCOPED_TRACE(name);
		TearDown();
		SetUp();
		Level12Logic* logic = build(sceneRenaming(std::string("\"") + name + "\"", "\"Renamed\""));
		ASSERT_NE(logic, nullptr);
		_frames.stepSeconds(4.0f);
		const std::string log = logSinceBuild();
		const std::string line = std::string("Level12Logic object ") + name;
		size_t count = 0;
		for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
			++count;
		EXPECT_EQ(count, 1u);
		EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1) << "the opening still ends";
	}
}

TEST_F(Level12Script, TheChurchRingsGreetsDarkensAndTheRideOpensLevel13)
{
	Level12Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	auto* church = find<Church>("Church");
	auto* lift = find<SpineLift>("SpineLift");
	ASSERT_TRUE(church && lift);
	church->performAction();
	_frames.step();
	EXPECT_TRUE(church->isRinging());
	EXPECT_EQ(currentDialog(logic), "HELLO_WORLD");
	logic->closeDialog();
	_frames.step(2);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0) << "the end keeps the controls";
	church->performAction();
	_frames.step();
	EXPECT_EQ(currentDialog(logic), "") << "the end runs once";

	ASSERT_TRUE(lift->grabCallback);
	lift->grabCallback();
	_frames.stepSeconds(2.7f);
	EXPECT_TRUE(_row->getLevelInfo()->isCompleted());
	LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(next->getLevelInfo()->getName(), "level13");
	EXPECT_TRUE(next->getLevelInfo()->isOpened());
}

TEST_F(Level12Script, AHeadlessBlowLandsOnTheHerosHitBodiesAndKillsHim)
{
	ASSERT_NE(buildPastOpening(), nullptr);
	auto* player = find<Player>("Player");
	auto* headless = find<Headless>("Headless1");
	ASSERT_NE(player, nullptr);
	ASSERT_NE(headless, nullptr);
	for (const char* typeName : {"DamageableUpBody", "DamageableDownBody"})
	{
		b2Body* hit = player->getBodyByTypeName(typeName);
		ASSERT_NE(hit, nullptr) << typeName;
		// Kinematic weapons only ever touch dynamic bodies.
		EXPECT_EQ(hit->GetType(), b2_dynamicBody) << typeName;
		ASSERT_NE(hit->GetFixtureList(), nullptr) << typeName;
		EXPECT_TRUE(hit->GetFixtureList()->IsSensor()) << typeName;
		const FixtureProperties* properties = ContactFixtures::propertiesOf(player, hit->GetFixtureList());
		ASSERT_NE(properties, nullptr) << typeName;
		EXPECT_TRUE(properties->damageable) << typeName;
	}
	_frames.step(2);
	// Pinned to the trunk: both stay within the hero's height of his centre.
	b2Body* main = player->getMainBody();
	for (const char* typeName : {"DamageableUpBody", "DamageableDownBody"})
		EXPECT_LT((player->getBodyByTypeName(typeName)->GetPosition() - main->GetPosition()).Length(), 1.0f)
		    << typeName;

	// The headless stands close beside the hero and swings both arms.
	headless->getMainBody()->SetTransform(main->GetWorldPoint(b2Vec2(0.9f, 0.1f)), main->GetAngle());
	headless->setAttackState();
	ASSERT_TRUE(stepUntil([this] { return started("PLAYER_HEADLESS_TAKE_DAMAGE") > 0; }, 180));
	EXPECT_NE(player->getStateType(), PlayerStateTypeId::Standing) << "the blow starts a death";
}
