/*
 * Drives the chapter-ending boss level through its acts and checks what each leaves behind: music
 * parameters, body positions, state numbers, queued messages, save files. A fixture builds the
 * scene, then a test calls an act on the logic directly or lets time bring it on. Time moves in
 * two ways: `_frames` steps the running game, while `runActs` updates just the logic's handlers at
 * a fixed step. Damage is read as growth of the entity queue's pending count, so the queue is
 * drained before it is measured. Settings, the entity manager and the Steam managers are
 * singletons, so tests that change or rebuild them put them back or destroy them.
 */
#include "support/ScriptedLevelFixture.h"

#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "platform/steam/SteamInputLocal.h"
#include "support/FakeStoreClient.h"
#include "support/PlayReportProbe.h"
#include "app/helpers/SpineBoneHelpers.h"
#include "bosses/common/PlayerLightAuraDamageInfo.h"
#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/scripted/OtherBroDarkWaveEmptyStateController.h"
#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessComet.h"
#include "bosses/princess/BossPrincessHandler.h"
#include "bosses/princess/BossPrincessSpikes.h"
#include "creatures/princess/Princess.h"
#include "creatures/unborn/Unborn.h"
#include "creatures/unborn/UnbornEvent.h"
#include "creatures/unborn/UnbornHandler.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Node.h"
#include "levels/chapter3/level25/Level25Logic.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "media/video/VideoScene.h"
#include "player/Player.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "content/statistics/GameStatistics.h"
#include "player/PlayerStateTypeId.h"
#include "player/states/StandingStateController.h"
#include "world/movement/BodyMovementController.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityQueueManager.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>

#include <cmath>

using namespace scriptedlevel;

namespace level25script
{
// Handed to the logic as its delta time, so durations in these tests convert to frames at 60 per
// second: 0.5 s is 30 updates.
constexpr float kLevel25Step = 1.0f / 60.0f;

// The fixture gets 24 for level 25, since the level ids count from zero, then the dialog file and
// the scene file.
class Level25Script : public ScriptedLevelFixture<Level25Logic>
{
protected:
	Level25Script() : ScriptedLevelFixture(24, "level25.xml", "lvl25.json") {}

	// Looks the track up by id among the sounds recorded so far, on every call, so a test that
	// builds the level again does not hold a stale pointer. The loop does not stop at a match: the
	// last one listed wins. Null if no sound has the id.
	RecordingSound* music() const
	{
		RecordingSound* found = nullptr;
		for (RecordingSound* sound : _sounds->getSounds())
			if (sound && sound->getId() == "LEVEL_25_MUSIC")
				found = sound;
		return found;
	}

	/// Runs the level's acts alone, at the level's own step, whatever the engine's time scale.
	static void runActs(Level25Logic* logic, float seconds)
	{
		// Rounded, not truncated: 0.15 s divided by the step may land just under 9 in floating
		// point, and a plain cast would then drop a frame.
		const int frames = static_cast<int>(std::lround(seconds / kLevel25Step));
		for (int i = 0; i < frames; ++i)
			logic->updateLogicHandlers(kLevel25Step);
	}

	// Builds a save record by hand with the four values the music tests restore. The caller owns
	// the result; the tests wrap it in a unique_ptr.
	static ObjectState* record(int config, bool princessMode, double slowMo, double volume)
	{
		Json::Value state(Json::objectValue);
		state["MusicConfig"] = config;
		state["PrincessMode"] = princessMode;
		state["SlowMoMusicValue"] = slowMo;
		state["MusicVolume"] = volume;
		return new ObjectState(state, nullptr);
	}
};

float radiusOf(BossPrincessComet* comet)
{
	// The planet is centred on the world origin, so the length of the position is the comet's
	// distance from the planet's centre.
	return comet->getMainBody()->GetPosition().Length();
}
} // namespace level25script

using level25script::Level25Script;
using level25script::kLevel25Step;
using level25script::radiusOf;

TEST_F(Level25Script, TheLevelSetsUpSilentWithTheBossHiddenAndElevenComets)
{
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(logic->getMusicConfig(), 0);
	ASSERT_NE(music(), nullptr);
	EXPECT_FALSE(music()->isPlaying()) << "the music waits for the boss";
	// The volume has already been sent although nothing plays yet, so the track would start at
	// full level.
	EXPECT_FLOAT_EQ(music()->lastParameter("volume"), 1.0f);
	EXPECT_EQ(logic->getComets().size(), 11u);
	ASSERT_NE(logic->getBossPrincess(), nullptr);
	EXPECT_EQ(logic->getBossPrincess()->getStateId(), 1) << "hidden until the transformation";
	EXPECT_EQ(logic->getUnborns().size(), 2u);
	auto* spikes = find<BossPrincessSpikes>("BossPrincessSpikes");
	ASSERT_NE(spikes, nullptr);
	// Asserted rather than expected, because back() on an empty list is undefined.
	ASSERT_EQ(spikes->getSpikes().size(), 5u) << "each spike on its own bone";
	EXPECT_EQ(spikes->getSpikes().back().second, "spike04");
	EXPECT_NE(logic->getUnbornHandler(1), nullptr);
	EXPECT_NE(logic->getOther(), nullptr);
}

TEST_F(Level25Script, TheOpeningGivesTheDialogAfterFourSecondsThenInputAndOneSave)
{
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_FALSE(logic->isPlayerControlEnabled());
	EXPECT_EQ(logic->getPlayer()->getStateType(), PlayerStateTypeId::ExitingLight);
	// Stops a tenth short of the 4.0 s total; the next 0.3 s reaches 4.2 s, past the moment the
	// dialog opens.
	_frames.stepSeconds(3.9f);
	EXPECT_EQ(currentDialog(logic), "") << "2.0 + 0.5 + 0.5 + 1.0 s of light first";
	_frames.stepSeconds(0.3f);
	EXPECT_EQ(currentDialog(logic), "OTHER_DIALOG_1");
	EXPECT_FALSE(logic->isPlayerControlEnabled());
	EXPECT_FALSE(_row->getLevelInfo()->hasSaveFile());
	// Control and the save both hang on the dialog closing: before this line neither has happened,
	// and input returns within 0.3 s after it.
	logic->closeDialog();
	_frames.stepSeconds(0.3f);
	EXPECT_TRUE(logic->isPlayerControlEnabled());
	_frames.stepSeconds(0.5f);
	// The save file is written in the background, so the test must wait for the writer before
	// looking for the file.
	logic->getStateStorage()->waitForWrites();
	EXPECT_TRUE(_row->getLevelInfo()->hasSaveFile()) << "the first checkpoint";
}

TEST_F(Level25Script, CometWavesFollowTheirFivePatterns)
{
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	// Six calls: patterns 0, 1, 2, 3, 4 and 0 again.
	std::vector<int> patterns;
	for (int call = 0; call < 6; ++call)
	{
		// Read before the launch, which moves the index on. The sixth reading shows the wrap from
		// 4 back to 0.
		patterns.push_back(logic->getCometWaveIndex());
		// A falling comet is passed over by a wave, so all of them go back to idle before each
		// launch.
		for (BossPrincessComet* comet : logic->getComets())
			comet->reset();
		logic->launchNextCometWave();
	}
	EXPECT_EQ(patterns, (std::vector<int>{0, 1, 2, 3, 4, 0}));

	const auto& comets = logic->getComets();
	ASSERT_EQ(comets.size(), 11u);
	// Each k is the expected ring of the comet at that place in the list, at radius 88 + 42k. With
	// i as the comet's index, pattern 0 gives 11 - i, pattern 1 gives i, patterns 2 and 3
	// alternate 2 and 4 in opposite order, and pattern 4 gives the distance from the middle comet.
	// So comet 0 of pattern 0 starts at 88 + 42 * 11 = 550, and comet 5 of pattern 4 at 88.
	const struct
	{
		int pattern;
		std::vector<int> k;
	} cases[] = {
	    {0, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
	    {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
	    {2, {2, 4, 2, 4, 2, 4, 2, 4, 2, 4, 2}},
	    {3, {4, 2, 4, 2, 4, 2, 4, 2, 4, 2, 4}},
	    {4, {5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5}},
	};
	for (const auto& wave : cases)
	{
		for (BossPrincessComet* comet : comets)
			comet->reset();
		logic->launchCometWave(wave.pattern);
		for (size_t i = 0; i < comets.size(); ++i)
		{
			EXPECT_EQ(comets[i]->getState(), BossPrincessComet::State::Falling);
			EXPECT_NEAR(radiusOf(comets[i]), 88.0f + 42.0f * wave.k[i], 0.05f)
			    << "pattern " << wave.pattern << ", comet " << i;
		}
	}

	// A comet still falling keeps its place; the next idle one takes its index.
	for (BossPrincessComet* comet : comets)
		comet->reset();
	// Launched on its own beforehand, so it is already falling when the wave comes.
	comets[2]->launch();
	const b2Vec2 kept = comets[2]->getMainBody()->GetPosition();
	logic->launchCometWave(1);
	EXPECT_EQ(comets[2]->getMainBody()->GetPosition(), kept);
	// Pattern 1 gives k = i, but places are dealt to idle comets in turn. With comet 2 busy, comet
	// 3 takes place 2 (radius 172) and comet 10 takes place 9 (radius 466); place 10 goes unused.
	EXPECT_NEAR(radiusOf(comets[3]), 88.0f + 42.0f * 2, 0.05f);
	EXPECT_NEAR(radiusOf(comets[10]), 88.0f + 42.0f * 9, 0.05f);
}

TEST_F(Level25Script, AStrongKnifeHitReachesUnbornsWithinFourMetres)
{
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	b2Body* player = logic->getPlayer()->getMainBody();
	Unborn* unborn = logic->getUnborns().front();
	b2Body* body = unborn->getMainBody();
	// The other unborns are moved 500 m off, so that any message counted below comes from the one
	// being tested.
	for (Unborn* other : logic->getUnborns())
		if (other != unborn)
			other->getMainBody()->SetTransform(player->GetPosition() + b2Vec2(0.0f, 500.0f), 0.0f);
	// The reach includes its edge: 4.0 m still sends a message, 4.01 m does not.
	const struct
	{
		float distance;
		size_t messages;
	} cases[] = {{0.5f, 1}, {4.0f, 1}, {4.01f, 0}, {9.0f, 0}};
	EntityQueueManager* queue = EntityManager::getInstance()->getQueueManager();
	for (const auto& c : cases)
	{
		// Drains what the previous case queued, so an earlier hit is not still waiting when this
		// one is measured.
		queue->process();
		const b2Vec2 at = player->GetPosition() + b2Vec2(c.distance, 0.0f);
		body->SetTransform(at, body->GetAngle());
		const size_t before = queue->getPendingCount();
		logic->damageUnbornsNearPlayer(kLevel25Step);
		EXPECT_EQ(queue->getPendingCount() - before, c.messages) << "at " << c.distance << " m";
	}
}

TEST_F(Level25Script, ALoadInPlaceRestartsTheMusicAndRampsItsParameters)
{
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	std::unique_ptr<ObjectState> saved(record(2, true, 0.6, 0.4));
	// The level is already set up here, so the record takes effect at once; the continue test
	// below covers a record read before the music exists.
	EXPECT_TRUE(logic->load(saved.get()));
	EXPECT_EQ(logic->getMusicConfig(), 2);
	EXPECT_TRUE(logic->isPrincessMode());
	ASSERT_NE(music(), nullptr);
	EXPECT_TRUE(music()->isPlaying());
	runActs(logic, 0.5f);
	// The ramps start from 0 for "slowmo" and 1 for "volume". Half way, 0 to 0.6 gives 0.3 and 1.0
	// to 0.4 gives 0.7, while "phase2" has done a quarter of its rise from 0 to 1.
	EXPECT_NEAR(logic->getSlowMoMusicValue(), 0.3f, 0.03f) << "half way over 1 s";
	EXPECT_NEAR(logic->getMusicVolume(), 0.7f, 0.03f);
	EXPECT_NEAR(logic->getPhase2Value(), 0.25f, 0.03f) << "\"phase2\" rises over 2 s";
	// 1.1 s in all: both one-second ramps have ended and must sit exactly on the saved values.
	// "phase2" needs the further second below to pass its 2 s.
	runActs(logic, 0.6f);
	EXPECT_FLOAT_EQ(music()->lastParameter("slowmo"), 0.6f);
	EXPECT_FLOAT_EQ(music()->lastParameter("volume"), 0.4f);
	runActs(logic, 1.0f);
	EXPECT_FLOAT_EQ(music()->lastParameter("phase2"), 1.0f);

	// An unknown configuration is kept but changes nothing; a record that is no object is ignored.
	std::unique_ptr<ObjectState> odd(record(7, false, 0.0, 1.0));
	logic->load(odd.get());
	EXPECT_EQ(logic->getMusicConfig(), 7);
	EXPECT_TRUE(music()->isPlaying());
	// A JSON string instead of an object: load still reports success, and the configuration stays
	// at the 7 from the record before.
	ObjectState junk(Json::Value("junk"), nullptr);
	EXPECT_TRUE(logic->load(&junk));
	EXPECT_EQ(logic->getMusicConfig(), 7);
}

TEST_F(Level25Script, AContinueAppliesTheSavedRecordAfterTheSetUp)
{
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	// Values that differ from a fresh level's, so finding them after the second build proves they
	// came from the file.
	logic->applyMusicConfig(1);
	logic->setPrincessMode(true);
	logic->getBossPrincessHandler()->setPhase(2);
	logic->getBossPrincessHandler()->setState(BossPrincessHandler::Chase);
	logic->getStateStorage()->save();
	logic->getStateStorage()->waitForWrites();
	ASSERT_TRUE(_row->getLevelInfo()->hasSaveFile());
	// The first run has to be gone before the second build: its scene is run, stepped and
	// released, and the entity manager destroyed. The save file is then what carries the battle
	// across.
	_frames.runScene();
	_frames.step(2);
	_scene->release();
	_scene = nullptr;
	EntityManager::destroyInstance();

	// The checkpoint is read before the level's own set-up: the record waits for the music.
	logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(logic->getMusicConfig(), 1);
	EXPECT_TRUE(logic->isPrincessMode());
	ASSERT_NE(music(), nullptr);
	EXPECT_TRUE(music()->isPlaying()) << "the battle's music comes back with the checkpoint";
	EXPECT_EQ(logic->getBossPrincessHandler()->getPhase(), 2) << "the battle's handlers come back too";
	EXPECT_EQ(logic->getBossPrincessHandler()->getState(), BossPrincessHandler::Chase);
}

TEST_F(Level25Script, TheFinalBlowSlowsTimeAndGivesEverythingBackAtItsEnd)
{
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
	Player* player = logic->getPlayer();
	BossPrincess* boss = logic->getBossPrincess();
	ASSERT_NE(player->getSkeleton(), nullptr);
	ASSERT_NE(boss->getSkeleton(), nullptr);
	logic->onBossFatalHit();
	// Nineteen updates, one past 0.3 s, which catches the slow motion part way. The engine and the
	// boss share one scale there, while the player has a slower one of his own.
	runActs(logic, 0.3f + kLevel25Step);
	EXPECT_NEAR(scheduler->getTimeScale(), 0.65f, 0.02f);
	EXPECT_NEAR(player->getSkeleton()->getTimeScale(), 0.5f, 0.03f);
	EXPECT_NEAR(boss->getSkeleton()->getTimeScale(), 0.65f, 0.02f);
	EXPECT_NEAR(music()->lastParameter("slowmo"), 0.5f, 0.03f);
	// The acts get a fixed step whatever the engine's scale, so this is a full second of the
	// sequence even while time is slowed. Every scale must then be exactly 1, or the game would
	// stay slow after the blow.
	runActs(logic, 1.0f);
	EXPECT_FLOAT_EQ(scheduler->getTimeScale(), 1.0f);
	EXPECT_FLOAT_EQ(player->getSkeleton()->getTimeScale(), 1.0f) << "the player moves again";
	EXPECT_FLOAT_EQ(boss->getSkeleton()->getTimeScale(), 1.0f);
	EXPECT_FLOAT_EQ(music()->lastParameter("slowmo"), 0.0f);
}

TEST_F(Level25Script, LandingCometsTogetherGiveOneShortShake)
{
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	engine::Node* camera = logic->getCameraNode();
	ASSERT_NE(camera, nullptr);
	// Two landings one frame apart fall into the same shake. Nine more updates end it, and its
	// tagged action must leave the camera too; otherwise the flag and the camera would disagree.
	logic->onCometLanded();
	runActs(logic, kLevel25Step);
	logic->onCometLanded();
	runActs(logic, kLevel25Step);
	EXPECT_TRUE(logic->isCometShakeActive());
	EXPECT_NE(camera->getActionByTag(Level25Logic::kCometShakeTag), nullptr);
	runActs(logic, 0.15f);
	EXPECT_FALSE(logic->isCometShakeActive());
	EXPECT_EQ(camera->getActionByTag(Level25Logic::kCometShakeTag), nullptr);
	logic->onCometLanded();
	runActs(logic, kLevel25Step);
	EXPECT_TRUE(logic->isCometShakeActive()) << "a later landing shakes again";
}

TEST_F(Level25Script, AStunnedHitsZoomPulseLeavesTheCameraAtItsScale)
{
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	engine::Node* camera = logic->getCameraNode();
	ASSERT_NE(camera, nullptr);
	// Only the pulse moves the camera here.
	logic->setCameraHandler(nullptr);
	// Taken before the hit, as the scale the pulse has to give back.
	const float scale = camera->getScale();
	logic->onStunnedBossHit();
	// The game's frames carry the zoom 0.05 s in; then the acts run on alone, so the level ends
	// the pulse while its easing is unfinished. The scale must be restored outright, not left
	// where the easing stood.
	_frames.stepSeconds(0.05f);
	runActs(logic, 0.2f);
	EXPECT_FLOAT_EQ(camera->getScale(), scale) << "stopped mid-ease, the view is neither shrunk nor mirrored";
}

TEST_F(Level25Script, SummonsWaitForBothUnbornsIdleAndChooseTheirSides)
{
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	UnbornHandler* first = logic->getUnbornHandler(1);
	UnbornHandler* second = logic->getUnbornHandler(2);
	// One handler out of Idle is enough to block the pair, so the idle second one must not be sent
	// either.
	first->setState(UnbornHandler::Chase);
	logic->trySummonUnborns();
	EXPECT_EQ(second->getState(), UnbornHandler::Idle) << "no pair while one unborn is still out";
	first->setState(UnbornHandler::Idle);

	WorldObject* meatLeft = find<WorldObject>("MeatLeft");
	b2Body* meat = dynamic_cast<BaseWorldObject*>(meatLeft)->getMainBody();
	b2Body* player = logic->getPlayer()->getMainBody();
	const struct
	{
		float distance;
		int side;
	} cases[] = {{35.0f, 2}, {10.0f, 2}};
	for (const auto& c : cases)
	{
		// The previous summon left both handlers in Spawn, which would block this one.
		first->setState(UnbornHandler::Idle);
		second->setState(UnbornHandler::Idle);
		player->SetTransform(meat->GetPosition() + b2Vec2(0.0f, c.distance), player->GetAngle());
		logic->trySummonUnborns();
		EXPECT_EQ(first->getState(), UnbornHandler::Spawn);
		// Both handlers get the same side, so the pair comes from one direction.
		EXPECT_EQ(first->side, c.side) << c.distance << " m from the left meat";
		EXPECT_EQ(second->side, c.side);
	}
}

TEST(Level25EndingTest, KarmaChoosesTheEndingVideo)
{
	// The cases sit on both sides of each change: up to 3 gives video 4, 4 to 6 give video 5, 7
	// and 8 give video 6, and from 9 on it is video 4 again. The function is static, so no level
	// is built.
	const struct
	{
		int karma;
		int video;
	} cases[] = {{-2, 4}, {0, 4}, {3, 4}, {4, 5}, {5, 5}, {6, 5}, {7, 6}, {8, 6}, {9, 4}, {20, 4}};
	for (const auto& c : cases)
		EXPECT_EQ(Level25Logic::endingVideoForKarma(c.karma), c.video) << "karma " << c.karma;
}

TEST_F(Level25Script, TheGameEndMarksTheGameCompleteAndUnlocksItsAchievements)
{
	const struct
	{
		bool hardcore;
		std::vector<std::string> unlocked;
	} cases[] = {{false, {"LVL25_BOSS_PRINCESS_KILLER"}}, {true, {"LVL25_BOSS_PRINCESS_KILLER", "GLOBAL_HARDCORE"}}};
	for (const auto& c : cases)
	{
		// Created before the manager's init() so that it is in place when the manager starts, and
		// declared in the loop so that each case counts its own calls.
		FakeStoreClient store;
		SteamManager::getInstance()->init();
		SteamManager::getInstance()->update(0.0f);
		PlayReportProbe report;
		Level25Logic* logic = build();
		ASSERT_NE(logic, nullptr);
		GameSettings::getInstance()->setGameComplite(false);
		GameSettings::getInstance()->setHardcore(c.hardcore);
		logic->finishGame();
		// The second call must add nothing: the list of achievement calls below is compared whole,
		// so a repeated unlock would fail it.
		logic->finishGame();
		EXPECT_TRUE(GameSettings::getInstance()->isGameComplite());
		EXPECT_TRUE(logic->isGameFinished());
		EXPECT_TRUE(report.finished()) << "the last level ends without the level's own completion";
		EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f);
		EXPECT_EQ(store.setAchievementCalls, c.unlocked) << (c.hardcore ? "hardcore" : "normal") << ", once";
		// The settings outlive the level, so both flags are cleared for the next case and for
		// later tests.
		GameSettings::getInstance()->setGameComplite(false);
		GameSettings::getInstance()->setHardcore(false);
		_frames.runScene();
		_frames.step(2);
		_scene->release();
		_scene = nullptr;
		EntityManager::destroyInstance();
		// Both managers go while the fake store is still alive; it is destroyed at the end of this
		// loop body. Local input is then made current again.
		SteamManager::destroyInstance();
		SteamAchievementsManager::destroyInstance();
		steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
	}
}

TEST_F(Level25Script, AMissingObjectSkipsItsStepWithOneLine)
{
	// The name is replaced together with its quotes, so a longer name that merely contains it
	// stays as it is.
	Level25Logic* logic = build(sceneRenaming("\"MainColoumn\"", "\"MainColumnGone\""));
	ASSERT_NE(logic, nullptr);
	const std::string log = logSinceBuild();
	const std::string line = "Level25Logic object MainColoumn";
	const size_t first = log.find(line);
	EXPECT_NE(first, std::string::npos);
	// Searching on from just past the first hit finds a second report, if there is one.
	EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "named once";
	// The hand-over still runs its steps without the column.
	logic->onOtherGetsDarkCore();
	_frames.stepSeconds(0.5f);
	// Getting this far is the check: the hand-over ran half a second without the column and did
	// not crash.
	SUCCEED();
}

namespace level25script
{
// Null for a missing object as well as for one that has no body of this kind, because dynamic_cast
// passes null through. Callers assert the result.
b2Body* level25MainBody(WorldObject* object)
{
	auto* owner = dynamic_cast<BaseWorldObject*>(object);
	return owner ? owner->getMainBody() : nullptr;
}
} // namespace level25script

TEST_F(Level25Script, TheDarkWaveKnocksThePlayerAwayFromTheOtherOnlyWhenStanding)
{
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(0.1f);
	OtherBro* other = logic->getOther();
	Player* player = logic->getPlayer();
	other->setState(new OtherBroDarkWaveEmptyStateController());
	float reach = 0.0f;
	// Waits up to 4 s for the wave to spread 1 m, so that the player, placed 0.5 m from the Other
	// below, is inside it.
	for (int i = 0; i < 240 && reach < 1.0f; ++i)
	{
		_frames.step();
		reach = other->getDarkWaveDistance();
	}
	ASSERT_GE(reach, 1.0f) << "the wave spreads";
	ASSERT_EQ(other->getStateId(), 3);
	b2Body* otherBody = other->getMainBody();
	const struct
	{
		bool facingOther;
		PlayerStateTypeId expected;
	} cases[] = {{true, PlayerStateTypeId::FallingBackward}, {false, PlayerStateTypeId::FallingForward}};
	for (const auto& c : cases)
	{
		// Stands him up again, since the previous case left him falling and the wave leaves a
		// fallen player alone.
		player->setState(new StandingStateController());
		_frames.step();
		b2Body* body = player->getMainBody();
		body->SetTransform(otherBody->GetWorldPoint(b2Vec2(0.5f, 0.0f)), otherBody->GetAngle());
		// Asked after the move, because the direction depends on where he now stands.
		const int toOther = player->getDirectionTo(otherBody);
		// Facing is 1 or 2, so 3 minus it is the opposite: 3 - 1 = 2 and 3 - 2 = 1.
		player->getMovementController()->facing = c.facingOther ? toOther : 3 - toOther;
		logic->checkDarkWaveKnockdown(kLevel25Step);
		EXPECT_EQ(player->getStateType(), c.expected) << (c.facingOther ? "facing the Other" : "facing away");
		// Down already: the wave does not throw again.
		logic->checkDarkWaveKnockdown(kLevel25Step);
		EXPECT_EQ(player->getStateType(), c.expected);
	}
}

TEST_F(Level25Script, FromTheScreamTheBattleIsPlacedStartedAndSaved)
{
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(0.1f);
	logic->getStateStorage()->waitForWrites();
	// Pending writes are finished first, then the file is deleted, so a save from before the
	// scream cannot satisfy the check at the end.
	_row->getLevelInfo()->deleteSaveFile();
	b2Body* spot = level25script::level25MainBody(find<WorldObject>("PlayerPosition2"));
	ASSERT_NE(spot, nullptr);
	logic->onTransformationScream();
	// 1.9 s and then 2.1 s bracket the placing at 2.0 s: the player must still be away from the
	// spot at the first and near it at the second.
	_frames.stepSeconds(1.9f);
	EXPECT_GT(b2Distance(logic->getPlayer()->getMainBody()->GetPosition(), spot->GetPosition()), 1.0f);
	_frames.stepSeconds(0.2f);
	EXPECT_LT(b2Distance(logic->getPlayer()->getMainBody()->GetPosition(), spot->GetPosition()), 1.0f)
	    << "placed 2.0 s into the white";
	EXPECT_EQ(logic->getPlayer()->getSkinMode(), 2) << "with the knife";
	// Brings the total to 5.4 s, just short of the battle's start; the next 0.2 s takes it to 5.6
	// s.
	_frames.stepSeconds(3.3f);
	EXPECT_EQ(logic->getMusicConfig(), 0) << "the battle waits for 5.5 s";
	// Each step of the nested sequences hands over on the next frame: a few frames' slack.
	_frames.stepSeconds(0.2f);
	EXPECT_EQ(logic->getMusicConfig(), 1);
	EXPECT_TRUE(music()->isPlaying());
	EXPECT_EQ(logic->getBossPrincess()->getStateId(), 4) << "the boss walks";
	_frames.stepSeconds(0.1f);
	EXPECT_TRUE(logic->isPlayerControlEnabled());
	logic->getStateStorage()->waitForWrites();
	EXPECT_TRUE(_row->getLevelInfo()->hasSaveFile()) << "the second checkpoint";
	// save() hands over a new record, which the unique_ptr frees.
	std::unique_ptr<ObjectState> saved(logic->save());
	EXPECT_EQ(saved->getState()["MusicConfig"].asInt(), 1);
}

TEST_F(Level25Script, TheTailBlowKillsNearHurtsWithinReachAndThrowsBeyond)
{
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(0.1f);
	BossPrincess* boss = logic->getBossPrincess();
	Player* player = logic->getPlayer();
	// The bone is read in the main layer's space, and the loop uses the result directly as a
	// physics position.
	const engine::Vec2 tail =
	    spineBonePositionByName(boss->getSkeleton(), "tail1_bone5", _world->getLayer("MAIN_LAYER"));
	EntityQueueManager* queue = EntityManager::getInstance()->getQueueManager();
	// Near the tail the blow sends one message and leaves him on his feet; at 9.2 m it sends none
	// but throws him down.
	const struct
	{
		float distance;
		size_t messages;
		bool falls;
	} cases[] = {{2.9f, 1, false}, {9.2f, 0, true}};
	for (const auto& c : cases)
	{
		queue->process();
		player->setState(new StandingStateController());
		_frames.step();
		player->getMainBody()->SetTransform(b2Vec2(tail.x, tail.y) + b2Vec2(c.distance, 0.0f),
		                                    player->getMainBody()->GetAngle());
		// Counted after the frame above, since that step may queue messages of its own.
		const size_t before = queue->getPendingCount();
		logic->onTailsGroundHit();
		EXPECT_EQ(queue->getPendingCount() - before, c.messages) << c.distance << " m";
		EXPECT_EQ(player->isFalling(), c.falls) << c.distance << " m";
	}
}

TEST_F(Level25Script, TheLastLitKnifeHitEndsTheGameWithTheEndingVideo)
{
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	_frames.stepSeconds(0.1f);
	GameSettings::getInstance()->setGameComplite(false);
	BossPrincess* boss = logic->getBossPrincess();
	// One point of life is left, so a single knife hit is enough. The light has to come first: it
	// brings the stun, state 16, in which the knife takes the last life.
	boss->setLife(1.0f);
	boss->setStanDarkWaveState();
	_frames.step();
	PlayerLightAuraDamageInfo light;
	light.damage = 1.0f;
	boss->takeDamage(&light);
	ASSERT_EQ(boss->getStateId(), 16) << "stunned by the light";
	PlayerAttackDamageInfo knife(logic->getPlayer(), 6, 99);
	knife.damage = 1.0f;
	boss->takeDamage(&knife);
	EXPECT_EQ(boss->getStateId(), 22) << "the last life taken";
	// At most 20 s of frames; the loop leaves as soon as the game is finished, and a death
	// animation that never ends fails the check below instead of hanging.
	for (int i = 0; i < 60 * 20 && !logic->isGameFinished(); ++i)
		_frames.step();
	EXPECT_TRUE(logic->isGameFinished()) << "the death animation ends the game";
	EXPECT_TRUE(GameSettings::getInstance()->isGameComplite());
	ASSERT_NE(logic->getVideoScene(), nullptr);
	EXPECT_EQ(logic->getVideoScene()->getVideoId(), Level25Logic::endingVideoForKarma(GameStatistics::getInstance()->getKarma()));
	EXPECT_EQ(logic->getVideoScene()->getFinishMode(), Level25Logic::kEndingFinishMode);
	EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f);
	GameSettings::getInstance()->setGameComplite(false);
}

TEST_F(Level25Script, ThePrincessComesBackBesideAPileOrRoundThePlanetFromThePlayer)
{
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(0.1f);
	b2Body* player = logic->getPlayer()->getMainBody();
	b2Body* princess = logic->getPrincess()->getMainBody();
	b2Body* pile = level25script::level25MainBody(find<WorldObject>("PileRight"));
	ASSERT_NE(pile, nullptr);
	// On top of the right pile, left of its middle: the princess goes to the far end.
	player->SetTransform(pile->GetWorldPoint(b2Vec2(-2.0f, 2.0f)), pile->GetAngle());
	// Points here are in the pile's own frame, so they hold however it is turned on the planet.
	// The player at x = -2 sends her to the end at x = 5, and the tie at x = 0 goes to x = -5.
	logic->placePrincessNearPlayer();
	EXPECT_LT(b2Distance(princess->GetPosition(), pile->GetWorldPoint(b2Vec2(5.0f, 3.9f))), 0.01f);
	// Exactly between the two ends: the second one.
	player->SetTransform(pile->GetWorldPoint(b2Vec2(0.0f, 2.0f)), pile->GetAngle());
	logic->placePrincessNearPlayer();
	EXPECT_LT(b2Distance(princess->GetPosition(), pile->GetWorldPoint(b2Vec2(-5.0f, 3.9f))), 0.01f);
	// Away from the piles and the meat: 15 degrees round the planet, as far from the centre.
	const b2Vec2 top(0.0f, 41.0f);
	player->SetTransform(top, 0.0f);
	logic->getPlayer()->getMovementController()->facing = 2;
	logic->placePrincessNearPlayer();
	// Measured from the player's centre of mass, not his body's origin, so the two radii match on
	// that point.
	EXPECT_NEAR(princess->GetPosition().Length(), player->GetWorldCenter().Length(), 0.01f);
	// remainder() brings the difference into the range from -pi to pi, so a jump in atan2 cannot
	// spoil it: -345 degrees would read as 15. Here the player is at 90 degrees and she is at 75,
	// which gives -15, or about -0.262 radians.
	const float turned = std::remainder(std::atan2(princess->GetPosition().y, princess->GetPosition().x) -
	                                        std::atan2(player->GetWorldCenter().y, player->GetWorldCenter().x),
	                                    2.0f * b2_pi);
	EXPECT_NEAR(turned, -15.0f * 0.017453292f, 0.01f) << "facing right, she comes from the right";
}

TEST_F(Level25Script, StrikingThePrincessKillsThePlayerATenthOfASecondLater)
{
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(0.1f);
	EntityQueueManager* queue = EntityManager::getInstance()->getQueueManager();
	// Emptied first, so the counts below can be compared with 0 and 1 directly.
	queue->process();
	logic->onPrincessHit();
	runActs(logic, 0.05f);
	EXPECT_EQ(queue->getPendingCount(), 0u);
	// Three updates have passed and six more follow, 0.15 s in all, which puts the 0.1 s delay
	// between the two checks.
	runActs(logic, 0.1f);
	EXPECT_EQ(queue->getPendingCount(), 1u) << "burnt to ashes by the princess";
}

// The unborns' fists reach the hero's hit bodies: a punch from just behind him starts a death,
// the same punch a few steps off misses.
TEST_F(Level25Script, AnUnbornsPunchFromJustBehindKillsTheHeroAndMissesAFewStepsOff)
{
	// The miss goes first: the punch that lands starts a death, which must not carry over into the
	// other case.
	const struct
	{
		float distance;
		bool dies;
	} cases[] = {{3.5f, false}, {0.5f, true}};
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(0.1f);
	Player* player = logic->getPlayer();
	Unborn* unborn = logic->getUnborns().front();
	for (const auto& c : cases)
	{
		player->setState(new StandingStateController());
		_frames.step(2);
		b2Body* main = player->getMainBody();
		// Behind the hero's back, facing him.
		const float behind = player->getFacing() == 1 ? c.distance : -c.distance;
		const b2Vec2 at = main->GetWorldPoint(b2Vec2(behind, 0.0f));
		unborn->setInPlay(true);
		unborn->setTransform(at.x, at.y, main->GetAngle());
		unborn->setStandingState();
		// A step toward him turns it to him, then the punch.
		float pace = 0.5f;
		unborn->sendEvent(behind > 0.0f ? UnbornEvent::MoveLeft : UnbornEvent::MoveRight, &pace);
		// The step has to be played before the attack is sent, or the unborn would punch the way
		// it faced before.
		_frames.step();
		unborn->sendEvent(UnbornEvent::SimpleAttack);
		ASSERT_EQ(unborn->getStateId(), UnbornStateId::AttackSimple) << c.distance << " m";
		bool hurt = false;
		for (int i = 0; i < 120 && !hurt; ++i)
		{
			_frames.step();
			// Any state but standing counts as hurt, watched for up to 2 s; in the far case the
			// whole 2 s must pass with him still standing.
			hurt = player->getStateType() != PlayerStateTypeId::Standing;
		}
		EXPECT_EQ(hurt, c.dies) << c.distance << " m, hero state " << static_cast<int>(player->getStateType());
	}
}
