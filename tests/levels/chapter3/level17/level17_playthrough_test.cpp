#include "support/ScriptedLevelFixture.h"

#include "levels/chapter3/level17/Level17Logic.h"
#include "objects/bridges/BridgePhantom.h"
#include "objects/draggables/DraggableCart.h"
#include "objects/lifts/CartLift.h"
#include "objects/setpieces/Home.h"
#include "objects/setpieces/OtherStatue.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

// The recorded keys wait out the church's fall, climb the steps to the ledge, raise the light
// over the chasm and run across the phantom bridge while it holds, drop from the far ledge, turn
// the phantom lift's lever, ride the cart lift up beside the cart, which rolls out onto the top
// station's track when the upper door goes down (the blocker rises behind it) and back against
// the blocker; the hero takes hold of it with the Action held and pushes it up into the statue's
// holder, which smashes the statue, then jumps over the cart and drops down to the Home, whose
// Action runs the ending with its last word and opens level 18. QM_TRACE_PLAYTHROUGH prints
// where the hero is every 30 frames (QM_TRACE_EVERY frames), to re-record by.
// When the scene changes, edit or re-record level17_playthrough.txt beside this file.
TEST_F(Level17PlayThrough, FromTheFallenChurchOverThePhantomBridgeToTheHome)
{
	Level17Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	Player* player = find<Player>("Player");
	auto* bridge = find<BridgePhantom>("BridgePhantom");
	auto* lift = find<CartLift>("CartLift");
	ASSERT_NE(player, nullptr);
	ASSERT_NE(bridge, nullptr);
	ASSERT_NE(lift, nullptr);
	auto* cart = find<DraggableCart>("Cart");
	auto* statue = find<OtherStatue>("OtherStatue");
	ASSERT_TRUE(cart && cart->getMainBody() && statue);
	const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	const int traceEvery = std::getenv("QM_TRACE_EVERY") ? std::max(1, std::atoi(std::getenv("QM_TRACE_EVERY"))) : 30;
	int frame = 0;
	ASSERT_TRUE(play("level17_playthrough.txt",
	                 [&]() {
		                 if (trace && frame++ % traceEvery == 0 && player->getMainBody())
		                 {
			                 const b2Vec2 p = player->getMainBody()->GetPosition();
			                 const b2Vec2 c = cart->getMainBody()->GetPosition();
			                 std::printf("frame %d polar %.2f lift %.2f state %d bridge %d lift %d cart %.2f %.2f "
			                             "speed %.1f blocker %d statue %d\n",
			                             frame - 1, std::atan2(p.y, p.x) * 57.29578f, p.Length() - 16.0f,
			                             static_cast<int>(player->getStateType()), bridge->getRepairState(),
			                             lift->getState(), std::atan2(c.y, c.x) * 57.29578f, c.Length() - 16.0f,
			                             cart->getMainBody()->GetLinearVelocity().Length(),
			                             logic->isCarBlockerUsed() ? 1 : 0, statue->isCrashed() ? 1 : 0);
		                 }
		                 return level->isCompleted();
	                 },
	                 60 * 25));
	EXPECT_EQ(saved("CartLift")["State"], 2) << "the button sent the cart up";
	EXPECT_TRUE(logic->isMusicStarted()) << "the mended bridge starts the music";
	EXPECT_TRUE(statue->isCrashed()) << "the cart smashed the statue";
	EXPECT_TRUE(logic->isCarBlockerUsed()) << "the blocker rose behind the cart on the track";
	expectUsed({"LiftLever", "LiftButton", "CartLift", "Cart", "Home"});
	expectCheckpoints(2);
	expectNoDeaths();
	expectUnhurt();
	expectLevelEnd("level18", "the Home ending did not come; the hero stands at " + std::to_string(heroPolar(logic)));
}
