#include "support/ScriptedLevelFixture.h"

#include "levels/chapter1/level6/Level6Logic.h"
#include "objects/batteries/BatteryPlace.h"
#include "objects/batteries/ElectroStation.h"
#include "objects/breakables/BreakableBox.h"
#include "objects/lifts/Elevator.h"
#include "objects/mechanisms/PlayerPlatform.h"
#include "objects/saws/SawMotors.h"
#include "objects/switches/Lever.h"
#include "player/Player.h"
#include "player/PlayerStateController.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace scriptedlevel;

namespace level6playthrough
{
class Level6PlayThrough : public ScriptedLevelFixture<Level6Logic>
{
protected:
	Level6PlayThrough() : ScriptedLevelFixture(5, "level6.xml", "lvl6.json") {}

	/// Where a body is, as a polar angle in degrees and a height over the ground in metres.
	static void where(b2Body* body, float& polar, float& lift)
	{
		if (!body)
			return;
		const b2Vec2 at = body->GetPosition();
		polar = std::atan2(at.y, at.x) * 57.29578f;
		lift = at.Length() - 16.0f;
	}
};
} // namespace level6playthrough

using namespace level6playthrough;

// The recorded keys bring the hero out of the light and through the power puzzle: right to the
// slow lever and the saw battery, which stops the saws, past them to the cave battery, which
// darkens the mountain, and the shovel to the breakable box, which switches the test box off and
// frees the third battery. Back left, the three batteries from the ring fill the electro station;
// from the elevator's floor its lever raises the cabin to the wall's ledge, the checkpoint on the
// wall is reached, and along the plateau the platform's lever lays the upright platform down; the
// lighthouse's Action ends the level and opens level 7. QM_LEVEL6_TRACE prints where the hero is
// and how the mechanisms stand every 30 frames (QM_LEVEL6_TRACE_EVERY frames), for re-recording.
TEST_F(Level6PlayThrough, ThroughThePowerPuzzleToTheLighthouse)
{
	openStore();
	Level6Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	ASSERT_FALSE(level->isCompleted()) << "the level must be played, not found done";
	auto* station = find<ElectroStation>("ElectroStation");
	auto* box = find<BreakableBox>("BreacableBox");
	ASSERT_NE(station, nullptr);
	ASSERT_NE(box, nullptr);
	const bool trace = std::getenv("QM_LEVEL6_TRACE") != nullptr;
	const int traceEvery = std::getenv("QM_LEVEL6_TRACE_EVERY") ? std::atoi(std::getenv("QM_LEVEL6_TRACE_EVERY")) : 30;
	int frame = 0;
	ASSERT_TRUE(play("level6_playthrough.txt",
	                 [&]() {
		                 if (trace && frame % traceEvery == 0)
		                 {
			                 float polar = 0.0f;
			                 float lift = 0.0f;
			                 float boxPolar = 0.0f;
			                 float boxLift = 0.0f;
			                 Player* player = logic->getPlayer();
			                 where(player ? player->getMainBody() : nullptr, polar, lift);
			                 // The broken box comes down where its draw sends it, maybe in the way.
			                 where(box->getMainBody(), boxPolar, boxLift);
			                 std::printf("f%d hero %.1f deg %.2f m state %d | saw %d cave %d station %d saws %d box %d "
			                             "at %.1f deg %.2f m elevator %d lever %d platform %d | dialog %s\n",
			                             frame, polar, lift,
			                             player && player->getCurrentState()
			                                 ? static_cast<int>(player->getCurrentState()->getStateType())
			                                 : -1,
			                             find<BatteryPlace>("SawBatteryPlace")->hasBattery(),
			                             find<BatteryPlace>("CaveBatteryPlace")->hasBattery(), station->getBatteryCount(),
			                             logic->getSawMotors().empty() ? -1 : logic->getSawMotors()[0]->getState(),
			                             box->isBroken(), boxPolar, boxLift, find<Elevator>("Elevator")->platformPosition,
			                             find<Lever>("ElevatorLever")->getState(),
			                             find<PlayerPlatform>("Platform")->getState(), currentDialog(logic).c_str());
		                 }
		                 ++frame;
		                 return level->isCompleted();
	                 },
	                 60 * 20));
	ASSERT_NE(logic->getMusic(), nullptr);
	EXPECT_EQ(started("LVL6"), 1);
	EXPECT_EQ(station->getBatteryCount(), 3) << "the elevator rose on the station's three batteries";
	EXPECT_TRUE(box->isBroken());
	expectUsed({"SlowSpeedSawLever", "SawBatteryPlace", "CaveBatteryPlace", "ElectroStation", "ElevatorLever",
	            "PlatformLever"});
	const std::vector<std::string> checkpoints = reported("checkpoints", "id");
	EXPECT_NE(std::find(checkpoints.begin(), checkpoints.end(), "CheckPoint"), checkpoints.end())
	    << "the checkpoint on the wall was not reached";
	EXPECT_TRUE(level->isLevelWithoutDeath());
	expectUnhurt();
	expectLevelEnd("level7", "the lighthouse ending did not come");
}

// The station filled as in the play-through, the hero's Action takes one battery back out of it:
// the station drops to two, the elevator loses its power, and its lever thrown on from the cabin's
// floor leaves the cabin down. The battery put back from the ring fills the station again, and the
// lever standing on, the empty cabin rises. QM_LEVEL6_TRACE prints the station, lever and cabin.
TEST_F(Level6PlayThrough, ABatteryTakenBackOutOfTheStationCutsTheElevatorsPower)
{
	openStore();
	Level6Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* station = find<ElectroStation>("ElectroStation");
	auto* elevator = find<Elevator>("Elevator");
	auto* lever = find<Lever>("ElevatorLever");
	ASSERT_NE(station, nullptr);
	ASSERT_NE(elevator, nullptr);
	ASSERT_NE(lever, nullptr);
	ASSERT_NE(elevator->getJoint(), nullptr);
	const bool trace = std::getenv("QM_LEVEL6_TRACE") != nullptr;
	int frame = 0;
	int mostBatteries = 0;
	int fewestAfterFull = 3;
	float highestWhileShort = 0.0f;
	float highestRefilled = 0.0f;
	bool leverOnWhileShort = false;
	ASSERT_TRUE(playAll("level6_station_battery_back.txt",
	                    [&]() {
		                    const int batteries = station->getBatteryCount();
		                    const float cabin = elevator->getJoint()->GetJointTranslation();
		                    if (mostBatteries == 3 && batteries < 3)
		                    {
			                    fewestAfterFull = std::min(fewestAfterFull, batteries);
			                    highestWhileShort = std::max(highestWhileShort, cabin);
			                    leverOnWhileShort = leverOnWhileShort || lever->getState() == 1; // on
		                    }
		                    if (fewestAfterFull < 3 && batteries == 3)
			                    highestRefilled = std::max(highestRefilled, cabin);
		                    mostBatteries = std::max(mostBatteries, batteries);
		                    if (trace && frame % 30 == 0)
			                    std::printf("f%d station %d lever %d cabin %.2f position %d\n", frame, batteries,
			                                lever->getState(), cabin, elevator->platformPosition);
		                    ++frame;
	                    },
	                    0));
	EXPECT_EQ(mostBatteries, 3) << "the station was never full";
	EXPECT_EQ(fewestAfterFull, 2) << "no battery came back out of the full station";
	EXPECT_TRUE(leverOnWhileShort) << "the lever was not thrown while the station was short";
	EXPECT_LT(highestWhileShort, 0.2f) << "the cabin rose on two batteries";
	EXPECT_EQ(station->getBatteryCount(), 3) << "the battery did not go back";
	EXPECT_GT(highestRefilled, 1.0f) << "the refilled station did not raise the cabin";
	expectUsed({"ElectroStation", "ElevatorLever"});
}
