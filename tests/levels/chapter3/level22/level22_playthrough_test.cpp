#include "support/ScriptedLevelFixture.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "levels/chapter3/level22/Level22Logic.h"
#include "objects/teleports/Portal.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace scriptedlevel;

namespace level22playthrough
{
class Level22PlayThrough : public ScriptedLevelFixture<Level22Logic>
{
protected:
	Level22PlayThrough() : ScriptedLevelFixture(21, "level22.xml", "lvl22.json") {}
};
} // namespace level22playthrough

using level22playthrough::Level22PlayThrough;

// The recorded keys bring the hero out of the light, through the opening's dialog and right under
// the flying island and the saw platforms; the Other notices him and leaps into the portal, the
// hero walks in after him and the portal's exit ends the level and opens level 23. When the scene
// changes, edit or re-record level22_playthrough.txt.
TEST_F(Level22PlayThrough, OutOfTheLightAndIntoThePortalAfterTheOther)
{
	Level22Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	Player* player = find<Player>("Player");
	ASSERT_NE(player, nullptr);
	const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	int frame = 0;
	ASSERT_TRUE(play("level22_playthrough.txt",
	                 [&]() {
		                 if (trace && frame++ % 30 == 0 && player->getMainBody())
		                 {
			                 const b2Vec2 p = player->getMainBody()->GetPosition();
			                 std::printf("frame %d polar %.1f state %d portal %d\n", frame - 1,
			                             std::atan2(p.y, p.x) * 57.29578f, static_cast<int>(player->getStateType()),
			                             logic->getPortal()->getState());
		                 }
		                 return level->isCompleted();
	                 },
	                 60 * 20));
	// The Other's leap and the portal's state are kept in no record.
	EXPECT_EQ(logic->getOther()->getStateId(), OtherBroStateId::JumpPortal) << "the Other leapt first";
	EXPECT_TRUE(logic->isPortalExitRunning());
	EXPECT_EQ(logic->getPortal()->getState(), 3) << "the portal blew up";
	EXPECT_EQ(logic->getDeathCount(), 0);
	expectNoDeaths();
	expectLevelEnd("level23", "the portal's exit did not end the level");
}
