#include "support/ScriptedLevelFixture.h"

#include "app/state/StateFileStorage.h"
#include "level/controls/DefaultControllerListener.h"
#include "levels/chapter1/level6/Level6Logic.h"
#include "media/sound/BaseSound.h"
#include "objects/batteries/BatteryPlace.h"
#include "objects/batteries/ElectroStation.h"
#include "objects/batteries/SlotBattery.h"
#include "objects/breakables/BreakableBox.h"
#include "objects/lifts/Elevator.h"
#include "objects/lights/LanternLight.h"
#include "objects/mechanisms/PlayerPlatform.h"
#include "objects/saws/SawMotors.h"
#include "objects/saws/SawPlatform.h"
#include "objects/scenery/MountainDarkness.h"
#include "objects/switches/Lever.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>

using namespace scriptedlevel;

namespace level6test
{
constexpr int kLevel6DriveUp = 1;
constexpr int kLevel6DriveDown = 2;
constexpr int kLevel6SawStopped = 3;

class Level6Script : public ScriptedLevelFixture<Level6Logic>
{
protected:
	Level6Script() : ScriptedLevelFixture(5, "level6.xml", "lvl6.json") {}

	/// Throws the lever to its other end and lets its animation finish.
	void throwLever(const std::string& name, bool on)
	{
		auto* lever = find<Lever>(name);
		ASSERT_NE(lever, nullptr) << name;
		if (on)
			lever->turnOn();
		else
			lever->turnOff();
		_frames.stepSeconds(2.0f);
	}

	void expectSawSpeeds(Level6Logic* logic, float jointSpeed, float speed)
	{
		ASSERT_FALSE(logic->getSawMotors().empty());
		for (SawMotors* motor : logic->getSawMotors())
		{
			EXPECT_FLOAT_EQ(motor->getSlideSpeed(), speed);
			EXPECT_FLOAT_EQ(motor->getSlideJoint()->GetMotorSpeed(), jointSpeed);
		}
	}
};
} // namespace level6test

using namespace level6test;

TEST_F(Level6Script, TheLevelLoadsTheMusicPlaysAndTheInputStaysOn)
{
	Level6Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(started("LVL6"), 1);
	ASSERT_NE(logic->getMusic(), nullptr);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1) << "this intro keeps the input";
	EXPECT_EQ(find<Elevator>("Elevator")->platformPosition, Elevator::HeldByScript);
	EXPECT_TRUE(find<BatteryPlace>("SawBatteryPlace")->hasBattery());
	EXPECT_TRUE(find<SlotBattery>("CaveSlotBattery")->hasBattery());
	EXPECT_FALSE(find<MountainDarkness>("MountainDarkness")->isShown);
	EXPECT_EQ(find<PlayerPlatform>("Platform")->getState(), 0) << "the platform swings back to its start";
	expectSawSpeeds(logic, -4.0f, 4.0f);
}

TEST_F(Level6Script, TheElevatorMovesOnlyWhileTheStationIsFull)
{
	Level6Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* elevator = find<Elevator>("Elevator");
	auto* station = find<ElectroStation>("ElectroStation");
	ASSERT_TRUE(elevator && station);
	throwLever("ElevatorLever", true);
	EXPECT_EQ(elevator->platformPosition, Elevator::HeldByScript);
	EXPECT_EQ(elevator->getDriveState(), kLevel6DriveDown) << "no power: the lever moves nothing";
	// Two batteries are not enough.
	ASSERT_TRUE(station->onItemUse());
	ASSERT_TRUE(station->onItemUse());
	EXPECT_EQ(elevator->platformPosition, Elevator::HeldByScript);
	EXPECT_EQ(elevator->getDriveState(), kLevel6DriveDown);
	// The third goes in with the lever on: up at once.
	ASSERT_TRUE(station->onItemUse());
	EXPECT_EQ(station->getState(), 2);
	EXPECT_EQ(elevator->platformPosition, Elevator::Travelling);
	EXPECT_EQ(elevator->getDriveState(), kLevel6DriveUp);
	_frames.stepSeconds(5.0f);
	EXPECT_EQ(elevator->platformPosition, Elevator::AtUpper);
	// The lever off while powered sends it down.
	throwLever("ElevatorLever", false);
	EXPECT_EQ(elevator->getDriveState(), kLevel6DriveDown);
	throwLever("ElevatorLever", true);
	EXPECT_EQ(elevator->getDriveState(), kLevel6DriveUp);
	// Any battery out cuts the power, even while it rises.
	ASSERT_TRUE(station->onItemTakeBack());
	EXPECT_EQ(elevator->platformPosition, Elevator::HeldByScript);
	EXPECT_EQ(elevator->getDriveState(), kLevel6DriveDown);
	throwLever("ElevatorLever", false);
	throwLever("ElevatorLever", true);
	EXPECT_EQ(elevator->getDriveState(), kLevel6DriveDown);
}

TEST_F(Level6Script, ASawBatteryOutAndBackKeepsTheSlowSpeed)
{
	Level6Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* place = find<BatteryPlace>("SawBatteryPlace");
	ASSERT_NE(place, nullptr);
	throwLever("SlowSpeedSawLever", true);
	expectSawSpeeds(logic, -1.0f, 1.0f);
	ASSERT_TRUE(place->onItemTakeBack());
	for (SawMotors* motor : logic->getSawMotors())
		EXPECT_EQ(motor->getState(), kLevel6SawStopped);
	EXPECT_FALSE(find<SlotBattery>("SawSlotBattery")->hasBattery());
	// Turning the slow lever while the saws stand changes no motor speed now.
	const float standing = logic->getSawMotors().front()->getSlideJoint()->GetMotorSpeed();
	throwLever("SlowSpeedSawLever", false);
	EXPECT_FLOAT_EQ(logic->getSawMotors().front()->getSlideJoint()->GetMotorSpeed(), standing);
	throwLever("SlowSpeedSawLever", true);
	ASSERT_TRUE(place->onItemUse());
	expectSawSpeeds(logic, -1.0f, 1.0f);
}

TEST_F(Level6Script, TheCaveBatteryDarkensTheMountainAndTheBoxSwitchesTheTestBoxOff)
{
	Level6Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* place = find<BatteryPlace>("CaveBatteryPlace");
	auto* darkness = find<MountainDarkness>("MountainDarkness");
	ASSERT_TRUE(place && darkness);
	std::vector<LanternLight*> lanterns;
	for (WorldObject* object : _world->getWorldContent()->findObjectsByName("LanternLight"))
		lanterns.push_back(dynamic_cast<LanternLight*>(object));
	ASSERT_EQ(lanterns.size(), 2u);
	ASSERT_TRUE(place->onItemTakeBack());
	EXPECT_TRUE(darkness->isShown);
	for (LanternLight* lantern : lanterns)
		EXPECT_FALSE(lantern->isLightOn());
	ASSERT_TRUE(place->onItemUse());
	EXPECT_FALSE(darkness->isShown);
	_frames.stepSeconds(2.0f); // a lantern blinks before it burns
	for (LanternLight* lantern : lanterns)
		EXPECT_TRUE(lantern->isLightOn());

	auto* box = find<BreakableBox>("BreacableBox");
	WorldObject* testBox = _world->getWorldContent()->findObjectByName("TestBox");
	ASSERT_TRUE(box && testBox);
	box->breakApart();
	for (const auto& entry : testBox->getBodyPropertiesMap())
		EXPECT_FALSE(entry.first->IsEnabled());
}

// The fault mended: with fewer saw motors than saw platforms only the pairs both lists hold are
// made; a missing named object is logged and its step skipped.
TEST_F(Level6Script, MissingMotorsAndObjectsAreSkippedWithALogLine)
{
	Level6Logic* logic = build(sceneRenaming("\"SawMotor\"", "\"SpareMotor\""));
	ASSERT_NE(logic, nullptr);
	EXPECT_TRUE(logic->getSawMotors().empty());
	for (SawPlatform* platform : logic->getSawPlatforms())
		EXPECT_EQ(platform->getMotors(), nullptr);
	EXPECT_NE(logSinceBuild().find("fewer saw motors than saw platforms"), std::string::npos);
	logic->setSawsSlow();
	logic->startSaws();

	_frames.runScene();
	_frames.step(2);
	EntityManager::destroyInstance();
	Level6Logic* without = build(sceneRenaming("\"ElectroStation\"", "\"Gone\""));
	ASSERT_NE(without, nullptr);
	EXPECT_NE(logSinceBuild().find("Level6Logic object ElectroStation"), std::string::npos);
	without->onStationFull();
	EXPECT_EQ(find<Elevator>("Elevator")->getDriveState(), kLevel6DriveDown) << "no station, no power";
}

TEST_F(Level6Script, AContinueStartsFromTheSavedPointWithTheSetUpAgain)
{
	Level6Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.5f);
	logic->getStateStorage()->waitForWrites();
	ASSERT_TRUE(_row->getLevelInfo()->hasSaveFile());

	_frames.runScene();
	_frames.step(2);
	EntityManager::destroyInstance();
	Level6Logic* again = build();
	ASSERT_NE(again, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(find<Elevator>("Elevator")->platformPosition, Elevator::HeldByScript);
	EXPECT_TRUE(find<BatteryPlace>("SawBatteryPlace")->hasBattery());
	expectSawSpeeds(again, -4.0f, 4.0f);
	ASSERT_NE(again->getMusic(), nullptr);
}
