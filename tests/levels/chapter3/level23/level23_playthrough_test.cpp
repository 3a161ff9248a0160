#include "support/ScriptedLevelFixture.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "engine/nodes/LayerColor.h"
#include "level/world/FrontLayer.h"
#include "levels/chapter3/level23/Level23Logic.h"
#include "objects/draggables/DogPile.h"
#include "objects/ropes/RopeDeadDog.h"
#include "objects/setpieces/Painter.h"
#include "objects/teleports/Portal.h"
#include "player/Player.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>

#include <algorithm>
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

// The hero carries the knife: a light blow and a strong one on the ground where he stands each
// shake the screen and darken it, the strong one the more. When the scene changes, edit or
// re-record level23_knife.txt.
TEST_F(Level23PlayThrough, TheKnifesBlowsOnTheGroundShakeAndDarkenTheScreen)
{
	Level23Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	ASSERT_NE(logic->getFrontLayer(), nullptr);
	ASSERT_NE(logic->getCameraNode(), nullptr);
	// The darkest veil before and after the strong blow, and the frames the camera shook.
	int lightVeil = 0;
	int strongVeil = 0;
	int shakenFrames = 0;
	int frame = 0;
	ASSERT_TRUE(play("level23_knife.txt",
	                 [&]() {
		                 const int veil = logic->getFrontLayer()->getBlackLayer()->getOpacity();
		                 int& darkest = frame++ < 360 ? lightVeil : strongVeil;
		                 darkest = std::max(darkest, veil);
		                 if (frame > 260 && logic->getCameraNode()->getNumberOfRunningActions() > 0)
			                 ++shakenFrames;
		                 return false;
	                 },
	                 120));
	EXPECT_GE(lightVeil, 8) << "the light blow did not darken the screen";
	EXPECT_LT(lightVeil, 20) << "the light blow darkened it as a strong one";
	EXPECT_GE(strongVeil, 45) << "the strong blow did not darken the screen";
	EXPECT_GT(shakenFrames, 0) << "no blow shook the screen";
	expectNoDeaths();
}
