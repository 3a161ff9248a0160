#include "support/ScriptedLevelFixture.h"

#include "levels/chapter1/level4/Level4Logic.h"
#include "objects/breakables/Wood.h"
#include "objects/mechanisms/RevoluteMotors.h"
#include "objects/moons/Moon.h"
#include "objects/mushrooms/JumpMushroom.h"
#include "objects/scenery/MushroomBlur.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace scriptedlevel;

namespace level4playthrough
{
class Level4PlayThrough : public ScriptedLevelFixture<Level4Logic>
{
protected:
	Level4PlayThrough() : ScriptedLevelFixture(3, "level4.xml", "lvl4.json") {}

	/// How near the hero came to a body, kept frame by frame while he plays.
	struct Approach
	{
		b2Body* body = nullptr;
		float nearest = std::numeric_limits<float>::max();

		void update(Level4Logic* logic)
		{
			if (body && logic && logic->getPlayer())
				nearest = std::min(nearest, (body->GetPosition() - logic->getPlayer()->getPosition()).Length());
		}
	};
};
} // namespace level4playthrough

using level4playthrough::Level4PlayThrough;

// The recorded keys bring the hero out of the light, past the first mushroom's dialog, to the
// pusher's lever, which will not move while the pusher is broken; the crane wheel from the ring
// mends the pusher, the lever lifts its piston into a step over the tree house's wall, the
// tree-house levers are thrown in their order and the hero runs through the doors they open; the
// Other walks ahead into the lighthouse and fades, and the hero follows to the lighthouse, whose
// Action ends the level with the mechanic way's achievement and opens level 5. When the scene
// changes, edit or re-record level4_playthrough.txt beside this file.
TEST_F(Level4PlayThrough, ByTheMechanicWayToTheLighthouse)
{
	openStore();
	Level4Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	auto* blur = find<MushroomBlur>("MushroomBlur");
	auto* flywheel = find<RevoluteMotors>("PusherFlywheel");
	ASSERT_TRUE(blur && flywheel);
	Approach blurSeen{blur->getMainBody()};
	Approach flywheelSeen{flywheel->getMainBody()};
	ASSERT_TRUE(blurSeen.body && flywheelSeen.body);
	const float flywheelAngle = flywheelSeen.body->GetAngle();
	float flywheelTurn = 0.0f;
	ASSERT_TRUE(play("level4_playthrough.txt",
	                 [&]() {
		                 blurSeen.update(logic);
		                 flywheelSeen.update(logic);
		                 flywheelTurn = std::max(flywheelTurn, std::fabs(flywheelSeen.body->GetAngle() - flywheelAngle));
		                 return level->isCompleted();
	                 },
	                 60 * 20));
	EXPECT_LT(blurSeen.nearest, 1.5f) << "the hero passed behind the blurred mushroom";
	EXPECT_LT(flywheelSeen.nearest, 2.0f) << "the hero passed the pusher's flywheel";
	EXPECT_GT(flywheelTurn, 6.3f) << "the flywheel's motor kept it turning";
	const Json::Value script = savedLogic();
	EXPECT_EQ(script["CurrentLeverIndex"], 3);
	EXPECT_EQ(script["PusherBrokenDialogReading"], true) << "the broken pusher's lever was tried";
	EXPECT_EQ(script["OtherFadeOut"], true) << "the Other went ahead into the lighthouse";
	EXPECT_NE(saved("Pusher")["State"], 0) << "the crane wheel mended the pusher";
	EXPECT_EQ(started("LVL4"), 1) << "the level's music, from the first mushroom on";
	EXPECT_EQ(started("LVL4_1"), 1) << "the Other's music";
	expectUsed({"CraneWheel", "Pusher", "PusherLever", "TreeHouseLever1", "TreeHouseLever2", "TreeHouseLever3",
	            "Lighthouse"});
	// The way taken is kept in no record.
	EXPECT_TRUE(logic->isMechanicWayTaken());
	expectLevelEnd("level5", "the lighthouse ending did not come", {"LVL4_RIGHT_WAY_MECHANIC"},
	               {"LVL4_LEFT_WAY_MOON"});
}

// The recorded keys bring the hero right from the light: the battery and the catcher key picked
// up, the battery into the catcher, the moon turning into its hold, the lit button pressed, a
// checkpoint past it, and a jump into the woken lightning as it strikes, which kills him; back
// at the checkpoint, the key into the catcher so that the moon carries its lightning into the
// wooden barrier, a jump onto the mushroom past it, which the active moon's rain woke and which
// throws him on, and the run on round the planet to the lighthouse's far side, whose Action ends
// the level with the moon way's achievement. When the scene changes, edit or re-record
// level4_moon_playthrough.txt.
TEST_F(Level4PlayThrough, ByTheMoonWayToTheLighthouse)
{
	openStore();
	Level4Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	ASSERT_TRUE(play("level4_moon_playthrough.txt", [level]() { return level->isCompleted(); }, 60 * 20));
	EXPECT_EQ(saved("WoodBarrier")["Crashed"], true) << "the lightning broke the barrier";
	for (const char* name : {"BarrierWood1", "BarrierWood2"})
	{
		auto* wood = find<Wood>(name);
		ASSERT_NE(wood, nullptr) << name;
		EXPECT_EQ(wood->getState(), 2) << name << " went with the barrier";
		EXPECT_EQ(wood->getMainBody(), nullptr) << name << " left the world";
	}
	EXPECT_TRUE(logic->isMoonWayTaken());
	EXPECT_FALSE(logic->isMechanicWayTaken());
	EXPECT_EQ(savedLogic()["StucBatteryDialog"], false) << "the catcher was never acted on without its key";
	expectUsed({"Battery", "CatcherKey", "Catcher", "ButtonCatcher", "SleepMushroom2", "Lighthouse"});
	EXPECT_FALSE(level->isLevelWithoutDeath()) << "the lightning killed the hero once";
	expectLevelEnd("level5", "the lighthouse ending did not come", {"LVL4_LEFT_WAY_MOON", "LVL4_LIGHTNING_DEATH"},
	               {"LVL4_RIGHT_WAY_MECHANIC"});
}

// As the moon way up to the key that lets the moon go; then the hero walks back left through the
// first doors, past the first sleeping mushroom, and waits beside it for the moon to come round.
// Its rain wakes the mushroom, which grows and then waits; a jump back onto its cap comes down
// on it, and it throws him high. Without the rain nothing wakes it: the recording's wait for the
// growing runs out.
TEST_F(Level4PlayThrough, TheMoonComingRoundRainsOnTheFirstMushroomWhichWakesAndThrowsTheHero)
{
	constexpr int kMushroomPush = 1;
	constexpr int kMushroomSleep = 2;
	constexpr int kMushroomGrow = 3;
	constexpr int kMoonActive = 1;
	openStore();
	Level4Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* mushroom = find<JumpMushroom>("SleepMushroom");
	auto* moon = find<Moon>("Moon");
	ASSERT_TRUE(mushroom && moon);
	std::vector<int> states = {mushroom->getState()};
	int moonWhenGrown = -1;
	float highest = 0.0f;
	const b2Vec2 cap = mushroom->getMainBody()->GetPosition();
	ASSERT_TRUE(playAll("level4_first_mushroom.txt",
	                    [&]() {
		                    if (mushroom->getState() != states.back())
		                    {
			                    states.push_back(mushroom->getState());
			                    if (mushroom->getState() == kMushroomGrow)
				                    moonWhenGrown = moon->getState();
		                    }
		                    Player* player = logic->getPlayer();
		                    if (player && player->getMainBody())
			                    highest = std::max(highest, player->getMainBody()->GetPosition().Length() - cap.Length());
	                    },
	                    60 * 3));
	ASSERT_GE(states.size(), 4u) << ::testing::PrintToString(states);
	EXPECT_EQ(states[0], kMushroomSleep);
	EXPECT_EQ(states[1], kMushroomGrow) << "the rain woke the sleeping mushroom";
	EXPECT_EQ(moonWhenGrown, kMoonActive) << "the rain of the active moon";
	EXPECT_NE(std::find(states.begin(), states.end(), kMushroomPush), states.end()) << "the woken cap took his landing";
	EXPECT_GT(highest, 4.0f) << "and threw him up, twice as high as his own jump";
	expectUsed({"SleepMushroom"});
}
