#include "support/ScriptedLevelFixture.h"

#include "levels/chapter3/level17/Level17Logic.h"
#include "objects/breakables/DestructiblePile.h"
#include "objects/bridges/BridgePhantom.h"
#include "objects/cranes/BigCrane.h"
#include "objects/cranes/Cart.h"
#include "objects/doors/ArenaDoor.h"
#include "objects/draggables/DraggableCart.h"
#include "objects/landscape/Ground.h"
#include "objects/lifts/CartLift.h"
#include "objects/machines/BalancePile.h"
#include "objects/repairables/Ladder.h"
#include "objects/repairables/LiftPhantom.h"
#include "objects/setpieces/Home.h"
#include "objects/setpieces/OtherStatue.h"
#include "objects/triggers/CheckPoint.h"
#include "objects/triggers/FallBody.h"
#include "player/Player.h"
#include "world/movement/BodyMovementController.h"
#include "world/objects/BaseWorldObject.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

	/// How high over the planet's ground the hero stands when he stands on that body; 0 otherwise.
	static float standingOn(Player* player, const b2Body* body)
	{
		const BodyMovementController* movement = player->getMovementController();
		if (!movement || !movement->hitBelow || !movement->groundFixture || movement->groundFixture->GetBody() != body)
			return 0.0f;
		return player->getMainBody()->GetPosition().Length() - kPlanetRadius;
	}

	static constexpr float kPlanetRadius = 16.0f;
};
} // namespace level17playthrough

using namespace level17playthrough;

// The recorded keys wait out the church's fall, climb the steps to the ledge, raise the light
// over the chasm and run across the phantom bridge while it holds, drop from the far ledge, ride
// the cart lift up beside the cart, which rolls out onto the top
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
	// The spare cart by the lower station is a plain one, saved with the level.
	auto* spare = find<Cart>("SpareCart");
	ASSERT_TRUE(spare && spare->getMainBody() && spare->isStateSaved());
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
	// The crane by the shaft wound the cabin up: its drums turned two and a half times and held.
	BigCrane* crane = logic->getLiftCrane();
	ASSERT_TRUE(crane && crane->getLeftJoint() && crane->getRightJoint());
	EXPECT_EQ(crane->getState(), 2) << "the crane never stopped winding";
	EXPECT_GE(crane->getLeftJoint()->GetJointAngle(), 7.85f) << "the crane's drums never wound";
	EXPECT_GE(crane->getRightJoint()->GetJointAngle(), 7.0f) << "the crane's right drum lagged";
	EXPECT_TRUE(logic->isMusicStarted()) << "the mended bridge starts the music";
	EXPECT_TRUE(statue->isCrashed()) << "the cart smashed the statue";
	EXPECT_TRUE(logic->isCarBlockerUsed()) << "the blocker rose behind the cart on the track";
	expectUsed({"LiftButton", "CartLift", "Cart", "Home"});
	expectCheckpoints(2);
	expectNoDeaths();
	expectUnhurt();
	expectLevelEnd("level18", "the Home ending did not come; the hero stands at " + std::to_string(heroPolar(logic)));
}

// The other way over the chasm: the hero walks off the near ledge into it, turns the phantom
// lift's lever on on its floor, steps onto the cabin resting against the far ledge's wall and
// raises the light. The lift mends after the bridge the same light reached has faded again, and
// takes him up over the far ledge's top; he steps off before it breaks and drops, and goes on to
// the Home as the main recording does.
TEST_F(Level17PlayThrough, OutOfTheChasmByThePhantomLiftToTheHome)
{
	Level17Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	Player* player = find<Player>("Player");
	auto* lift = find<LiftPhantom>("LiftPhantom");
	auto* ledge = find<BaseWorldObject>("ChasmFarLedge");
	ASSERT_TRUE(player && player->getMainBody() && lift && lift->getCabinBody() && ledge && ledge->getMainBody());
	float onCabin = 0.0f;
	float onLedge = 0.0f;
	ASSERT_TRUE(play("level17_chasm_lift.txt",
	                 [&]() {
		                 onCabin = std::max(onCabin, standingOn(player, lift->getCabinBody()));
		                 onLedge = std::max(onLedge, standingOn(player, ledge->getMainBody()));
		                 return level->isCompleted();
	                 },
	                 60 * 25));
	EXPECT_GT(onLedge, 0.0f) << "the hero never stood on the far ledge";
	EXPECT_GT(onCabin, onLedge) << "the cabin never took the hero up over the far ledge's top";
	EXPECT_EQ(saved("LiftPhantom")["MotorState"], 0) << "the lever holds the lift's motor";
	expectUsed({"LiftLever", "LiftPhantom", "LiftButton", "CartLift", "Cart", "Home"});
	expectCheckpoints(2);
	expectUnhurt();
	expectLevelEnd("level18", "the Home ending did not come; the hero stands at " + std::to_string(heroPolar(logic)));
}

// With the lever on, a hero who raises the light beside the phantom lift and walks in under the
// risen cabin is crushed when it breaks and drops.
TEST_F(Level17PlayThrough, TheBreakingPhantomLiftCrushesAHeroUnderIt)
{
	ASSERT_NE(build(), nullptr);
	ASSERT_TRUE(play("level17_chasm_crush.txt", [&]() { return !reported("deaths", "kind").empty(); }, 60 * 10));
	EXPECT_EQ(reported("deaths", "kind"), std::vector<std::string>{"Squashed"});
	EXPECT_EQ(reported("hurtBy", "class"), std::vector<std::string>{"LiftPhantom"});
}

// Without the light nothing in the chasm takes the hero out: with the lift's lever on he walks,
// jumps and acts against either wall for a minute each, the cabin stays down and he never
// stands on a ledge again.
TEST_F(Level17PlayThrough, WithoutTheLightTheChasmKeepsTheHero)
{
	Level17Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	Player* player = find<Player>("Player");
	auto* lift = find<LiftPhantom>("LiftPhantom");
	auto* nearLedge = find<BaseWorldObject>("ChasmNearLedge");
	auto* farLedge = find<BaseWorldObject>("ChasmFarLedge");
	ASSERT_TRUE(player && player->getMainBody() && lift && lift->getPileJoint() && nearLedge && farLedge);
	bool inChasm = false;
	bool outAgain = false;
	float cabinRise = 0.0f;
	ASSERT_TRUE(playAll("level17_chasm_walk.txt",
	                    [&]() {
		                    // Down between the ledges, on the chasm's floor or the cabin.
		                    const float polar = heroPolar(logic);
		                    inChasm = inChasm || (polar > 104.0f && polar < 120.0f &&
		                                          player->getMainBody()->GetPosition().Length() - kPlanetRadius < 1.5f);
		                    outAgain = outAgain || (inChasm && (standingOn(player, nearLedge->getMainBody()) > 0.0f ||
		                                                        standingOn(player, farLedge->getMainBody()) > 0.0f));
		                    cabinRise = std::max(cabinRise, lift->getPileJoint()->GetJointTranslation());
	                    },
	                    0));
	EXPECT_TRUE(inChasm) << "the hero never came down into the chasm";
	EXPECT_FALSE(outAgain) << "the hero climbed out of the chasm without the light";
	EXPECT_LT(cabinRise, 0.05f) << "the phantom lift rose unmended";
	EXPECT_EQ(saved("LiftPhantom")["MotorState"], 0) << "the lever was turned on";
	expectUsed({"LiftLever"});
	EXPECT_FALSE(level->isCompleted());
}

// Right of the church, the graveyard: the hero walks over the seesaw, which tips under him one
// way and the other, raises the light by the ladder and jumps from its mended rung onto the
// earthen shelf, walks on into the soft grave earth in it and sinks through it to the
// ground, and stands on the pile of grave stones until it gives way under him; past it he reaches
// the graveyard's checkpoint.
TEST_F(Level17PlayThrough, BehindTheChurchThroughTheGraveyard)
{
	Level17Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Player* player = find<Player>("Player");
	auto* seesaw = find<BalancePile>("GraveSeesaw");
	auto* ladder = find<Ladder>("GraveLadder");
	auto* shelf = find<Ground>("GraveShelf");
	auto* soft = find<FallBody>("GraveSoftEarth");
	auto* pile = find<DestructiblePile>("GravePile");
	auto* checkPoint = find<CheckPoint>("GraveCheckPoint");
	ASSERT_TRUE(checkPoint);
	ASSERT_TRUE(player && player->getMainBody() && seesaw && seesaw->getJoint() && ladder && ladder->getMainBody() &&
	            shelf && shelf->getMainBody() && soft && soft->getMainBody() && pile && pile->getMainBody());
	const b2Vec2 softAt = soft->getMainBody()->GetPosition();
	const float softPolar = std::atan2(softAt.y, softAt.x) * 57.29578f;
	EXPECT_EQ(shelf->getType(), 20) << "the shelf is ground";
	const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	const int traceEvery = std::getenv("QM_TRACE_EVERY") ? std::max(1, std::atoi(std::getenv("QM_TRACE_EVERY"))) : 30;
	int frame = 0;
	float tiltMin = 0.0f;
	float tiltMax = 0.0f;
	float onRung = 0.0f;
	bool onShelf = false;
	bool sank = false;
	float onPile = 0.0f;
	bool pileGave = false;
	bool repaired = false;
	int sinceCheckPoint = 0;
	ASSERT_TRUE(play("level17_graveyard.txt",
	                 [&]() {
		                 const float polar = heroPolar(logic);
		                 const float lift = player->getMainBody()->GetPosition().Length() - kPlanetRadius;
		                 const float tilt = seesaw->getJoint()->GetJointAngle();
		                 tiltMin = std::min(tiltMin, tilt);
		                 tiltMax = std::max(tiltMax, tilt);
		                 repaired = repaired || ladder->getRepairState() == 1;
		                 onRung = std::max(onRung, standingOn(player, ladder->getMainBody()));
		                 onShelf = onShelf || standingOn(player, shelf->getMainBody()) > 0.0f;
		                 // On the ground under the soft earth once he stood on the shelf: he went through it.
		                 sank = sank || (onShelf && std::fabs(polar - softPolar) < 3.0f && lift < 1.5f);
		                 onPile = std::max(onPile, standingOn(player, pile->getMainBody()));
		                 pileGave = pileGave || (onPile > 0.0f && pile->getState() == 2);
		                 if (trace && frame++ % traceEvery == 0)
			                 std::printf("frame %d polar %.2f lift %.2f state %d tilt %.2f ladder %d pile %d\n",
			                             frame - 1, polar, lift, static_cast<int>(player->getStateType()), tilt,
			                             ladder->getRepairState(), pile->getState());
		                 // A second past the checkpoint, so that its change is seen.
		                 sinceCheckPoint += checkPoint->isActive() ? 0 : 1;
		                 return pileGave && lift < 1.0f && sinceCheckPoint > 60;
	                 },
	                 60 * 30));
	EXPECT_LT(tiltMin, -0.15f) << "the seesaw never tipped to its right";
	EXPECT_GT(tiltMax, 0.15f) << "the seesaw never tipped to its left";
	EXPECT_TRUE(repaired) << "the light never mended the ladder";
	EXPECT_GT(onRung, 1.0f) << "the hero never stood on the ladder's rung";
	EXPECT_TRUE(onShelf) << "the hero never stood on the shelf";
	EXPECT_TRUE(sank) << "the soft earth never let the hero through the shelf";
	EXPECT_GT(onPile, 0.5f) << "the hero never stood on the pile";
	EXPECT_EQ(saved("GravePile")["State"], 2) << "the pile never gave way";
	// The tear-down continues from the graveyard's checkpoint: the pile stays gone, the seesaw
	// tipped as it was left.
	expectCheckpoints(1);
	expectNoDeaths();
	expectUnhurt();
}

// The hero sends the cart up alone with the lift's button from the ground; at the top the upper
// door goes down and the cart rolls out, and the button, on again, calls the empty lift back down,
// its upper door raised first. He walks in under the shaft and the cabin coming down crushes him.
// When the scene changes, edit or re-record level17_cart_lift_crush.txt beside this file.
TEST_F(Level17PlayThrough, TheCartLiftCalledBackDownCrushesAHeroUnderIt)
{
	Level17Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* lift = find<CartLift>("CartLift");
	auto* up = find<ArenaDoor>("DoorUp");
	auto* down = find<ArenaDoor>("DoorDown");
	ASSERT_TRUE(lift && up && down);
	const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	int frame = 0;
	ASSERT_TRUE(play("level17_cart_lift_crush.txt",
	                 [&]() {
		                 if (trace && frame % 20 == 0)
			                 std::printf("f%d polar %.2f height %.2f lift %d presence %d doors %d %d deaths %zu\n", frame,
			                             heroPolar(logic), logic->getPlayer()->getMainBody()->GetPosition().Length() - kPlanetRadius, lift->getState(), lift->getWheelState(), up->getState(),
			                             down->getState(), reported("deaths", "kind").size());
		                 ++frame;
		                 return !reported("deaths", "kind").empty();
	                 },
	                 60 * 10));
	EXPECT_EQ(reported("deaths", "kind"), std::vector<std::string>{"Squashed"});
	EXPECT_EQ(reported("hurtBy", "class"), std::vector<std::string>{"CartLift"});
}

// As above, but the hero steps back out from under the cabin once the button has called it: the
// upper door rises before the empty lift goes down, and at the bottom the lower door goes down.
// When the scene changes, edit or re-record level17_cart_lift_back.txt beside this file.
TEST_F(Level17PlayThrough, TheEmptyCartLiftGoesBackDownBetweenItsDoors)
{
	ASSERT_NE(build(), nullptr);
	auto* lift = find<CartLift>("CartLift");
	auto* up = find<ArenaDoor>("DoorUp");
	auto* down = find<ArenaDoor>("DoorDown");
	ASSERT_TRUE(lift && up && down);
	constexpr int kMovingDown = 1;
	constexpr int kAtUpperLimit = 2;
	constexpr int kAtLowerLimit = 3;
	constexpr int kDoorMovingDown = 0;
	constexpr int kDoorDown = 1;
	constexpr int kDoorMovingUp = 2;
	// The lift settles at the bottom as the level starts: only its way back down from the top counts.
	bool wasAtTop = false;
	bool upperRaisedFirst = false;
	bool wentDown = false;
	bool lowerWentDown = false;
	ASSERT_TRUE(play("level17_cart_lift_back.txt",
	                 [&]() {
		                 wasAtTop = wasAtTop || lift->getState() == kAtUpperLimit;
		                 if (wasAtTop && !wentDown && lift->getState() == kMovingDown)
		                 {
			                 wentDown = true;
			                 upperRaisedFirst = up->getState() >= kDoorMovingUp;
		                 }
		                 if (wentDown && lift->getState() == kAtLowerLimit && down->getState() == kDoorMovingDown)
			                 lowerWentDown = true;
		                 return lowerWentDown && down->getState() == kDoorDown;
	                 },
	                 60 * 10));
	EXPECT_TRUE(wentDown) << "the lift never came back down from the top";
	EXPECT_TRUE(upperRaisedFirst) << "the lift set out down before its upper door rose";
	EXPECT_TRUE(lowerWentDown) << "the lower door did not go down after the lift";
	expectUnhurt();
}

