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
