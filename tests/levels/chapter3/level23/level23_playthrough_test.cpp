#include "support/ScriptedLevelFixture.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "levels/chapter3/level23/Level23Logic.h"
#include "objects/draggables/DogPile.h"
#include "objects/ropes/RopeDeadDog.h"
#include "objects/setpieces/Painter.h"
#include "objects/teleports/Portal.h"
#include "player/Player.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace scriptedlevel;

namespace level23playthrough
{
class Level23PlayThrough : public ScriptedLevelFixture<Level23Logic>
{
protected:
	Level23PlayThrough() : ScriptedLevelFixture(22, "level23.xml", "lvl23.json") {}
};
} // namespace level23playthrough

using level23playthrough::Level23PlayThrough;

// The recorded keys bring the hero out of the light to the painter's button: its Action turns the
// painter red, which opens the light wall; through it he pushes the dog pile over, whose fall cuts
// the three ropes, and steps over it; the Other notices the hero and leaps into the portal, the
// hero walks in after him and the portal's ending ends the level and opens level 24. When the
// scene changes, edit or re-record level23_playthrough.txt.
TEST_F(Level23PlayThrough, ThroughThePaintersLightWallOverTheDogPileIntoThePortal)
{
	Level23Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	Player* player = find<Player>("Player");
	ASSERT_NE(player, nullptr);
	const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	int frame = 0;
	ASSERT_TRUE(play("level23_playthrough.txt",
	                 [&]() {
		                 if (trace && frame++ % 30 == 0 && player->getMainBody())
		                 {
			                 const b2Vec2 p = player->getMainBody()->GetPosition();
			                 std::printf("frame %d polar %.1f state %d pile %d motor %d angle %.3f portal %d\n", frame - 1,
			                             std::atan2(p.y, p.x) * 57.29578f, static_cast<int>(player->getStateType()),
			                             saved("DogPile")["State"].asInt(), saved("DogPile")["JointMotor"].asBool(),
			                             find<DogPile>("DogPile")->getHinge()->GetJointAngle(), logic->getPortal()->getState());
		                 }
		                 return level->isCompleted();
	                 },
	                 60 * 20));
	EXPECT_EQ(saved("Painter")["State"], 4) << "the button turned the painter red";
	EXPECT_EQ(saved("DogPile")["State"], 2) << "the dog pile was not pushed over";
	for (int i = 1; i <= 3; ++i)
		EXPECT_EQ(find<RopeDeadDog>("RopeToCut" + std::to_string(i))->getCutJoint(), nullptr) << "rope " << i;
	expectUsed({"ButtonPainter", "DogPile"});
	// The Other's leap and the portal's state are kept in no record.
	EXPECT_EQ(logic->getOther()->getStateId(), OtherBroStateId::JumpPortal) << "the Other leapt first";
	EXPECT_TRUE(logic->isPortalExitRunning());
	EXPECT_EQ(logic->getPortal()->getState(), 3) << "the portal blew up";
	EXPECT_EQ(logic->getDeathCount(), 0);
	expectNoDeaths();
	expectLevelEnd("level24", "the portal's exit did not end the level");
}
