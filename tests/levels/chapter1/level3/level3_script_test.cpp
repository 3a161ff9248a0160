#include "support/ScriptedLevelFixture.h"

#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "engine/nodes/Node.h"
#include "level/controls/DefaultControllerListener.h"
#include "levels/chapter1/level3/Level3Logic.h"
#include "objects/draggables/DraggableBox.h"
#include "objects/platforms/MovingPlatform.h"
#include "objects/receivers/Sacura.h"
#include "objects/receivers/Well.h"
#include "objects/setpieces/Lighthouse.h"
#include "platform/steam/SteamInputLocal.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "support/FakeStoreClient.h"
#include "app/state/ObjectState.h"
#include "world/entities/EntityManager.h"
#include "world/objects/BaseWorldObject.h"

#include <box2d/b2_body.h>
#include <box2d/b2_math.h>
#include <json/value.h>

#include <algorithm>
#include <memory>

using namespace scriptedlevel;

namespace level3scripttest
{
class Level3Script : public ScriptedLevelFixture<Level3Logic>
{
protected:
	Level3Script() : ScriptedLevelFixture(2, "level3.xml", "lvl3.json") {}

	void TearDown() override
	{
		ScriptedLevelFixture::TearDown();
		if (_store)
		{
			SteamManager::destroyInstance();
			SteamAchievementsManager::destroyInstance();
			steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
		}
	}

	/// A running store that holds the achievements given.
	void startStore(const std::vector<std::string>& achieved)
	{
		_store = std::make_unique<FakeStoreClient>();
		for (const std::string& name : achieved)
			_store->achievements[name] = true;
		SteamManager::getInstance()->init();
		SteamManager::getInstance()->update(0.0f);
	}

	bool unlocked(const std::string& name) const
	{
		const auto& calls = _store->setAchievementCalls;
		return std::find(calls.begin(), calls.end(), name) != calls.end();
	}

	std::unique_ptr<FakeStoreClient> _store;
};

bool boxPresent(DraggableBox* box)
{
	return box->getMainNode()->isVisible() && box->getMainBody()->IsEnabled() && box->getGroundBody()->IsEnabled();
}

TEST_F(Level3Script, ThePortalBoxIsThereOnlyWithTheCubeAchievement)
{
	for (bool earned : {false, true})
	{
		SCOPED_TRACE(earned ? "earned" : "not earned");
		if (earned)
		{
			TearDown();
			SetUp();
			startStore({"LVL2_CUBE"});
		}
		Level3Logic* logic = build();
		ASSERT_NE(logic, nullptr);
		EXPECT_EQ(badLines(), std::vector<std::string>());
		DraggableBox* box = logic->getPortalBox();
		ASSERT_NE(box, nullptr);
		ASSERT_TRUE(box->getMainNode() && box->getMainBody() && box->getGroundBody());
		EXPECT_EQ(boxPresent(box), earned);
		EXPECT_EQ(box->getMainBody()->IsEnabled(), earned);
		EXPECT_EQ(box->getGroundBody()->IsEnabled(), earned);
	}
}

TEST_F(Level3Script, TheIntroGivesTheInputBackAndSavesOnce)
{
	Level3Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	auto* lighthouse = find<Lighthouse>("Lighthouse");
	ASSERT_NE(lighthouse, nullptr);
	EXPECT_EQ(lighthouse->getLighthouseState(), 3) << "working from the start";
	const size_t running = logic->getRunningHandlers().size();
	logic->startLighthouseEnding();
	EXPECT_EQ(logic->getRunningHandlers().size(), running) << "no ending while the intro runs";

	_frames.stepSeconds(4.1f);
	EXPECT_EQ(currentDialog(logic), "MOON_DIALOG");
	logic->closeDialog();
	_frames.stepSeconds(1.0f);
	EXPECT_TRUE(logic->isStartDialogShown());
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1);
	std::unique_ptr<ObjectState> saved(logic->save());
	ASSERT_NE(saved, nullptr);
	EXPECT_TRUE(saved->getState()["ShowStartDialog"].asBool());
	EXPECT_TRUE(saved->getState().isMember("_onCheckpointEvent"));
	EXPECT_FALSE(saved->getState()["_onCheckpointEvent"].asBool());
}

TEST_F(Level3Script, AContinueKeepsTheIntroDoneAndStillGivesTheInputBack)
{
	Level3Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.1f);
	logic->closeDialog();
	_frames.stepSeconds(1.0f);
	ASSERT_TRUE(logic->isStartDialogShown());
	logic->getStateStorage()->waitForWrites();
	ASSERT_TRUE(logic->getStateStorage()->fileExists()) << "the end of the intro was saved";

	// The level again from its state file, as after continue: the flag is back before the set-up.
	_frames.runScene();
	_frames.step(2);
	EntityManager::destroyInstance();
	Level3Logic* again = build();
	ASSERT_NE(again, nullptr);
	EXPECT_TRUE(again->isStartDialogShown());
	_frames.stepSeconds(4.1f);
	again->closeDialog();
	_frames.stepSeconds(1.0f);
	EXPECT_EQ(again->getDefaultControllerListener()->mode, 1) << "the input comes back after a restored intro";
}

// The well behind the start winds its bucket up once and sets it down at its spawn place; the
// sakura gives up its key once and goes dark. Both keep it in the state file: a continue brings
// the empty well and the dark tree back, and neither gives again.
TEST_F(Level3Script, TheWellAndTheSakuraGiveOnceAndAContinueKeepsThemSpent)
{
	Level3Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.1f);
	logic->closeDialog();
	_frames.stepSeconds(1.0f);
	auto* well = find<Well>("Well");
	auto* sakura = find<Sacura>("Sakura");
	auto* bucket = find<InventoryObject>("WellBucket");
	ASSERT_TRUE(well && sakura && bucket);
	ASSERT_EQ(well->getWellState(), 0);
	ASSERT_TRUE(well->onItemTakeBack());
	EXPECT_EQ(well->getWellState(), 2);
	_frames.stepSeconds(2.0f);
	EXPECT_EQ(well->getWellState(), 1);
	EXPECT_EQ(bucket->getState(), InWorld) << "the bucket came out";
	b2Body* spawn = well->getBodyInfo("WellSpawnBody").first;
	auto* bucketObject = dynamic_cast<BaseWorldObject*>(bucket);
	ASSERT_TRUE(spawn && bucketObject && bucketObject->getMainBody());
	EXPECT_LT((bucketObject->getMainBody()->GetPosition() - spawn->GetPosition()).Length(), 0.05f)
	    << "the bucket stands at the spawn place";
	EXPECT_FALSE(well->onItemTakeBack()) << "an empty well gives nothing";
	ASSERT_TRUE(sakura->onItemTakeBack());
	EXPECT_FALSE(sakura->onItemTakeBack()) << "a dark tree gives nothing";
	logic->getStateStorage()->save();
	logic->getStateStorage()->waitForWrites();

	_frames.runScene();
	_frames.step(2);
	EntityManager::destroyInstance();
	ASSERT_NE(build(), nullptr);
	well = find<Well>("Well");
	sakura = find<Sacura>("Sakura");
	ASSERT_TRUE(well && sakura);
	EXPECT_EQ(saved("Well")["State"], 1) << "the well came back empty";
	EXPECT_EQ(saved("Sakura")["state"], 1) << "the tree came back dark";
	EXPECT_FALSE(well->onItemTakeBack());
	EXPECT_FALSE(sakura->onItemTakeBack());
}

// The lift's deck coming down on a hero standing under it goes through him instead of pressing him
// into the planet, wherever under it he stands, and picks him up from the ground: he then rides it
// up to the top of the rock and down again without falling through.
TEST_F(Level3Script, TheLiftComesDownThroughAHeroUnderItAndThenCarriesHim)
{
	Level3Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.1f);
	logic->closeDialog();
	_frames.stepSeconds(1.0f);
	auto* lift = find<MovingPlatform>("LiftPlatform");
	Player* hero = logic->getPlayer();
	ASSERT_TRUE(lift && hero && lift->getMainBody() && hero->getMainBody());
	ASSERT_EQ(lift->getMovePoints().size(), 2u);
	b2Body* deck = lift->getMainBody();
	b2Body* body = hero->getMainBody();
	// The first point (by id) is the top of the rock, the second the ground.
	auto waitAt = [&](size_t point) {
		for (int frame = 0; frame < 60 * 15; ++frame)
		{
			if (lift->getIndex() == point && lift->getState() == 1)
				return true;
			_frames.step();
		}
		return false;
	};
	// Where the hero's centre is when he stands on the way, and the deck's radius at the ground.
	const float standing = body->GetPosition().Length();
	ASSERT_TRUE(waitAt(1));
	const float deckLow = deck->GetPosition().Length();
	const struct
	{
		const char* where;
		float along; // along the deck from its middle, towards the rock
	} spots[] = {{"at the foot of the rock", 0.25f}, {"half under its outer edge", -0.7f}, {"under its middle", 0.0f}};
	float deckHigh = 0.0f;
	for (const auto& spot : spots)
	{
		SCOPED_TRACE(spot.where);
		ASSERT_TRUE(waitAt(0)) << "the lift comes to the top";
		deckHigh = deck->GetPosition().Length();
		ASSERT_GT(deckHigh - deckLow, 2.5f);
		b2Vec2 at = deck->GetWorldPoint(b2Vec2(spot.along, 0.0f));
		at *= standing / at.Length();
		body->SetTransform(at, deck->GetAngle());
		body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
		float lowest = standing;
		for (int frame = 0; frame < 60 * 15 && !(lift->getIndex() == 1 && lift->getState() == 1); ++frame)
		{
			_frames.step();
			lowest = std::min(lowest, body->GetPosition().Length());
		}
		ASSERT_EQ(lift->getState(), 1) << "the lift comes down to the ground";
		EXPECT_FALSE(hero->isDead());
		EXPECT_GT(lowest, standing - 0.1f) << "pressed into the planet";
	}
	// Picked up by the deck, he is carried up to the top of the rock and back down.
	const struct
	{
		size_t point;
		float rise;
	} rides[] = {{0, deckHigh - deckLow}, {1, 0.0f}};
	for (const auto& ride : rides)
	{
		ASSERT_TRUE(waitAt(ride.point));
		_frames.step(30);
		EXPECT_NEAR(body->GetPosition().Length() - standing, ride.rise, 0.15f) << "point " << ride.point;
		EXPECT_FALSE(hero->isDead());
	}
	expectNoDeaths();
}

TEST_F(Level3Script, TheLighthouseEndsTheLevelAndAwardsTheMoonwalkWithoutDeaths)
{
	startStore({});
	Level3Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.1f);
	logic->closeDialog();
	_frames.stepSeconds(1.0f);
	logic->startLighthouseEnding();
	_frames.step();
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	EXPECT_EQ(currentDialog(logic), "LIGHTHOUSE_DIALOG");
	EXPECT_TRUE(unlocked("LVL3_MOONWALK"));
	EXPECT_TRUE(find<Lighthouse>("Lighthouse")->flashAfterWorking);
	logic->closeDialog();
	_frames.stepSeconds(2.9f);
	EXPECT_FALSE(_row->getLevelInfo()->isCompleted()) << "three seconds after the flash starts";
	_frames.stepSeconds(0.2f);
	EXPECT_TRUE(_row->getLevelInfo()->isCompleted());
	EXPECT_TRUE(_row->getLevelInfo()->isLevelWithoutDeath());
	EXPECT_TRUE(LevelsInfo::getInstance()->getNextLevel(_row)->getLevelInfo()->isOpened());
}
} // namespace level3scripttest
