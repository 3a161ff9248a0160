#include "support/ScriptedLevelFixture.h"

#include "levels/chapter3/level17/Level17Logic.h"
#include "objects/setpieces/Home.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

#include <cmath>

using namespace scriptedlevel;

namespace level17playthrough
{
class Level17PlayThrough : public ScriptedLevelFixture<Level17Logic>
{
protected:
	Level17PlayThrough() : ScriptedLevelFixture(16, "level17.xml", "lvl17.json") {}

	/// Where the hero stands round the planet, in degrees (the start is 90).
	float heroPolar(Level17Logic* logic) const
	{
		const b2Vec2 at = logic->getPlayer()->getMainBody()->GetPosition();
		return std::atan2(at.y, at.x) * 180.0f / 3.14159265f;
	}
};
} // namespace level17playthrough

using namespace level17playthrough;

// The recorded keys wait out the church's fall, send the cart up the lift with its button on the
// way, and end at the Home, whose Action runs the ending with its last word and opens level 18.
// When the scene changes, edit or re-record level17_playthrough.txt beside this file.
TEST_F(Level17PlayThrough, FromTheFallenChurchUpTheCartLiftToTheHome)
{
	Level17Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	ASSERT_TRUE(play("level17_playthrough.txt", [level]() { return level->isCompleted(); }, 60 * 15));
	EXPECT_EQ(saved("CartLift")["State"], 2) << "the button sent the cart up";
	expectLevelEnd("level18", "the Home ending did not come; the hero stands at " + std::to_string(heroPolar(logic)));
}
