#include "support/ScriptedLevelFixture.h"

#include "levels/chapter1/level2/Level2Logic.h"
#include "input/DefaultControllerListener.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

#include <cmath>

using namespace scriptedlevel;

namespace
{
class Level2PlayThrough : public ScriptedLevelFixture<Level2Logic>
{
protected:
	Level2PlayThrough() : ScriptedLevelFixture(1, "level2.xml", "lvl2.json") {}
};
} // namespace

// The recorded keys bring the hero out of the light, past the checkpoint and the broken crane to
// the lighthouse, whose Action ends the level and opens level 3. When the scene changes, edit or
// re-record level2_playthrough.txt beside this file.
TEST_F(Level2PlayThrough, FromTheLightToTheLighthouse)
{
	Level2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	std::string error;
	ASSERT_TRUE(replay(std::string(QM_RECORDINGS_DIR) + "/levels/chapter1/level2/level2_playthrough.txt",
	                   [level]() { return level->isCompleted(); }, 60 * 20, &error))
	    << error;
	const b2Vec2 at = logic->getPlayer() && logic->getPlayer()->getMainBody() ? logic->getPlayer()->getMainBody()->GetPosition()
	                                                                           : b2Vec2(0.0f, 0.0f);
	EXPECT_TRUE(logic->isCheckpointReached());
	EXPECT_TRUE(logic->isOtherRemoved()) << "the Other came, pulled the lever and vanished";
	EXPECT_TRUE(level->isCompleted()) << "the lighthouse ending did not come; the hero stands at "
	                                  << std::atan2(at.y, at.x) * 180.0f / 3.14159265f << " degrees, input " << logic->getDefaultControllerListener()->mode << ", other gone " << logic->isOtherRemoved() << ", dialog " << currentDialog(logic);
	EXPECT_TRUE(level->isLevelWithoutDeath());
	LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(next->getLevelInfo()->getName(), "level3");
	EXPECT_TRUE(next->getLevelInfo()->isOpened());
	EXPECT_EQ(badLines(), std::vector<std::string>());
}
