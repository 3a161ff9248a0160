#include "../CreatureSceneSupport.h"

#include "creatures/headlessfast/HeadlessFast.h"
#include "creatures/headlessfast/HeadlessFastEvent.h"

namespace headlessfastswing
{
using namespace creaturescene;

/// Metres along the ground, as an angle round the test planet at the player's height.
float headlessFastSwingAngle(float metres)
{
	return metres / (kPlanetRadius + 0.85f);
}
} // namespace headlessfastswing

// A player standing in the fast headless's reach is struck by its swing, and not while it only
// stands by.
TEST(HeadlessFastAttack, TheSwingStrikesAPlayerAlreadyInItsHand)
{
	using namespace headlessfastswing;
	CreatureScene scene(headlessFastSwingAngle(1.0f));
	scene.addHeadlessFast("HeadlessFast1", 3, 0.0f, R"({"InitialState": "STAND", "Direction": "RIGHT"})");
	CreatureLevel level(scene.scene);
	auto* fast = level.find<HeadlessFast>("HeadlessFast1");
	ASSERT_NE(fast, nullptr);
	ASSERT_NE(level.player, nullptr);
	level.follow(fast->getSkeleton());
	level.follow(level.player->getSkeleton());
	fast->initialiseState();
	level.frames(10);
	ASSERT_FALSE(level.player->isDead()) << "standing by, the headless does not hurt";
	fast->sendEvent(HeadlessFastEvent::Attack, nullptr);
	EXPECT_EQ(fast->getStateId(), HeadlessFastStateId::Attack);
	EXPECT_TRUE(level.until([&] { return level.player->isDead(); }, 60)) << "the swing strikes him";
}
