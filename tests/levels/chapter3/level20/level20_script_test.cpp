/*
 * Checks the level 20 script in a small built scene instead of the real level file: the
 * three-panel number code that brings out the coin, and the arena whose end brings out a key. Each
 * test builds a Level from level20Scene, creates the logic on that level's world, runs setupLevel
 * and ends with release. Time passes for the script through runFor, which ticks its handlers in
 * fixed steps, so waves and delays run without waiting in real time. The script finds its objects
 * by name, so the names in the scene must match those it looks up.
 */
#include "../../../objects/ObjectTestSupport.h"

#include "levels/chapter3/level20/Level20Logic.h"
#include "objects/items/SpriteInventoryObject.h"
#include "objects/puzzles/NumberGuy.h"
#include "objects/puzzles/NumberPannel.h"
#include "objects/triggers/EventBody.h"
#include "player/InventoryObject.h"

#include <box2d/b2_body.h>

using namespace objecttest;

namespace level20test
{
constexpr float kStep = 1.0f / 60.0f;

/// An item drawn by a picture, as the coin and the key are.
void addSpriteItem(SceneBuilder& scene, int id, const std::string& name, const b2Vec2& at, const std::string& state)
{
	// The id and name here are used again below for the picture's part, which ties the image to
	// this object.
	const int item = addObjectBody(scene, 0, at, "SpriteInventoryObject", id, name);
	scene.addBox(item, 0.2f, 0.2f)["sensor"] = true;
	// The state is spliced into JSON text, so it must be a plain state name: "Hidden" gives an
	// InventoryObjectState of "Hidden". Both items carry the same TypeName, so tests tell them
	// apart by object name.
	SceneBuilder::setStringProperty(scene.body(item), "CustomProperty",
	                                R"({"InventoryObject": {"InventoryObjectState": ")" + state +
	                                    R"(", "TypeName": "COIN"}})");
	Json::Value& picture = scene.addImage(item, writePicture("level20" + name, 16, 16), 3.0f, name + "Image");
	SceneBuilder::setPart(picture, "SpriteInventoryObject", id, "Image");
}

/// The player, the code's panels and its guy, the coin, the arena's event, the key and its place.
SceneBuilder level20Scene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene, true, 1);
	addGamePlayer(scene);
	// Eleven looks, one for waiting and one for each digit 0 to 9; the panels' skeleton file below
	// is written with these names.
	std::vector<std::string> panelLooks = {"Wait"};
	for (int digit = 0; digit < 10; ++digit)
		panelLooks.push_back("Number" + std::to_string(digit));
	// Four bodies 3 m apart with ids 31 to 34: the first three are NumberPannel1 to NumberPannel3,
	// the fourth at x = 12 is the guy.
	for (int i = 1; i <= 4; ++i)
	{
		const bool guy = i == 4;
		const char* key = guy ? "NumberGuy" : "NumberPannel";
		const std::string name = guy ? "NumberGuy" : "NumberPannel" + std::to_string(i);
		const int body = addObjectBody(scene, 0, b2Vec2(3.0f * i, 3.0f), key, 30 + i, name);
		setFixturePart(scene.addBox(body, 0.3f, 0.3f), key, 30 + i, "Main");
		const std::string imageName = std::string(key) + "Image";
		Json::Value& image = scene.addImage(body, "", 1.0f, imageName);
		SceneBuilder::setPart(image, key, 30 + i, imageName);
		SceneBuilder::setStringProperty(
		    image, "AnimationFile",
		    writeSkeleton(key, guy ? std::vector<std::string>{"Repairing", "Repaired", "Stand"} : panelLooks));
	}
	// The coin starts InWorld, so a test that finds it Hidden knows the set-up hid it. The key
	// starts Hidden, so finding it InWorld shows the arena brought it out.
	addSpriteItem(scene, 40, "Coin", b2Vec2(6.0f, 1.0f), "InWorld");
	addSpriteItem(scene, 41, "PowerCageKey", b2Vec2(9.0f, 1.0f), "Hidden");
	const int event = addObjectBody(scene, 0, b2Vec2(20.0f, 1.0f), "EventBody", 42, "ArenaEvent");
	scene.addBox(event, 1.0f, 1.0f)["sensor"] = true;
	// The arena test compares the key's final place with this body. It stands at x = 24, well away
	// from the key's own x = 9, so a key that was not moved fails the check.
	const int marker = addObjectBody(scene, 0, b2Vec2(24.0f, 1.0f), "Object", 43, "EnemyPositionLeft1");
	scene.addBox(marker, 0.1f, 0.1f)["sensor"] = true;
	return scene;
}

// Returns a new object that the caller owns; the tests hold it in a unique_ptr.
ObjectState* level20State(const Json::Value& values)
{
	return new ObjectState(values, nullptr);
}

// Ticks the script's handlers only. The step count is cut to a whole number: 6 seconds give 360
// steps.
void runFor(Level20Logic* logic, float seconds)
{
	for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
		logic->updateLogicHandlers(kStep);
}

/// Battery in and out until the garland's draw gives the code 1-0-6.
bool drawPatternZero(Level& level, Level20Logic* logic)
{
	// The draw is random, so it is repeated up to 64 times. The caller must check the result,
	// since the fixed press counts in the code test fit only 1-0-6.
	for (int attempt = 0; attempt < 64; ++attempt)
	{
		logic->onBatteryRemoved();
		logic->onBatteryInserted();
		if (level.find<NumberPannel>("NumberPannel1")->targetNumber == 1 &&
		    level.find<NumberPannel>("NumberPannel2")->targetNumber == 0 &&
		    level.find<NumberPannel>("NumberPannel3")->targetNumber == 6)
			return true;
	}
	return false;
}

// Panels count from 0 here, while their names count from 1. From a waiting panel, n presses up to
// ten show n - 1, so a digit d takes d + 1 presses.
void dial(Level20Logic* logic, int panel, int presses)
{
	for (int i = 0; i < presses; ++i)
		logic->onButtonPressed(panel);
}
} // namespace level20test

using namespace level20test;

TEST(Level20ScriptTest, TheCodeOneZeroSixWinsOnceAndTheFailSoundPlaysOnlyBeforeTheWin)
{
	Level level(level20Scene(), {}, "lvl20_code.json");
	auto* logic = new Level20Logic(level.world);
	logic->setupLevel();
	auto* coin = level.find<SpriteInventoryObject>("Coin");
	ASSERT_NE(coin, nullptr);
	EXPECT_EQ(coin->getState(), InventoryObjectState::Hidden) << "the unsolved code hides the coin";
	ASSERT_TRUE(drawPatternZero(level, logic));
	auto* first = level.find<NumberPannel>("NumberPannel1");
	// A waiting panel shows 0 on the first press; 9 turns over to 0.
	dial(logic, 0, 1);
	EXPECT_EQ(first->getNumber(), 0);
	// Ten presses are one full turn through the digits, from 0 back to 0.
	dial(logic, 0, 10);
	EXPECT_EQ(first->getNumber(), 0);

	// A wrong code before the win: the fail sound, the panels blank.
	dial(logic, 1, 1);
	// The panels now read 0-0-0 against the drawn 1-0-6.
	dial(logic, 2, 1);
	EXPECT_FALSE(logic->checkNumbers());
	EXPECT_EQ(level.started("NUMBER_GUY_FAIL"), 1);
	EXPECT_EQ(first->getNumber(), NumberPannel::kWaiting);

	// The failed check blanked the panels, so counting starts from waiting again: 2, 1 and 7
	// presses give 1, 0 and 6.
	dial(logic, 0, 2);
	dial(logic, 1, 1);
	dial(logic, 2, 7);
	EXPECT_TRUE(logic->checkNumbers());
	EXPECT_TRUE(logic->isNumbersWin());
	EXPECT_EQ(level.started("NUMBER_GUY_WIN"), 1);
	EXPECT_EQ(coin->getState(), InventoryObjectState::InWorld);

	// After the win neither the right nor a wrong code makes a sound; both blank the panels.
	dial(logic, 0, 2);
	dial(logic, 1, 1);
	dial(logic, 2, 7);
	// The check returns true only for the win itself; the right code entered again gives false.
	EXPECT_FALSE(logic->checkNumbers());
	dial(logic, 0, 3);
	EXPECT_FALSE(logic->checkNumbers());
	EXPECT_EQ(level.started("NUMBER_GUY_WIN"), 1);
	EXPECT_EQ(level.started("NUMBER_GUY_FAIL"), 1);
	EXPECT_EQ(first->getNumber(), NumberPannel::kWaiting);
	logic->release();
}

TEST(Level20ScriptTest, AContinueAfterTheWinKeepsTheCoin)
{
	// The unsolved round is the contrast: both rounds use the same scene with the coin InWorld, so
	// only the saved flag can make the difference.
	for (const bool won : {false, true})
	{
		SCOPED_TRACE(won ? "code solved" : "code unsolved");
		Level level(level20Scene(), {}, "lvl20_coin.json");
		auto* logic = new Level20Logic(level.world);
		// A continue loads before the set-up.
		Json::Value saved(Json::objectValue);
		saved["_numbersWin"] = won;
		std::unique_ptr<ObjectState> state(level20State(saved));
		EXPECT_TRUE(logic->load(state.get()));
		logic->setupLevel();
		EXPECT_EQ(level.find<SpriteInventoryObject>("Coin")->getState(),
		          won ? InventoryObjectState::InWorld : InventoryObjectState::Hidden);
		std::unique_ptr<ObjectState> again(logic->save());
		ASSERT_NE(again, nullptr);
		const Json::Value& values = again->getState();
		EXPECT_EQ(values["_numbersWin"].asBool(), won);
		for (const char* key : {"_dog1Dead", "_dog2Dead", "_dog3Dead", "_headlees1Dead", "_headlees2Dead",
		                        "_headlees3Dead", "_headlees1FastDead", "_headlees2FastDead", "_headlees3FastDead"})
		{
			// The loaded state had none of these keys, so save must write them itself. The type is
			// tested first because a missing key reads as null, and null converts to false as
			// well.
			ASSERT_TRUE(values[key].isBool()) << key;
			EXPECT_FALSE(values[key].asBool()) << key;
		}
		logic->release();
	}
}

TEST(Level20ScriptTest, TheArenaStartsOnceAndItsEndLaysTheKeyAtTheFirstLeftPosition)
{
	Level level(level20Scene(), {}, "lvl20_arena.json");
	auto* logic = new Level20Logic(level.world);
	logic->setupLevel();
	auto* key = level.find<SpriteInventoryObject>("PowerCageKey");
	ASSERT_NE(key, nullptr);
	EXPECT_EQ(key->getState(), InventoryObjectState::Hidden);
	logic->onArenaEntered();
	// The second entry must start nothing more; the applause counts at the end would show a second
	// run.
	logic->onArenaEntered();
	EXPECT_FALSE(level.find<EventBody>("ArenaEvent")->isActive());
	EXPECT_TRUE(logic->isDeathWatchRunning());
	runFor(logic, 6.0f);
	EXPECT_EQ(logic->currentWave(), 1);
	// Without creatures in this level each wave's death test holds at once.
	runFor(logic, 55.0f);
	EXPECT_FALSE(logic->isArenaWaveRunning());
	EXPECT_FALSE(logic->isDeathWatchRunning()) << "the boo watcher goes with the victory";
	EXPECT_EQ(key->getState(), InventoryObjectState::InWorld);
	const b2Vec2 at = level.body("EnemyPositionLeft1")->GetPosition();
	EXPECT_NEAR(key->getMainBody()->GetPosition().x, at.x, 0.01f);
	EXPECT_NEAR(key->getMainBody()->GetPosition().y, at.y, 0.01f);
	EXPECT_EQ(level.started("ARENA_APPLAUSE_LONG"), 2);
	EXPECT_EQ(level.started("ARENA_APPLAUSE_SHORT"), 2);
	logic->release();
}

// Stops the arena in its first wave by loading an empty state, then runs longer than the whole
// arena takes in the test above, to show that no handler left over brings out the key.
TEST(Level20ScriptTest, AReloadDropsTheRunningWaveAndTheDeathWatch)
{
	Level level(level20Scene(), {}, "lvl20_reload.json");
	auto* logic = new Level20Logic(level.world);
	logic->setupLevel();
	logic->onArenaEntered();
	runFor(logic, 8.0f);
	ASSERT_EQ(logic->currentWave(), 1);
	std::unique_ptr<ObjectState> state(level20State(Json::Value(Json::objectValue)));
	EXPECT_TRUE(logic->load(state.get()));
	EXPECT_FALSE(logic->isArenaWaveRunning());
	EXPECT_FALSE(logic->isDeathWatchRunning());
	runFor(logic, 60.0f);
	EXPECT_EQ(level.find<SpriteInventoryObject>("PowerCageKey")->getState(), InventoryObjectState::Hidden)
	    << "nothing goes on until the arena's event fires again";
	// Counts from the start of the test, so it also shows that the first 8 seconds played no short
	// applause.
	EXPECT_EQ(level.started("ARENA_APPLAUSE_SHORT"), 0);
	logic->release();
}
