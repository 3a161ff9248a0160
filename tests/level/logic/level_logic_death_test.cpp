/*
 * Runs a planet level in a scene and follows what happens at checkpoints, deaths and lost hardcore
 * hearts, and how the setup ties candles and flares to lights. Tests add their objects first and
 * then call start(), since the setup binds the hooks and links that they go on to use. They fire
 * the player's hooks by index: 0 for the end of a death sequence, 19 for a hit that costs a heart.
 * Hardcore settings are global, so the fixture notes them and puts them back.
 */
#include "../LevelLogicTestSupport.h"

#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "engine/nodes/Scene.h"
#include "objects/receivers/CandleLightTarget.h"
#include "level/logic/PlanetLevelLogic.h"
#include "level/world/EffectsLayer.h"
#include "level/world/HardcoreHeartsView.h"
#include "media/sound/SoundManager.h"
#include "media/video/VideoScene.h"
#include "objects/triggers/CheckPoint.h"
#include "platform/steam/SteamInput.h"
#include "platform/steam/SteamInputLocal.h"
#include "player/Player.h"
#include "support/FakeStoreClient.h"
#include "support/FrameStepper.h"
#include "support/PlayReportProbe.h"
#include "support/RecordingSoundEngine.h"
#include "view/lights/LightSource.h"
#include "world/entities/EntityManager.h"
#include "world/properties/BodyProperties.h"

#include <box2d/box2d.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

using namespace leveltest;

namespace levellogicdeathtest
{
// Records the light it is given, and reports a fixed state so that each case of the setup can be
// chosen directly.
struct Candle final : NamedObject, CandleLightTarget
{
	Candle(int id, int state) : NamedObject("Candle" + std::to_string(id), "Candle", id, false), state(state) {}
	int getCandleState() const override { return state; }
	void setCandleLight(LightSource* l) override { light = l; }
	int state;
	LightSource* light = nullptr;
};

struct Light final : LightSource
{
	explicit Light(WorldObjectProperties* properties) { setMainProperties(properties); }
};

/// A planet level with a player, running in a scene, so delayed calls and fades play out.
struct LevelDeath : ::testing::Test
{
	FrameStepper frames;
	// Held by pointer so that TearDown can destroy the level at a chosen moment, before the sound
	// and entity singletons go.
	std::unique_ptr<TestLevel> level = std::make_unique<TestLevel>();
	// Objects keep pointers to these records. A deque does not move its elements when it grows at
	// the end, which a vector might.
	std::deque<WorldObjectProperties> records;
	NamedObject* crate = nullptr;
	Player* player = nullptr;
	PlanetLevelLogic* logic = nullptr;
	bool wasHardcore = false;
	int livesBefore = 3;

	void SetUp() override
	{
		EntityManager::destroyInstance();
		// The checkpoint post makes its sounds when it joins the world.
		SoundManager::init(new RecordingSoundEngine());
		GameSettings* settings = GameSettings::getInstance();
		// Read before a test can change them, because the settings outlive the fixture.
		wasHardcore = settings->isHardcore();
		livesBefore = settings->getHardcoreLiveCount();
		crate = level->add(new NamedObject("Crate", "Box", 1, true));
		b2BodyDef def;
		def.type = b2_dynamicBody;
		b2Body* body = level->content->getPhysicsWorld()->CreateBody(&def);
		auto* properties =
			new BodyProperties("Player", "Player", "MainBody", "", 0, 0, false, false, "MAIN_LAYER", "", "", "");
		player = new Player();
		player->addBody(body, properties);
		player->setMainProperties(properties);
		level->add(player);
	}
	void TearDown() override
	{
		if (logic && logic->getStateStorage())
			logic->getStateStorage()->removeFile();
		GameSettings::getInstance()->setHardcore(wasHardcore);
		GameSettings::getInstance()->setHardcoreLiveCount(livesBefore);
		// A fresh scene and one step replace the scene that holds the level's world, before the
		// level itself is destroyed.
		frames.runScene();
		frames.step(1);
		logic = nullptr;
		level.reset();
		SoundManager::destroyInstance();
		EntityManager::destroyInstance();
	}
	WorldObjectProperties* record(const std::string& name, const std::string& type, int id)
	{
		// The record belongs to the fixture and has to outlive the object that uses it, so
		// TearDown does not clear the list.
		records.emplace_back(name, type, "MainBody", "", 0, id, "");
		return &records.back();
	}
	CheckPoint* addCheckPoint()
	{
		auto* checkpoint = new CheckPoint();
		checkpoint->setMainProperties(record("Checkpoint", "CheckPoint", 1));
		return level->add(checkpoint);
	}
	// Call it once, after every object has been added; an object added later would miss the setup.
	void start()
	{
		engine::Scene* scene = frames.runScene();
		ASSERT_TRUE(level->world->init());
		scene->addChild(level->world);
		logic = new PlanetLevelLogic(level->world);
		logic->setLevelInfo(level->info.get());
		level->world->addChild(logic);
		level->world->setContentUser(logic);
		// The world holds the logic from now on, so TearDown only clears the pointer.
		logic->release();
		logic->setupLevel();
		frames.step(1);
	}
};

TEST_F(LevelDeath, ReachingACheckpointSavesTheLevelAndADeathReloadsIt)
{
	PlayReportProbe report;
	CheckPoint* checkpoint = addCheckPoint();
	start();
	ASSERT_TRUE(static_cast<bool>(checkpoint->reachedHook)) << "the checkpoint got its save";
	crate->value = 11;
	checkpoint->reachedHook(checkpoint);
	logic->getStateStorage()->waitForWrites();
	EXPECT_TRUE(logic->hasCheckpointSave());
	// A script saving the same file is a checkpoint too, without a name of its own.
	logic->getStateStorage()->save();
	// The save made through the checkpoint's hook is reported under the checkpoint's name, the
	// direct one as "scripted".
	EXPECT_EQ(report.checkpoints(), (std::vector<std::string>{"Checkpoint", "scripted"}));

	crate->value = 50;
	player->hooks[0]();
	EXPECT_EQ(logic->getDeathCount(), 1);
	// The reload falls between the two checks: at 0.3 s the crate still has 50, and by 0.7 s it is
	// back at the saved 11.
	frames.stepSeconds(0.3f);
	EXPECT_EQ(crate->value, 50) << "nothing is reloaded before the screen is black";
	frames.stepSeconds(0.4f);
	EXPECT_EQ(crate->value, 11);
}

TEST_F(LevelDeath, CandlesSwitchTheLightOfTheirId)
{
	Candle* lit = level->add(new Candle(1, 1));
	Candle* out = level->add(new Candle(2, 2));
	Candle* other = level->add(new Candle(3, 5));
	// No light has id 4, so this candle must end up without one.
	Candle* alone = level->add(new Candle(4, 1));
	Light* light1 = level->add(new Light(record("Light1", "LightSource", 1)));
	Light* light2 = level->add(new Light(record("Light2", "LightSource", 2)));
	Light* light3 = level->add(new Light(record("Light3", "LightSource", 3)));
	// Off beforehand, so a setup that treated state 5 like the lit state 1 would be noticed.
	light3->setLightOn(false);
	start();
	EXPECT_EQ(lit->light, light1);
	EXPECT_TRUE(light1->getLightOnFlag());
	EXPECT_EQ(out->light, light2);
	EXPECT_FALSE(light2->getLightOnFlag()) << "state 2 puts its light out";
	EXPECT_EQ(other->light, light3);
	EXPECT_FALSE(light3->getLightOnFlag()) << "other states leave the light as configured";
	EXPECT_EQ(alone->light, nullptr);
}

TEST_F(LevelDeath, LosingTheLastHardcoreHeartEndsTheRunInTheBrokenEnding)
{
	FakeStoreClient store;
	SteamManager::getInstance()->init();
	SteamManager::getInstance()->update(0.0f);
	GameSettings::getInstance()->setHardcore(true);
	// With one heart left, the first hit is already the last.
	GameSettings::getInstance()->setHardcoreLiveCount(1);
	addCheckPoint();
	start();
	ASSERT_NE(logic->getHardcoreHearts(), nullptr);
	ASSERT_NE(logic->getVideoScene(), nullptr);
	// A save exists, so the missing reload below is due to the finished run and not to a missing
	// file.
	logic->getStateStorage()->save();
	logic->getStateStorage()->waitForWrites();

	player->hooks[19]();
	EXPECT_EQ(logic->getHardcoreHearts()->getLivesLeft(), 0);
	EXPECT_EQ(GameSettings::getInstance()->getHardcoreLiveCount(), 0) << "stored in the settings at once";
	EXPECT_FALSE(logic->isPauseAllowed());
	EXPECT_EQ(logic->getControllerListener(), nullptr) << "no input drives the player any more";

	player->hooks[0]();
	EXPECT_EQ(logic->getDeathCount(), 0) << "no checkpoint reload in a finished run";
	// 0.3 s falls short of the half-second delay; the next 0.4 s bring the total to 0.7 s and pass
	// it.
	frames.stepSeconds(0.3f);
	EXPECT_NE(logic->getVideoScene()->getVideoId(), 7) << "the game over waits half a second";
	frames.stepSeconds(0.4f);
	EXPECT_EQ(logic->getVideoScene()->getVideoId(), 7);
	EXPECT_EQ(logic->getVideoScene()->getFinishMode(), 0);
	EXPECT_NE(std::find(store.setAchievementCalls.begin(), store.setAchievementCalls.end(), "GLOBAL_FINAL_BROKEN"),
	          store.setAchievementCalls.end());

	// Another deadly hit of the dead run costs nothing below zero.
	player->hooks[19]();
	EXPECT_EQ(logic->getHardcoreHearts()->getLivesLeft(), 0);
	// The manager goes while the fake store is still alive, and the current input is set back to
	// the local one for later tests.
	SteamManager::destroyInstance();
	steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
}

TEST_F(LevelDeath, HeartLossSwitchedOffCostsNoHeart)
{
	GameSettings::getInstance()->setHardcore(true);
	GameSettings::getInstance()->setHardcoreLiveCount(2);
	start();
	logic->setHeartLossEnabled(false);
	player->hooks[19]();
	// The first hit leaves 2 because heart loss is off; the second, with it on again, gives 2 - 1
	// = 1.
	EXPECT_EQ(logic->getHardcoreHearts()->getLivesLeft(), 2);
	logic->setHeartLossEnabled(true);
	player->hooks[19]();
	EXPECT_EQ(logic->getHardcoreHearts()->getLivesLeft(), 1);
	// A heart is left, so the run goes on and pausing stays possible, unlike after the last one.
	EXPECT_TRUE(logic->isPauseAllowed());
}

TEST(HardcoreHearts, LosingAHeartOutsideTheRowChangesNoHeartAndNeverGoesBelowZero)
{
	GameSettings* settings = GameSettings::getInstance();
	const int before = settings->getHardcoreLiveCount();
	engine::Node* parent = engine::Node::create();
	// Keeps the node alive across all the views built on it; the release further down is its
	// counterpart.
	parent->retain();
	for (int lives : {7, 0, -2})
	{
		HardcoreHeartsView view(lives, parent, false);
		view.loseHeart();
		// Only a positive count goes down: 7 becomes 6, while 0 and -2 stay as they are.
		EXPECT_EQ(view.getLivesLeft(), lives > 0 ? lives - 1 : lives) << lives;
	}
	HardcoreHeartsView empty(0, parent, false);
	empty.loseHeart();
	empty.loseHeart();
	EXPECT_EQ(empty.getLivesLeft(), 0);
	parent->release();
	// Losing a heart writes to the shared settings, so the earlier count is put back.
	settings->setHardcoreLiveCount(before);
}

TEST_F(LevelDeath, EveryLanternAndLightGetsOneFlareSavedAtCheckpoints)
{
	level->add(new Light(record("Lantern", "LanternLight", 1)));
	level->add(new Light(record("Lamp", "LightSource", 1)));
	// It is named like a light but has the type Box, so it must get no flare; the count stays at
	// 2.
	level->add(new NamedObject("LightSourceByName", "Box", 2, false));
	start();
	EffectsLayer* effects = level->world->getEffectsLayer();
	ASSERT_NE(effects, nullptr);
	EXPECT_EQ(effects->getEffectHelpers().size(), 2u);
	// The collected states belong to the caller, which is why the loop deletes each one after
	// looking at it.
	std::vector<ObjectState*> states = logic->getStateStorage()->collectStates();
	int flares = 0;
	for (ObjectState* state : states)
	{
		// This key is how the test tells a flare's state from the states of other objects, such as
		// the crate.
		flares += state->getState().isMember("_ringsVisible") ? 1 : 0;
		delete state;
	}
	EXPECT_EQ(flares, 2);
}
} // namespace levellogicdeathtest
