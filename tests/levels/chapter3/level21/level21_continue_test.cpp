#include "../../../objects/ObjectTestSupport.h"

#include "levels/chapter3/level21/Level21Logic.h"
#include "app/state/ObjectState.h"

#include <json/value.h>

#include <memory>

using namespace objecttest;

namespace level21continue
{
/// Only the player: a start from a state file before the rest of the level exists.
SceneBuilder level21BareScene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene, true, 1);
	addGamePlayer(scene);
	return scene;
}
} // namespace level21continue

using namespace level21continue;

TEST(Level21ContinueTest, AStartFromTheStateFileKeepsTheFightsMusic)
{
	Level level(level21BareScene(), {}, "lvl21_continue.json");
	auto* logic = new Level21Logic(level.world);
	// The state file is read before the set-up has made the music.
	Json::Value saved(Json::objectValue);
	saved["MusicConfig"] = 1;
	std::unique_ptr<ObjectState> state(new ObjectState(saved, nullptr));
	EXPECT_TRUE(logic->load(state.get()));
	logic->setupLevel();
	EXPECT_EQ(logic->getMusicConfig(), 1);
	EXPECT_EQ(level.started("LEVEL_21_MUSIC"), 1);
	// Without the Other, his hooks and the fight's steps are left out, not crashed on.
	logic->onThreatEventBody();
	logic->startFight();
	logic->runFinale();
	for (int i = 0; i < 600; ++i)
		logic->updateLogicHandlers(1.0f / 60.0f);
	// A value out of range is kept but not applied.
	saved["MusicConfig"] = 7;
	std::unique_ptr<ObjectState> odd(new ObjectState(saved, nullptr));
	logic->load(odd.get());
	EXPECT_EQ(logic->getMusicConfig(), 7);
	logic->release();
}
