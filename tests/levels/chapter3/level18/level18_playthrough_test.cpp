#include "support/ScriptedLevelFixture.h"

#include "levels/chapter3/level18/Level18Logic.h"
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
	openStore();
	Level18Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	ASSERT_TRUE(play("level18_playthrough.txt", [level]() { return level->isCompleted(); }, 60 * 15));
	// The trail taken is kept in no record.
	EXPECT_TRUE(logic->isDarkTrailTaken());
	expectLevelEnd("level19", "the Home ending did not come; the hero stands at " + std::to_string(heroPolar(logic)),
	               {"LVL18_LEFT_WAY_DARK_TRAIL"});
}
