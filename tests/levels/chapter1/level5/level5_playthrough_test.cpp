#include "support/ScriptedLevelFixture.h"

#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "levels/chapter1/level5/Level5Logic.h"
#include "platform/steam/SteamInputLocal.h"
#include "support/FakeStoreClient.h"

using namespace scriptedlevel;

namespace level5playthrough
{
class Level5PlayThrough : public ScriptedLevelFixture<Level5Logic>
{
protected:
	Level5PlayThrough() : ScriptedLevelFixture(4, "level5.xml", "lvl5.json") {}
};
} // namespace level5playthrough

using namespace level5playthrough;

// The recorded keys bring the hero out of the light and through the Other's visit, which puts
// the battery into the moon catcher, then walk left past the level's mechanisms, trying the Action
// every few steps, to the lighthouse, whose Action ends the level and opens level 6. When the
// scene changes, edit or re-record level5_playthrough.txt beside this file.
TEST_F(Level5PlayThrough, FromTheLightToTheLighthouse)
{
	FakeStoreClient store;
	SteamManager::getInstance()->init();
	SteamManager::getInstance()->update(0.0f);
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	ASSERT_FALSE(level->isCompleted()) << "the level must be played, not found done";
	std::string error;
	ASSERT_TRUE(replay(std::string(QM_RECORDINGS_DIR) + "/levels/chapter1/level5/level5_playthrough.txt",
	                   [level]() { return level->isCompleted(); }, 60 * 20, &error))
	    << error;
	EXPECT_TRUE(logic->isOtherDialogDone());
	EXPECT_TRUE(logic->hasOtherGone()) << "the Other put the battery in and vanished";
	EXPECT_EQ(started("LVL5"), 1);
	EXPECT_TRUE(level->isCompleted()) << "the lighthouse ending did not come";
	EXPECT_TRUE(level->isLevelWithoutDeath());
	LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(next->getLevelInfo()->getName(), "level6");
	EXPECT_TRUE(next->getLevelInfo()->isOpened());
	EXPECT_EQ(badLines(), std::vector<std::string>());
	_frames.runScene();
	_frames.step(2);
	SteamManager::destroyInstance();
	SteamAchievementsManager::destroyInstance();
	steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
}
