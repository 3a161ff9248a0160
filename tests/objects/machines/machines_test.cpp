/*
 * Builds jointed machines in small scenes and checks the motor speeds, states, sounds and saved
 * records they produce. The scene's joint supplies the speed and limits; a machine's call sets the
 * motor, level steps let Box2D move the bodies, and the machine changes state when a ramp ends or
 * a joint reaches its limit. Loading a record often restarts a movement rather than jumping to its
 * end, so the tests step on after it. State numbers belong to each class and mean different things
 * from one machine to the next.
 */
#include "../MachineTestSupport.h"
#include "../StandingPlayer.h"

#include "objects/machines/BalancePile.h"
#include "objects/machines/Boat.h"
#include "objects/machines/Catapult.h"
#include "objects/machines/ChestPile.h"
#include "objects/machines/FerrisWheel.h"

#include <box2d/b2_prismatic_joint.h>

#include <box2d/b2_revolute_joint.h>

#include <cmath>

using namespace objecttest;

namespace
{
// The centre of radial gravity, used both to build the wheel's scene and to work out which way is
// up for a cabin.
const b2Vec2 kPlanet(0.0f, -20.0f);

/// A wheel of radius 3 on a planet below it, its motor at the given scene speed, two cabins.
SceneBuilder ferrisWheelScene(float sceneSpeed, bool withJoint = true)
{
	SceneBuilder scene;
	scene.setRadialGravity(kPlanet, -10.0f);
	const int main = addObjectBody(scene, 0, b2Vec2(0.0f, 5.0f), "FerrisWheel", 3, "Wheel");
	scene.addCircle(main, 0.3f);
	const int wheel = addObjectBody(scene, 2, b2Vec2(0.0f, 5.0f), "FerrisWheel", 3, "WheelRim", "Rim");
	// Fixtures that share a negative group index never collide in Box2D, so the cabins can overlap
	// the rim on which they hang.
	scene.addCircle(wheel, 3.0f)["filter-groupIndex"] = -3;
	for (float side : {-1.0f, 1.0f})
	{
		const int cabin = addObjectBody(scene, 2, b2Vec2(3.0f * side, 5.0f), "FerrisWheel", 3,
		                                side < 0.0f ? "CabinLeft" : "CabinRight", "Cabin");
		// The cabins start clearly tilted, so hanging upright has to be achieved by the wheel. At
		// (3, 5) upright is an angle of about -0.12, from atan(3 / 25), and the right cabin starts
		// at 0.7, some 0.82 rad off; the left one mirrors it.
		scene.body(cabin)["angle"] = SceneBuilder::encodeFloat(0.7f * side);
		scene.addBox(cabin, 0.4f, 0.4f)["filter-groupIndex"] = -3;
		Json::Value& hang = namedJoint(scene, "revolute", wheel, cabin, "Hang", "FerrisWheel", 3);
		SceneBuilder::setVector(hang, "anchorA", b2Vec2(3.0f * side, 0.0f));
	}
	if (withJoint)
	{
		Json::Value& motor = namedJoint(scene, "revolute", main, wheel, "FerrisWhellRevolut", "FerrisWheel", 3);
		motor["enableMotor"] = true;
		SceneBuilder::setFloat(motor, "motorSpeed", sceneSpeed);
		SceneBuilder::setFloat(motor, "maxMotorTorque", 1.0e6f);
	}
	return scene;
}

/// How far the cabin's local up axis is from pointing away from the planet (radians).
float tiltOf(const b2Body* cabin)
{
	// Returns the size of the tilt without its direction. The dot product of two unit vectors can
	// round to slightly more than 1, for which acos gives NaN, hence the clamp.
	b2Vec2 away = cabin->GetWorldCenter() - kPlanet;
	away.Normalize();
	const b2Vec2 up(-std::sin(cabin->GetAngle()), std::cos(cabin->GetAngle()));
	return std::acos(std::min(1.0f, b2Dot(away, up)));
}
} // namespace

TEST(FerrisWheelTest, RampsUpAndDownWithItsSoundsAndKeepsCabinsUpright)
{
	Level level(ferrisWheelScene(1.2f));
	auto* wheel = level.find<FerrisWheel>("Wheel");
	ASSERT_NE(wheel, nullptr);
	EXPECT_EQ(wheel->getType(), 99);
	ASSERT_EQ(wheel->getCabins().size(), 2u);
	EXPECT_EQ(wheel->getState(), 1);
	EXPECT_FLOAT_EQ(wheel->getJoint()->GetMotorSpeed(), 1.2f) << "the scene motor is left alone at level start";

	// At level start the scene's motor already turns at 1.2 although the state says 1, so it is
	// set to rest by hand before the ramp is measured.
	wheel->getJoint()->SetMotorSpeed(0.0f);
	wheel->start();
	EXPECT_EQ(level.started("FERRIS_WHEEL"), 1);
	EXPECT_EQ(level.started("FERRIS_WHEEL_MOTOR"), 1);
	// The ramp lasts 3 s, or 180 steps. Ninety steps reach 1.2 / 2 = 0.6, and the 95 after them
	// pass the end with five to spare.
	level.steps(90);
	EXPECT_EQ(wheel->getState(), 3);
	EXPECT_NEAR(wheel->getJoint()->GetMotorSpeed(), 0.6f, 0.03f) << "half way up after half the start time";
	level.steps(95);
	EXPECT_EQ(wheel->getState(), 0);
	EXPECT_FLOAT_EQ(wheel->getJoint()->GetMotorSpeed(), 1.2f);
	for (b2Body* cabin : wheel->getCabins())
		EXPECT_LT(tiltOf(cabin), 0.01f) << "cabins hang upright while the wheel turns";

	// A stop during a start ramps down from the speed reached, in proportionally less time.
	wheel->stop();
	// Starting straight after the stop begins a new ramp from zero, although the wheel was at full
	// speed: one second out of three gives 1.2 / 3 = 0.4.
	wheel->start();
	level.steps(60);
	wheel->stop();
	const float reached = wheel->getJoint()->GetMotorSpeed();
	EXPECT_NEAR(reached, 0.4f, 0.03f);
	// Slowing from 0.4 takes a third of the full 3 s, so 60 steps. After 55 the wheel is still in
	// state 2 with its sounds running, and ten more take it past the end, where they stop.
	level.steps(55);
	EXPECT_EQ(wheel->getState(), 2);
	EXPECT_EQ(level.sounds->count(RecordingSoundEngine::Call::Stopped, "FERRIS_WHEEL"), 0);
	level.steps(10);
	EXPECT_EQ(wheel->getState(), 1);
	EXPECT_FLOAT_EQ(wheel->getJoint()->GetMotorSpeed(), 0.0f);
	EXPECT_GE(level.sounds->count(RecordingSoundEngine::Call::Stopped, "FERRIS_WHEEL"), 1);
	EXPECT_GE(level.sounds->count(RecordingSoundEngine::Call::Stopped, "FERRIS_WHEEL_MOTOR"), 1);

	// Stopping a wheel at rest is a zero-length ramp that ends on the next step.
	wheel->stop();
	level.steps(1);
	EXPECT_EQ(wheel->getState(), 1);
}

TEST(FerrisWheelTest, StateRoundTripsThroughACheckpointMidRamp)
{
	Level level(ferrisWheelScene(2.0f));
	auto* wheel = level.find<FerrisWheel>("Wheel");
	ASSERT_NE(wheel, nullptr);
	wheel->getJoint()->SetMotorSpeed(0.0f);
	wheel->start();
	level.steps(30);
	const Json::Value saved = savedState(wheel);
	EXPECT_EQ(saved, member("State", 3));

	Level restored(ferrisWheelScene(2.0f));
	auto* again = restored.find<FerrisWheel>("Wheel");
	// The count is taken just before the load, so the checks below see only the sounds that the
	// load itself starts.
	const int before = restored.started("FERRIS_WHEEL_MOTOR");
	loadState(again, saved);
	EXPECT_EQ(again->getState(), 3);
	EXPECT_EQ(restored.started("FERRIS_WHEEL_MOTOR"), before + 1);
	// The loaded wheel ramps again, and 200 steps cover even a whole ramp of 180, however far the
	// saved one had come.
	restored.steps(200);
	EXPECT_EQ(again->getState(), 0);

	// A running wheel comes back at speed without a sound; a stopped one at rest.
	loadState(again, member("State", 0));
	EXPECT_FLOAT_EQ(again->getJoint()->GetMotorSpeed(), 2.0f);
	EXPECT_EQ(restored.started("FERRIS_WHEEL_MOTOR"), before + 1);
	loadState(again, member("State", 1));
	EXPECT_FLOAT_EQ(again->getJoint()->GetMotorSpeed(), 0.0f);
	loadState(again, member("State", 9));
	EXPECT_EQ(again->getState(), 1);
}

TEST(FerrisWheelTest, AWheelWithoutItsJointStaysStillWithoutCrashing)
{
	Level level(ferrisWheelScene(1.0f, false));
	auto* wheel = level.find<FerrisWheel>("Wheel");
	ASSERT_NE(wheel, nullptr);
	EXPECT_EQ(wheel->getJoint(), nullptr);
	wheel->start();
	// Longer than a full ramp, so the missing joint is met while ramping and also at the ramp's
	// end.
	level.steps(200);
	wheel->stop();
	level.steps(2);
	EXPECT_EQ(wheel->getState(), 1);
}

namespace
{
/// A static base and an arm on a revolute joint between the limits, the joint's motor at the
/// given scene speed.
int addArm(SceneBuilder& scene, const std::string& baseType, int id, const std::string& objectName,
           const std::string& jointName, float lower, float upper, float speed, float x = 0.0f,
           const std::string& jointType = std::string(), bool makeBase = true)
{
	// Remembers the base between calls so that a second arm can hang on the base of the first. A
	// call with makeBase false must therefore follow one with makeBase true on the same scene,
	// because the stored number is an index into that scene's bodies.
	static int base = -1;
	if (makeBase)
	{
		base = addObjectBody(scene, 0, b2Vec2(x, 0.0f), baseType, id, objectName);
		scene.addBox(base, 0.2f, 0.2f)["filter-groupIndex"] = -id;
	}
	const int arm = addObjectBody(scene, 2, b2Vec2(x, 0.0f), baseType, id, jointName + "Arm", "Arm");
	// The base and its arms share the group -id, so parts of one machine pass through each other
	// and only the joint limits stop the arm.
	scene.addBox(arm, 0.1f, 1.0f, 1.0f, b2Vec2(0.0f, -1.0f))["filter-groupIndex"] = -id;
	Json::Value& joint = namedJoint(scene, "revolute", base, arm, jointName, baseType, id, jointType);
	joint["enableLimit"] = true;
	SceneBuilder::setFloat(joint, "lowerLimit", lower);
	SceneBuilder::setFloat(joint, "upperLimit", upper);
	joint["enableMotor"] = true;
	SceneBuilder::setFloat(joint, "motorSpeed", speed);
	SceneBuilder::setFloat(joint, "maxMotorTorque", 1.0e5f);
	return arm;
}

SceneBuilder catapultScene()
{
	SceneBuilder scene;
	addArm(scene, "Catapult", 22, "Catapult", "Throw", 0.0f, 1.2f, 4.0f, 0.0f, "JointCatapult");
	return scene;
}
} // namespace

TEST(CatapultTest, LaunchesOnceAndALoadReplaysItsMove)
{
	Level level(catapultScene());
	auto* catapult = level.find<Catapult>("Catapult");
	ASSERT_NE(catapult, nullptr);
	EXPECT_EQ(catapult->getType(), 98);
	EXPECT_EQ(catapult->getState(), 3);
	EXPECT_FALSE(catapult->getJoint()->IsMotorEnabled()) << "the arm waits for the script";
	catapult->launch();
	EXPECT_TRUE(catapult->getJoint()->IsMotorEnabled());
	EXPECT_FLOAT_EQ(catapult->getJoint()->GetMotorSpeed(), 4.0f);
	EXPECT_EQ(level.started("CATAPULT_THROW"), 1);
	// The throw ends when the arm reaches its upper limit of 1.2, so the test waits for the state
	// rather than for a fixed number of steps.
	ASSERT_TRUE(stepUntil(level, [&] { return catapult->getState() == 1; }));
	level.steps(10);
	EXPECT_EQ(catapult->getState(), 1) << "it stays thrown";
	EXPECT_EQ(savedState(catapult), member("State", 1));

	// Loading a finished state plays the movement towards it again. The arm already stands at its
	// limit here, so the sound is heard a second time but two steps are enough to settle.
	loadState(catapult, member("State", 1));
	EXPECT_EQ(level.started("CATAPULT_THROW"), 2);
	level.steps(2);
	EXPECT_EQ(catapult->getState(), 1);
	// A record of the waiting state does not place the arm; it runs the reset at the scene speed
	// reversed, passing through state 2 before reaching 3.
	loadState(catapult, member("State", 3));
	EXPECT_EQ(catapult->getState(), 2);
	EXPECT_FLOAT_EQ(catapult->getJoint()->GetMotorSpeed(), -4.0f);
	EXPECT_EQ(level.started("CATAPULT_RESET"), 1);
	ASSERT_TRUE(stepUntil(level, [&] { return catapult->getState() == 3; }));
	loadState(catapult, member("State", 0));
	EXPECT_EQ(catapult->getState(), 3);
}

TEST(ChestPileTest, RisesOnceAndLoadsItsRun)
{
	SceneBuilder scene;
	// The scene speed is negative on purpose: the pile uses only its size and picks the sign from
	// the direction of travel.
	addSlider(scene, "ChestPile", 23, "Chests", "Pile", "ChestPileJoint", 0.0f, 2.0f, -1.5f);
	Level level(scene);
	auto* pile = level.find<ChestPile>("Chests");
	ASSERT_NE(pile, nullptr);
	EXPECT_EQ(pile->getType(), 248);
	EXPECT_EQ(pile->getState(), 1);
	EXPECT_FLOAT_EQ(pile->getJoint()->GetMotorSpeed(), 0.0f);
	pile->moveToUpperLimit();
	EXPECT_FLOAT_EQ(pile->getJoint()->GetMotorSpeed(), 1.5f) << "the scene speed's size, upward";
	// At 1.5 a second, 20 steps cover about 0.5 of the 2.0 between the limits, so the record is
	// taken in the middle of the run.
	level.steps(20);
	EXPECT_EQ(savedState(pile), member("State", 0));
	ASSERT_TRUE(stepUntil(level, [&] { return pile->getState() == 1; }));
	EXPECT_FLOAT_EQ(pile->getJoint()->GetMotorSpeed(), 0.0f);

	loadState(pile, member("State", 2));
	EXPECT_FLOAT_EQ(pile->getJoint()->GetMotorSpeed(), -1.5f);
	ASSERT_TRUE(stepUntil(level, [&] { return pile->getState() == 3; }));
	// An arbitrary speed serves as a marker: had the load written to the motor, 0.7 would be gone.
	pile->getJoint()->SetMotorSpeed(0.7f);
	loadState(pile, member("State", 3));
	EXPECT_FLOAT_EQ(pile->getJoint()->GetMotorSpeed(), 0.7f) << "a stopped pile keeps its motor";
}

TEST(BoatTest, RocksBetweenItsLimitsTurningAtWhicheverJointGetsThereFirst)
{
	SceneBuilder scene;
	addArm(scene, "Boat", 24, "Boat", "BoatJointTopLeft", -0.1f, 0.1f, 0.0f, -1.0f);
	// Hangs on the base made by the call above. Its limits are three times as wide, so the left
	// joint always reaches its end first when both turn at the same speed.
	addArm(scene, "Boat", 24, "Boat", "BoatJointTopRight", -0.3f, 0.3f, 0.0f, 1.0f, std::string(), false);
	Level level(scene);
	auto* boat = level.find<Boat>("Boat");
	ASSERT_NE(boat, nullptr);
	EXPECT_EQ(boat->getType(), 178);
	EXPECT_EQ(boat->getState(), 1);
	boat->swingBackward();
	EXPECT_FLOAT_EQ(boat->getRightJoint()->GetMotorSpeed(), -0.15f);
	// At 0.15 rad/s the left joint needs about 0.67 s to reach -0.1. The right one has turned by
	// about as much, far from its own -0.3, so the turn must have come from the left.
	ASSERT_TRUE(stepUntil(level, [&] { return boat->getState() == 3; }));
	EXPECT_LE(boat->getLeftJoint()->GetJointAngle(), -0.09f);
	EXPECT_GT(boat->getRightJoint()->GetJointAngle(), -0.2f) << "turned at the first joint's limit";
	ASSERT_TRUE(stepUntil(level, [&] { return boat->getState() == 2; }));
	// One sound for each swing begun: backward, forward and backward again. Turning round does not
	// stop the sound of the swing before.
	EXPECT_EQ(level.started("BOAT_SWING"), 3);
	EXPECT_EQ(level.sounds->count(RecordingSoundEngine::Call::Stopped, "BOAT_SWING"), 0);

	const Json::Value saved = savedState(boat);
	EXPECT_EQ(saved, member("State", 2));
	loadState(boat, member("State", 1));
	EXPECT_FLOAT_EQ(boat->getLeftJoint()->GetMotorSpeed(), 0.0f);
	loadState(boat, saved);
	EXPECT_EQ(boat->getState(), 2);
	EXPECT_FLOAT_EQ(boat->getLeftJoint()->GetMotorSpeed(), -0.15f);
}

namespace
{
SceneBuilder balanceScene(const b2Vec2& playerAt = b2Vec2(40.0f, 40.0f))
{
	SceneBuilder scene;
	const int main = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "BalancePile", 25, "Seesaw");
	// The post and the beam share a group, so they do not collide and only the pivot and its motor
	// decide how the beam turns.
	scene.addBox(main, 0.2f, 0.5f)["filter-groupIndex"] = -25;
	SceneBuilder::setStringProperty(scene.body(main), "CustomProperty", "{\"CreakAngleDiff\":4.0}");
	const int beam = addObjectBody(scene, 2, b2Vec2(0.0f, 0.5f), "BalancePile", 25, "Beam", "BalanceBody");
	scene.addBox(beam, 3.0f, 0.1f)["filter-groupIndex"] = -25;
	Json::Value& joint = namedJoint(scene, "revolute", main, beam, "Pivot", "BalancePile", 25, "JointBalancePile");
	SceneBuilder::setVector(joint, "anchorA", b2Vec2(0.0f, 0.5f));
	SceneBuilder::setFloat(joint, "motorSpeed", -0.8f);
	SceneBuilder::setFloat(joint, "maxMotorTorque", 1.0e5f);
	addPlayer(scene, playerAt, false);
	return scene;
}

} // namespace

TEST(BalancePileTest, TipsTowardTheSideThePlayerStandsOnFasterFartherOut)
{
	Level level(balanceScene(b2Vec2(2.0f, 1.1f)));
	auto* pile = level.find<BalancePile>("Seesaw");
	ASSERT_NE(pile, nullptr);
	b2Body* beam = pile->getBodyInfo("BalanceBody").first;
	b2Body* body = level.body("Player");
	level.steps(1); // the contacts of the first step
	// Made after the first step because the contact between player and beam has to exist by then.
	// Its hitBelow flag decides below whether he counts as standing.
	StandingPlayer standing(body, beam->GetFixtureList());
	level.steps(1);
	EXPECT_EQ(pile->getTilt(), 2);
	EXPECT_NEAR(pile->getJoint()->GetMotorSpeed(), -3.5f / 60.0f, 1e-4f) << "the speed ramps at its change rate";
	// The speed changes by 3.5 / 60, about 0.058, in a step. The target is 0.8 x 2 / 3 = 0.533,
	// reached in about ten steps, so twenty more are plenty.
	level.steps(20);
	EXPECT_NEAR(pile->getJoint()->GetMotorSpeed(), -0.8f * 2.0f / 3.0f, 0.05f) << "two thirds out: two thirds of the speed";

	// In the air: the beam levels out.
	standing.movement.hitBelow = false;
	level.steps(20);
	EXPECT_EQ(pile->getTilt(), 0);
	EXPECT_FLOAT_EQ(pile->getJoint()->GetMotorSpeed(), 0.0f);

	// At the pivot nobody weighs on either side; out on the left the beam turns the other way.
	standing.movement.hitBelow = true;
	// The position is given in the beam's own coordinates and the angle copied from it, so the
	// player lands on top however far the beam has tipped. At 0.1 from the pivot he is too near
	// the middle to choose a side.
	body->SetTransform(beam->GetWorldPoint(b2Vec2(0.1f, 0.6f)), beam->GetAngle());
	level.steps(5);
	EXPECT_EQ(pile->getTilt(), 0);
	// At 2.9 of 3.0 the target speed is 0.8 x 2.9 / 3, about 0.77, and positive because the left
	// side goes down.
	body->SetTransform(beam->GetWorldPoint(b2Vec2(-2.9f, 0.6f)), beam->GetAngle());
	level.steps(30);
	EXPECT_EQ(pile->getTilt(), 1);
	EXPECT_GT(pile->getJoint()->GetMotorSpeed(), 0.7f);
}

TEST(BalancePileTest, RestsWithoutAPlayerCreaksEveryFewDegreesAndSavesItsCreakAngle)
{
	Level level(balanceScene());
	auto* pile = level.find<BalancePile>("Seesaw");
	ASSERT_NE(pile, nullptr);
	EXPECT_EQ(pile->getType(), 237);
	EXPECT_FLOAT_EQ(pile->getLeverLength(), 3.0f);
	// A Box2D motor that is enabled at speed zero acts as a brake, which is what keeps the empty
	// beam from swinging freely.
	EXPECT_TRUE(pile->getJoint()->IsMotorEnabled());
	EXPECT_FLOAT_EQ(pile->getJoint()->GetMotorSpeed(), 0.0f);

	// Nobody on it: it stays level and silent.
	level.steps(60);
	EXPECT_EQ(pile->getTilt(), 0);
	EXPECT_EQ(level.started("BALANCE_PILE_CREAK"), 0);

	// Turned by hand: one creak per four degrees, either way, measured from the last creak.
	b2Body* beamBody = pile->getBodyInfo("BalanceBody").first;
	const float degree = 0.017453292f;
	// Traced from a last creak at 0: 3.0 is too little; 4.5 creaks and becomes the new reference;
	// 7.0 and 1.0 are 2.5 and 3.5 away and stay silent; 0.0 is 4.5 away and creaks; -4.5 creaks
	// again.
	for (const auto& [angle, creaks] : {std::make_pair(3.0f, 0), std::make_pair(4.5f, 1), std::make_pair(7.0f, 1),
	                                    std::make_pair(1.0f, 1), std::make_pair(0.0f, 2), std::make_pair(-4.5f, 3)})
	{
		// The beam is turned directly and fixedUpdate called by hand, so no physics step can move
		// it away from the angle under test.
		beamBody->SetTransform(beamBody->GetPosition(), angle * degree);
		pile->fixedUpdate(1.0f / 60.0f);
		EXPECT_EQ(level.started("BALANCE_PILE_CREAK"), creaks) << angle;
	}
	EXPECT_NEAR(pile->getPreviousAngle(), -4.5f, 1e-4f);
	EXPECT_NEAR(savedState(pile)["PreviousAngle"].asFloat(), -4.5f, 1e-4f);
	// The saved angle is in degrees and is taken over as it stands, without turning the beam; a
	// value that is not a number leaves the old one.
	loadState(pile, member("PreviousAngle", 12.0));
	EXPECT_FLOAT_EQ(pile->getPreviousAngle(), 12.0f);
	loadState(pile, member("PreviousAngle", "tilted"));
	EXPECT_FLOAT_EQ(pile->getPreviousAngle(), 12.0f);
}
