#include "support/ScriptedLevelFixture.h"

#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonComet.h"
#include "bosses/moon/CatcherBossMoonProcessHandler.h"
#include "level/controls/DefaultControllerListener.h"
#include "levels/chapter1/level7/Level7Logic.h"
#include "objects/batteries/BatteryFactoryObject.h"
#include "objects/moons/Catcher.h"
#include "objects/spikes/Spike.h"
#include "objects/switches/ButtonCatcher.h"
#include "platform/steam/SteamInputLocal.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerStateController.h"
#include "player/PlayerStateTypeId.h"
#include "player/states/ShakeStateController.h"
#include "view/particles/PhysicsParticles.h"
#include "support/FakeStoreClient.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <json/value.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace scriptedlevel;

namespace level7test
{
constexpr int kBossCaught = 11;
constexpr int kBossFinalGrab = 26;
constexpr int kBossFalling = 15;
constexpr int kButtonOn = 2;
constexpr int kSpikeCommanded = 2;

class Level7Script : public ScriptedLevelFixture<Level7Logic>
{
protected:
	Level7Script() : ScriptedLevelFixture(6, "level7.xml", "lvl7.json") {}

	/// Steps frames until the condition holds; false when it still does not after the seconds.
	bool stepUntil(const std::function<bool()>& done, float seconds)
	{
		for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame)
		{
			if (done())
				return true;
			_frames.step();
		}
		return done();
	}

	/// The first catcher whose moon handler exists, caught at the boss's last life while it flies.
	Catcher* catchAtLastLife(Level7Logic* logic)
	{
		BossMoon* boss = logic->getBoss();
		boss->setLife(1);
		boss->setFlyState();
		_frames.step();
		Catcher* catcher = logic->getCatchers().front();
		catcher->hold();
		logic->getHandlerOf(catcher)->catchMoon();
		_frames.step();
		return catcher;
	}

	/// A fake store for the test's length; the level goes before the store does, even when an
	/// assertion ends the test early.
	struct StoreScope
	{
		explicit StoreScope(FrameStepper& frames) : frames(frames)
		{
			SteamManager::getInstance()->init();
			SteamManager::getInstance()->update(0.0f);
		}
		~StoreScope()
		{
			frames.runScene();
			frames.step(2);
			SteamManager::destroyInstance();
			SteamAchievementsManager::destroyInstance();
			steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
		}
		FakeStoreClient client;
		FrameStepper& frames;
	};

	int playerStateType(Player* player) const
	{
		return player && player->getCurrentState() ? static_cast<int>(player->getCurrentState()->getStateType()) : -1;
	}
};
} // namespace level7test

using namespace level7test;

TEST_F(Level7Script, TheLevelLoadsWithEveryObjectAndTheIntroSavesAndGivesTheInputBack)
{
	Level7Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	ASSERT_NE(logic->getBoss(), nullptr);
	EXPECT_FALSE(logic->getBoss()->isInert());
	ASSERT_EQ(logic->getCatchers().size(), 4u) << "one catcher for each of the boss's lives";
	for (Catcher* catcher : logic->getCatchers())
	{
		EXPECT_EQ(catcher->getState(), 2) << "catchers start off";
		ASSERT_NE(logic->getButtonOf(catcher), nullptr);
		EXPECT_EQ(logic->getButtonOf(catcher)->getState(), 0);
		EXPECT_NE(logic->getHandlerOf(catcher), nullptr);
	}
	EXPECT_EQ(find<BatteryFactoryObject>("BatteryFactory")->getState(), 1);
	Player* other = logic->getOther();
	ASSERT_NE(other, nullptr);
	EXPECT_FALSE(other->enabled);
	EXPECT_FALSE(other->getMainNode()->isVisible());
	EXPECT_FALSE(other->getMainBody()->IsEnabled());
	// Nothing of the moon's reaches it: its hit bodies are off as well.
	for (const WorldObject::BodyInfo& body : other->getBodies())
		EXPECT_FALSE(body.first->IsEnabled());
	EXPECT_NE(other->findParticles("OtherPoofParticles"), nullptr) << "the puff the Other steps out of";
	EXPECT_NE(find<BossMoonComet>("BossMoonComet")->findParticles("BossCometParticles"), nullptr) << "the comet's tail";
	// Each emitter the script fires shows its effect where it bursts.
	for (const char* name : {"PlayerBlood", "CatcherParticles", "CometBoomParticles"})
	{
		auto* emitter = find<PhysicsParticles>(name);
		ASSERT_NE(emitter, nullptr) << name;
		EXPECT_FALSE(emitter->getParticlesOfBody(emitter->getMainBody()).empty()) << name << " shows nothing";
	}
	EXPECT_EQ(started("LEVEL_7_MAIN"), 1);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	EXPECT_FALSE(logic->hasCheckpointSave());

	_frames.stepSeconds(4.3f);
	logic->getStateStorage()->waitForWrites();
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1);
	EXPECT_TRUE(logic->hasCheckpointSave()) << "the end of the intro saves the level";
	EXPECT_FALSE(logic->getOther()->getMainNode()->isVisible()) << "the Other stays out of play";
	std::unique_ptr<ObjectState> saved(logic->save());
	EXPECT_FALSE(saved->getState()["_ckeckpointBeforeFunalGrab"].asBool());
}

TEST_F(Level7Script, ThePoweredCatcherUnderTheSleepingMoonWakesItAndTheBattleBegins)
{
	Level7Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.3f);
	// The sleeping moon drifts round on its orbit; the catcher beside the start waits for it.
	Catcher* under = logic->getCatchers().front();
	EXPECT_FALSE(logic->getHandlerOf(under)->isOverCatcher());
	under->setWait();
	ASSERT_TRUE(stepUntil([&]() { return logic->getBoss()->getStateId() != 2; }, 60.0f));
	EXPECT_EQ(logic->getBoss()->getStateId(), 3) << "the moon wakes";
	EXPECT_EQ(logic->getButtonOf(under)->getState(), 0) << "the first catch leaves the button off";
	EXPECT_EQ(started("LEVEL_7_BATTLE"), 1);
	EXPECT_EQ(logic->getBossHandler(), nullptr);
	EXPECT_TRUE(stepUntil([&]() { return logic->getBossHandler() != nullptr; }, 15.0f))
	    << "the fight mind comes when the growl is over";
	EXPECT_FALSE(logic->isFinalGrabCheckpoint());
}

TEST_F(Level7Script, ACatchAtTheLastLifeSetsTheFlagSavesAndAContinueComesBackThere)
{
	Level7Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.3f);
	logic->getStateStorage()->waitForWrites();
	Catcher* catcher = catchAtLastLife(logic);
	EXPECT_EQ(logic->getBoss()->getStateId(), kBossCaught);
	EXPECT_EQ(logic->getButtonOf(catcher)->getState(), kButtonOn) << "the button lights for the last press";
	EXPECT_TRUE(logic->isFinalGrabCheckpoint());
	logic->getStateStorage()->waitForWrites();

	// The level again from its state file, as after continue.
	_frames.runScene();
	_frames.step(2);
	EntityManager::destroyInstance();
	Level7Logic* again = build();
	ASSERT_NE(again, nullptr);
	EXPECT_TRUE(again->isFinalGrabCheckpoint());
	EXPECT_EQ(again->getBoss()->getLife(), 1);
	WorldContent* content = _world->getWorldContent();
	for (WorldObject* object : content->findObjectsByType("Spike"))
		EXPECT_EQ(dynamic_cast<Spike*>(object)->getCommandState(), kSpikeCommanded) << object->getName();

	// A saved state without the flag changes nothing; a bad one keeps the flag too.
	Json::Value badValue(Json::objectValue);
	badValue["_ckeckpointBeforeFunalGrab"] = 3;
	for (const Json::Value& value : {Json::Value(Json::objectValue), badValue})
	{
		ObjectState state(value, &again->getStateKey());
		EXPECT_TRUE(again->load(&state));
		EXPECT_TRUE(again->isFinalGrabCheckpoint()) << value.toStyledString();
	}
}

TEST_F(Level7Script, AButtonPushedWhileItsCatcherHoldsNothingOnlyGoesOff)
{
	Level7Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.3f);
	Catcher* catcher = logic->getCatchers().back();
	ButtonCatcher* button = logic->getButtonOf(catcher);
	button->setOn();
	button->onPlayerAction();
	_frames.stepSeconds(1.0f);
	EXPECT_EQ(button->getState(), 0);
	EXPECT_EQ(catcher->getState(), 2) << "no overload without the moon";
}

// From the last press to the end of the chapter: the grab pins the hero to the moon's right arm,
// the catcher's blast kills the moon, the hero falls free with the own filter back, crawls, the
// Other comes, speaks and plunges the shovel, and the level opens the first hospital.
TEST_F(Level7Script, TheLastPressRunsTheFinalGrabTheFallAndTheOthersEnding)
{
	StoreScope store(_frames);
	Level7Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.3f);
	Player* player = logic->getPlayer();
	const b2Filter before = player->getMainFixture()->GetFilterData();
	Catcher* catcher = catchAtLastLife(logic);
	BossMoon* boss = logic->getBoss();
	logic->getButtonOf(catcher)->onPlayerAction();
	EXPECT_EQ(boss->getStateId(), kBossFinalGrab);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	EXPECT_EQ(started("LEVEL_7_ENDING"), 1);

	// The arm swings with its finger bone after the hold is applied: the hero stays within a hand.
	b2Body* arm = boss->getArmRightBody();
	auto held = [&]() {
		return player->getMainFixture()->GetFilterData().maskBits == 0 &&
		       (player->getMainBody()->GetPosition() - arm->GetPosition()).Length() < 0.5f;
	};
	ASSERT_TRUE(stepUntil(held, 1.4f)) << "the grab holds the hero at the right arm; boss " << boss->getStateId()
	                                   << " player " << playerStateType(player);
	_frames.step(5);
	EXPECT_TRUE(held());

	ASSERT_TRUE(stepUntil([&]() { return boss->getStateId() == kBossFalling; }, 10.0f)) << "the blast kills the moon";
	EXPECT_EQ(boss->getLife(), 0);
	EXPECT_EQ(catcher->getState() >= 5, true) << "the catcher blew up";
	const auto& calls = store.client.setAchievementCalls;
	EXPECT_NE(std::find(calls.begin(), calls.end(), "LVL7_BOOS_MOON_KILLER"), calls.end());

	ASSERT_TRUE(stepUntil([&]() { return logic->getDefaultControllerListener()->mode == 1; }, 15.0f))
	    << "thrown off, the hero crawls with the input back";
	const b2Filter after = player->getMainFixture()->GetFilterData();
	EXPECT_EQ(after.categoryBits, before.categoryBits);
	EXPECT_EQ(after.maskBits, before.maskBits);
	EXPECT_EQ(after.groupIndex, before.groupIndex);

	// The lying moon waits for the crawl before its last blow.
	_frames.stepSeconds(2.0f);
	EXPECT_NE(boss->getStateId(), 29);
	float push = 1.0f;
	player->sendCommand(PlayerCommandId::MoveRight, &push);
	ASSERT_TRUE(stepUntil([&]() { return currentDialog(logic) == "ANOTHER_PLAYER_DIALOG"; }, 60.0f))
	    << "boss state " << boss->getStateId() << ", player state " << playerStateType(player);
	EXPECT_TRUE(logic->getOther()->getMainNode()->isVisible());
	EXPECT_LE((logic->getOther()->getMainBody()->GetPosition() - player->getMainBody()->GetPosition()).Length(),
	          7.0f + 1.0e-3f);
	// The dialog closes once it is up.
	ASSERT_TRUE(stepUntil(
	    [&]() {
		    logic->closeDialog();
		    return currentDialog(logic).empty();
	    },
	    10.0f));
	LevelInfo* level = _row->getLevelInfo();
	ASSERT_TRUE(stepUntil([level]() { return level->isCompleted(); }, 15.0f)) << "the shovel ends the level";
	LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(next->getLevelInfo()->getName(), "Hospital 1");
	EXPECT_TRUE(next->getLevelInfo()->isOpened());
	LevelSceneInfo* chapter2 = LevelsInfo::getInstance()->getNextLevel(next);
	ASSERT_NE(chapter2, nullptr);
	EXPECT_EQ(chapter2->getLevelInfo()->getChapter(), 1) << "the hospital leads on into the second chapter";
	EXPECT_EQ(badLines(), std::vector<std::string>());
}

// The comet's ground impact: within 10 m it throws the hero, within 20 m it shakes, beyond that
// nothing; the bounds themselves belong to the nearer band.
TEST_F(Level7Script, TheCometImpactKnocksDownWithinTenMetresAndShakesWithinTwenty)
{
	struct Case
	{
		float distance;
		const char* reaction;
	};
	const Case cases[] = {{10.0f, "falls"}, {20.0f, "shakes"}, {20.5f, "nothing"}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.distance);
		TearDown();
		SetUp();
		Level7Logic* logic = build();
		ASSERT_NE(logic, nullptr);
		_frames.stepSeconds(4.3f);
		Player* player = logic->getPlayer();
		auto* comet = find<BossMoonComet>("BossMoonComet");
		ASSERT_NE(comet, nullptr);
		player->getMainBody()->SetTransform(b2Vec2(0.0f, 17.0f), 0.0f);
		comet->getMainBody()->SetTransform(b2Vec2(c.distance, 17.0f), 0.0f);
		PlayerStateController* before = player->getCurrentState();
		logic->onCometImpact();
		const int type = playerStateType(player);
		const bool falls = type == static_cast<int>(PlayerStateTypeId::FallingBackward) ||
		                   type == static_cast<int>(PlayerStateTypeId::FallingForward);
		const bool shakes = dynamic_cast<ShakeStateController*>(player->getCurrentState()) != nullptr;
		EXPECT_EQ(falls, std::string(c.reaction) == "falls");
		EXPECT_EQ(shakes, std::string(c.reaction) == "shakes");
		if (std::string(c.reaction) == "nothing")
		{
			EXPECT_EQ(player->getCurrentState(), before);
		}
	}
}

// A level without the Other still sets up and fights; the script says once what it skips.
TEST_F(Level7Script, AMissingOtherIsReportedOnceAndTheRestStillSetsUp)
{
	Level7Logic* logic = build(sceneRenaming("\"Other\"", "\"Stranger\""));
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(logic->getOther(), nullptr);
	const std::string log = logSinceBuild();
	size_t count = 0;
	const std::string line = "Level7Logic object Other";
	for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
		++count;
	EXPECT_EQ(count, 1u);
	EXPECT_EQ(logic->getCatchers().size(), 4u);
	EXPECT_FALSE(logic->getBoss()->isInert());
}
