#include "support/ScriptedLevelFixture.h"

#include "levels/chapter3/level18/Level18Logic.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "platform/steam/SteamInputLocal.h"
#include "support/FakeStoreClient.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>

using namespace scriptedlevel;

namespace level18playthrough
{
class Level18PlayThrough : public ScriptedLevelFixture<Level18Logic>
{
protected:
	Level18PlayThrough() : ScriptedLevelFixture(17, "level18.xml", "lvl18.json") {}

	/// Where the hero stands round the planet, in degrees (the start is 90).
	float heroPolar(Level18Logic* logic) const
	{
		const b2Vec2 at = logic->getPlayer()->getMainBody()->GetPosition();
		return std::atan2(at.y, at.x) * 180.0f / 3.14159265f;
	}
};
} // namespace level18playthrough

using namespace level18playthrough;

// The recorded keys bring the hero out of the home door, past the spider's word and along the
// dark trail, whose achievement comes first, past the switcher and the house to the Home, whose
// Action runs the ending and opens level 19. The strange trail is covered by the script test.
// When the scene changes, edit or re-record level18_playthrough.txt beside this file.
TEST_F(Level18PlayThrough, FromTheHomeDoorByTheDarkTrailToTheHome)
{
	FakeStoreClient store;
	SteamManager::getInstance()->init();
	SteamManager::getInstance()->update(0.0f);
	Level18Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	std::string error;
	ASSERT_TRUE(replay(std::string(QM_RECORDINGS_DIR) + "/levels/chapter3/level18/level18_playthrough.txt",
	                   [level]() { return level->isCompleted(); }, 60 * 15, &error))
	    << error;
	EXPECT_TRUE(logic->isDarkTrailTaken());
	const auto& calls = store.setAchievementCalls;
	EXPECT_NE(std::find(calls.begin(), calls.end(), "LVL18_LEFT_WAY_DARK_TRAIL"), calls.end());
	EXPECT_TRUE(level->isCompleted()) << "the Home ending did not come; the hero stands at " << heroPolar(logic);
	LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(next->getLevelInfo()->getName(), "level19");
	EXPECT_TRUE(next->getLevelInfo()->isOpened());
	EXPECT_EQ(badLines(), std::vector<std::string>());
	_frames.runScene();
	_frames.step(2);
	SteamManager::destroyInstance();
	SteamAchievementsManager::destroyInstance();
	steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
}
