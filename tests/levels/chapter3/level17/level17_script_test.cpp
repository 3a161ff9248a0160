#include "../../../objects/ObjectTestSupport.h"

#include "app/services/Logger.h"
#include "levels/chapter3/level17/Level17Logic.h"
#include "objects/lifts/CartLiftIndicator.h"
#include "player/Player.h"

using namespace objecttest;

namespace
{
constexpr float kStep = 1.0f / 60.0f;

/// The player, the lift's indicator and the cart blocker; the rest of the level is missing.
SceneBuilder cartScene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene, true, 1);
	addGamePlayer(scene);
	const int indicator = addObjectBody(scene, 0, b2Vec2(4.0f, 2.0f), "CartLiftIndicator", 20, "CartLiftIndicator");
	scene.addBox(indicator, 0.2f, 0.2f)["sensor"] = true;
	const int blocker = addObjectBody(scene, 0, b2Vec2(8.0f, 1.0f), "Object", 21, "CartBlocker");
	scene.addBox(blocker, 0.5f, 1.0f);
	return scene;
}

bool blockerEnabled(Level& level)
{
	b2Body* body = level.body("CartBlocker");
	return body && body->IsEnabled();
}

ObjectState* savedBlocker(bool used)
{
	Json::Value state(Json::objectValue);
	state["_useCarBloker"] = used;
	return new ObjectState(state, nullptr);
}
} // namespace

TEST(Level17ScriptTest, TheChurchIntroKeepsTheControlsForTwelveAndAHalfSeconds)
{
	Level level(cartScene(), {}, "lvl17_intro.json");
	auto* logic = new Level17Logic(level.world);
	const size_t logStart = Logger::getInstance()->getText().size();
	logic->setupLevel();
	EXPECT_FALSE(logic->isPlayerControlEnabled()) << "the player wakes without control";
	// Each step of the sequence hands over on the next frame: a few frames' slack past 12.6 s.
	for (int i = 0; i < 750; ++i)
		logic->updateLogicHandlers(kStep);
	EXPECT_FALSE(logic->isPlayerControlEnabled()) << "still lying at 12.5 s";
	for (int i = 0; i < 18; ++i)
		logic->updateLogicHandlers(kStep);
	EXPECT_TRUE(logic->isPlayerControlEnabled()) << "the controls are back by 12.8 s";
	// A missing object is named once, though two steps use it, and its steps are left out.
	const std::string log = Logger::getInstance()->getText().substr(logStart);
	const std::string line = "Level17Logic object ChurchCameraPoint-->";
	const size_t first = log.find(line);
	EXPECT_NE(first, std::string::npos);
	EXPECT_EQ(log.find(line, first + 1), std::string::npos);
	logic->release();
}

TEST(Level17ScriptTest, TheLiftIndicatorShowsWhereTheCartStands)
{
	Level level(cartScene(), {}, "lvl17_indicator.json");
	auto* logic = new Level17Logic(level.world);
	logic->setupLevel();
	auto* indicator = level.find<CartLiftIndicator>("CartLiftIndicator");
	ASSERT_NE(indicator, nullptr);
	const struct
	{
		int presence;
		int light;
	} rolls[] = {{2, 2}, {3, 1}, {1, 0}, {7, 0}};
	for (const auto& roll : rolls)
	{
		logic->onCartPresenceChanged(roll.presence);
		EXPECT_EQ(indicator->getLight(), roll.light) << "presence " << roll.presence;
	}
	// Without the lift a press does nothing at all.
	logic->onLiftButtonPressed();
	logic->release();
}

TEST(Level17ScriptTest, TheCartBlockerFollowsTheSavedFlag)
{
	for (const bool used : {false, true})
	{
		SCOPED_TRACE(used ? "blocker used" : "blocker unused");
		Level level(cartScene(), {}, "lvl17_blocker.json");
		auto* logic = new Level17Logic(level.world);
		// A continue loads before the set-up: the flag waits for the blocker to be found.
		std::unique_ptr<ObjectState> state(savedBlocker(used));
		EXPECT_TRUE(logic->load(state.get()));
		logic->setupLevel();
		EXPECT_EQ(blockerEnabled(level), used);
		EXPECT_EQ(logic->isCarBlockerUsed(), used);
		std::unique_ptr<ObjectState> saved(logic->save());
		ASSERT_NE(saved, nullptr);
		EXPECT_EQ(saved->getState()["_useCarBloker"].asBool(), used);
		// A reload in place sets the body again; a state without the key leaves it off.
		ObjectState empty(Json::Value(Json::objectValue), nullptr);
		logic->load(&empty);
		EXPECT_FALSE(blockerEnabled(level));
		logic->release();
	}
}
