#include "support/ScriptedLevelFixture.h"

#include "app/state/StateFileStorage.h"
#include "engine/base/RandomHelper.h"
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

#include "player/InventoryObject.h"
#include "player/Player.h"
#include "support/InputRecording.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>

#include <cmath>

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

	/// Puts the body upright on the planet, straight over the point at `along` metres round the
	/// surface from `at` (towards the start, clockwise, when negative), `lift` metres further out,
	/// at rest.
	static void standOver(b2Body* body, const b2Vec2& at, float along, float lift)
	{
		const float radius = at.Length();
		const float polar = std::atan2(at.y, at.x) + along / radius;
		const float out = radius + lift;
		body->SetTransform(b2Vec2(out * std::cos(polar), out * std::sin(polar)), polar - 0.5f * b2_pi);
		body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
		body->SetAngularVelocity(0.0f);
		body->SetAwake(true);
	}

	/// The hero's Action through the keys: Ctrl tapped, and the frames its press and release take.
	void pressAction()
	{
		InputRecording action;
		ASSERT_TRUE(action.parse("0 tap Ctrl"));
		for (int frame = 0; frame < 3; ++frame)
		{
			action.step();
			_frames.step();
		}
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

// The broken box comes down where its draw throws it, the elevator's floor too. Lying over the
// lever there (up to 0.1 m either side of it), it leaves no spot on the floor beside it from which
// the hero reaches the lever; lying on the floor's near edge, it leaves him only its top to climb
// onto. Standing on the box he throws the lever, and the cabin carries both up to the ledge: the
// level cannot be locked.
TEST_F(Level6Script, TheBrokenBoxOverTheElevatorLeverLeavesItInReachFromOnTop)
{
	for (const float offset : {-0.1f, 0.0f, 0.1f, -0.37f})
	{
		SCOPED_TRACE("the box " + std::to_string(offset) + " m off the lever");
		if (_world)
		{
			_frames.runScene();
			_frames.step(2);
			EntityManager::destroyInstance();
		}
		Level6Logic* logic = build();
		ASSERT_NE(logic, nullptr);
		_frames.stepSeconds(5.0f); // out of the light, the controls back
		auto* station = find<ElectroStation>("ElectroStation");
		auto* elevator = find<Elevator>("Elevator");
		auto* lever = find<Lever>("ElevatorLever");
		auto* box = find<BreakableBox>("BreacableBox");
		Player* hero = logic->getPlayer();
		ASSERT_TRUE(station && elevator && lever && box && hero && elevator->getJoint());
		for (int battery = 0; battery < 3; ++battery)
			ASSERT_TRUE(station->onItemUse());
		box->breakApart();
		_frames.step();

		// The floor's top over the lever's middle, the box on it over the lever and the hero on the box.
		b2Body* floor = elevator->getJoint()->GetBodyB();
		const b2Vec2 leverAt = lever->getMainBody()->GetPosition();
		const float floorTop = floor->GetPosition().Length() + 0.15f - leverAt.Length();
		standOver(box->getMainBody(), leverAt, offset, floorTop + 0.4f + 0.01f);
		standOver(hero->getMainBody(), leverAt, offset, floorTop + 0.8f + 0.85f);
		_frames.stepSeconds(1.0f);
		const b2Vec2 boxAt = box->getMainBody()->GetPosition();
		EXPECT_NEAR((boxAt - leverAt).Length(), std::hypot(offset, floorTop + 0.4f), 0.05f) << "the box lies still";
		EXPECT_GT(hero->getPosition().Length(), boxAt.Length() + 0.4f) << "the hero stands on the box";

		pressAction();
		_frames.stepSeconds(2.0f);
		EXPECT_EQ(lever->getState(), 1) << "the lever was thrown from on top of the box";
		_frames.stepSeconds(6.0f);
		EXPECT_EQ(elevator->platformPosition, Elevator::AtUpper);
		EXPECT_GT(hero->getPosition().Length(), floor->GetPosition().Length() + 0.8f) << "the cabin carried him up";
	}
}

// The box breaks apart as pieces do, not as a shot: on every draw it comes to rest on the planet,
// no higher than the wall's top, rather than flying off into the sky or round to the far side.
TEST_F(Level6Script, TheBrokenBoxComesToRestOnTheLevelOnEveryDraw)
{
	for (unsigned seed = 0; seed < 12; ++seed)
	{
		SCOPED_TRACE("seed " + std::to_string(seed));
		if (_world)
		{
			_frames.runScene();
			_frames.step(2);
			EntityManager::destroyInstance();
		}
		// The earlier round's save would bring the box back broken.
		_row->getLevelInfo()->deleteSaveFile();
		ASSERT_NE(build(), nullptr);
		_frames.stepSeconds(1.0f);
		auto* box = find<BreakableBox>("BreacableBox");
		ASSERT_NE(box, nullptr);
		engine::RandomHelper::seed(seed);
		box->breakApart();
		_frames.stepSeconds(8.0f);
		b2Body* body = box->getMainBody();
		EXPECT_LT(body->GetPosition().Length() - 16.0f, 6.1f + 0.5f) << "it lies no higher than the wall's top";
		EXPECT_LT(body->GetLinearVelocity().Length(), 0.5f) << "it has come to rest";
	}
}

// The broken box may come down on the third battery before the cliff, and nothing there pushes it
// off: standing on the box, the hero still picks the battery up.
TEST_F(Level6Script, TheThirdBatteryIsPickedUpFromOnTopOfTheBoxLyingOverIt)
{
	Level6Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(5.0f); // out of the light, the controls back
	auto* box = find<BreakableBox>("BreacableBox");
	Player* hero = logic->getPlayer();
	InventoryObject* battery = nullptr;
	for (WorldObject* object : _world->getWorldContent()->findObjectsByName("Battery"))
		if (auto* item = dynamic_cast<InventoryObject*>(object); item && item->getState() == InWorld)
			battery = item;
	ASSERT_TRUE(box && hero && battery);
	box->breakApart();
	_frames.step();
	b2Body* lying = dynamic_cast<BaseWorldObject*>(battery)->getMainBody();
	const b2Vec2 ground = (lying->GetPosition().Length() - 0.3f) / lying->GetPosition().Length() * lying->GetPosition();
	standOver(box->getMainBody(), ground, 0.0f, 0.41f);
	standOver(hero->getMainBody(), ground, 0.3f, 0.8f + 0.85f);
	_frames.stepSeconds(1.0f);
	ASSERT_GT(hero->getPosition().Length(), box->getMainBody()->GetPosition().Length() + 0.4f) << "on the box";

	pressAction();
	_frames.stepSeconds(1.0f);
	EXPECT_NE(battery->getState(), InWorld) << "the battery went into the ring";
}
