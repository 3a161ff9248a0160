#include "support/ScriptedLevelFixture.h"

#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "levels/chapter3/level19/Level19Logic.h"
#include "objects/doors/Gate.h"
#include "platform/steam/SteamInputLocal.h"
#include "player/Player.h"
#include "support/FakeStoreClient.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace scriptedlevel;

namespace level19playthrough
{
class Level19PlayThrough : public ScriptedLevelFixture<Level19Logic>
{
protected:
	Level19PlayThrough() : ScriptedLevelFixture(18, "level19.xml", "lvl19.json") {}
};
} // namespace level19playthrough

using level19playthrough::Level19PlayThrough;

// The recorded keys bring the hero out of the home door and right through the trap corridor
// (the button drops the ceiling behind and opens the inner door ahead), under the ledge of the
// sleeping spider, to the bell: one blow wakes the spider, the hero steps past the bell, the
// spider's bite lights the eye lock and the gate opens; on to the Home, whose Action ends the
// level and opens level 20. When the scene changes, edit or re-record level19_playthrough.txt.
TEST_F(Level19PlayThrough, ThroughTheTrapAndTheSpiderGateToTheHomeDoor)
{
	FakeStoreClient store;
	SteamManager::getInstance()->init();
	SteamManager::getInstance()->update(0.0f);
	Level19Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	Player* player = find<Player>("Player");
	ASSERT_NE(player, nullptr);
	// QM_TRACE_PLAYTHROUGH=1 prints where the hero is twice a second, to re-record by.
	const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	int frame = 0;
	std::string error;
	ASSERT_TRUE(replay(std::string(QM_RECORDINGS_DIR) + "/levels/chapter3/level19/level19_playthrough.txt",
	                   [&]() {
		                   if (trace && frame++ % 30 == 0 && player->getMainBody())
		                   {
			                   const b2Vec2 p = player->getMainBody()->GetPosition();
			                   std::printf("frame %d polar %.1f state %d gate %d\n", frame - 1,
			                               std::atan2(p.y, p.x) * 57.29578f, static_cast<int>(player->getStateType()),
			                               find<Gate>("SpiderGate")->getState());
		                   }
		                   return level->isCompleted();
	                   },
	                   60 * 20, &error))
	    << error;
	EXPECT_TRUE(logic->isSpiderBellAchieved()) << "the spider's bite on the bell";
	EXPECT_NE(find<Gate>("SpiderGate")->getState(), 0) << "the spider gate opened";
	EXPECT_TRUE(logic->isLevelEndRunning());
	EXPECT_TRUE(level->isCompleted()) << "the Home door's ending did not come";
	const auto& calls = store.setAchievementCalls;
	EXPECT_NE(std::find(calls.begin(), calls.end(), "LVL19_SPIDER_BELL"), calls.end());
	LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(next->getLevelInfo()->getName(), "level20");
	EXPECT_TRUE(next->getLevelInfo()->isOpened());
	EXPECT_EQ(badLines(), std::vector<std::string>());
	_frames.runScene();
	_frames.step(2);
	SteamManager::destroyInstance();
	SteamAchievementsManager::destroyInstance();
	steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
}
