#include "support/ScriptedLevelFixture.h"

#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "levels/chapter2/level12/Level12Logic.h"
#include "objects/doors/Gate.h"
#include "platform/steam/SteamInputLocal.h"
#include "player/Player.h"
#include "support/FakeStoreClient.h"

#include <algorithm>

namespace level12playthrough
{
class Level12PlayThrough : public scriptedlevel::ScriptedLevelFixture<Level12Logic>
{
protected:
	Level12PlayThrough() : ScriptedLevelFixture(11, "level12.xml", "lvl12.json") {}
};
} // namespace level12playthrough

using namespace level12playthrough;

// The recorded keys walk the hero off the ledge onto the bridge the Other breaks, up from the
// grass and along the right way: the ceiling trap's fall holds the exit gate open, the way's end
// gives its achievement, and the church's Action rings up the spine lift that ends the level and
// opens level 13. When the scene changes, edit or re-record level12_playthrough.txt beside this
// file. The left way is covered by the script tests of the way rewards.
TEST_F(Level12PlayThrough, ByTheTrapsWayToTheChurch)
{
	FakeStoreClient store;
	SteamManager::getInstance()->init();
	SteamManager::getInstance()->update(0.0f);
	Level12Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	std::string error;
	ASSERT_TRUE(replay(std::string(QM_RECORDINGS_DIR) + "/levels/chapter2/level12/level12_playthrough.txt",
	                   [level]() { return level->isCompleted(); }, 60 * 20, &error))
	    << error;
	EXPECT_TRUE(logic->isBridgeBroken());
	EXPECT_TRUE(logic->hasPlayerLandedInGrass());
	EXPECT_FALSE(find<Player>("Player")->isDead());
	EXPECT_GE(find<Gate>("GateExit")->getState(), 4) << "the fallen trap holds the button down";
	EXPECT_TRUE(logic->isTrapsWayDone());
	EXPECT_FALSE(logic->isMonstersWayDone());
	EXPECT_EQ(logic->getMusicConfig(), 4) << "out of the cave by the church";
	EXPECT_TRUE(level->isCompleted()) << "the spine lift's ride did not come";
	const auto& calls = store.setAchievementCalls;
	EXPECT_NE(std::find(calls.begin(), calls.end(), "LVL12_RIGHT_WAY_TRAPS"), calls.end());
	EXPECT_EQ(std::find(calls.begin(), calls.end(), "LVL12_LEFT_WAY_MONSTERS"), calls.end());
	LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(next->getLevelInfo()->getName(), "level13");
	EXPECT_TRUE(next->getLevelInfo()->isOpened());
	EXPECT_EQ(badLines(), std::vector<std::string>());
	_frames.runScene();
	_frames.step(2);
	SteamManager::destroyInstance();
	SteamAchievementsManager::destroyInstance();
	steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
}
