#include "support/ScriptedLevelFixture.h"

#include "bosses/otherbro/OtherBro.h"
#include "levels/chapter3/level24/Level24Logic.h"
#include "media/video/VideoScene.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace scriptedlevel;

namespace level24playthrough
{
constexpr int kLevel24VisionVideo = 2;

class Level24PlayThrough : public ScriptedLevelFixture<Level24Logic>
{
protected:
	Level24PlayThrough() : ScriptedLevelFixture(23, "level24.xml", "lvl24.json") {}
};
} // namespace level24playthrough

using level24playthrough::Level24PlayThrough;

// The recorded keys bring the hero out of the light and right to the Other: the meeting takes the
// keys, the knife's forced blow strikes him down, his last words are moved on and the portal's
// ending hands over to the vision. When the scene changes, edit or re-record level24_playthrough.txt.
TEST_F(Level24PlayThrough, OutOfTheLightToTheOthersFallAndTheVision)
{
	Level24Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Player* player = find<Player>("Player");
	ASSERT_NE(player, nullptr);
	const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	int frame = 0;
	ASSERT_TRUE(play("level24_playthrough.txt",
	                 [&]() {
		                 if (trace && frame++ % 30 == 0 && player->getMainBody())
		                 {
			                 const b2Vec2 p = player->getMainBody()->GetPosition();
			                 std::printf("frame %d polar %.1f state %d other %d dialog '%s'\n", frame - 1,
			                             std::atan2(p.y, p.x) * 57.29578f, static_cast<int>(player->getStateType()),
			                             logic->getOther()->getStateId(), currentDialog(logic).c_str());
		                 }
		                 return logic->getVideoScene() &&
		                        logic->getVideoScene()->getVideoId() == level24playthrough::kLevel24VisionVideo;
	                 },
	                 60 * 20));
	// The ending and the vision are kept in no record.
	EXPECT_TRUE(logic->isEndingRunning()) << "the Other's death did not start the ending";
	ASSERT_NE(logic->getVideoScene(), nullptr);
	EXPECT_EQ(logic->getVideoScene()->getVideoId(), level24playthrough::kLevel24VisionVideo);
}
