#include "MachineTestSupport.h"

#include "objects/doors/ArenaDoor.h"
#include "objects/doors/HouseDoor.h"
#include "objects/doors/SlowGates.h"
#include "objects/lifts/CartLift.h"
#include "objects/lifts/Elevator.h"
#include "objects/machines/Boat.h"
#include "objects/machines/Catapult.h"
#include "objects/machines/ChestPile.h"
#include "objects/platforms/BigMovingBlock.h"
#include "objects/saws/SawMotors.h"
#include "objects/saws/SawPlatform.h"
#include "objects/traps/Cage.h"
#include "objects/traps/DeadlyCeiling.h"

#include <box2d/b2_prismatic_joint.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace objecttest;

namespace limitruns
{
/// Where a machine stands round a planet: 31 m out from the centre at a polar angle, its own
/// up pointing away from the centre.
struct Spot
{
	b2Vec2 at;
	float angle = 0.0f;
};

Spot spotAt(float polarDegrees)
{
	const float radians = polarDegrees * 3.14159265f / 180.0f;
	return {31.0f * b2Vec2(std::cos(radians), std::sin(radians)), radians - 0.5f * 3.14159265f};
}

int addTurned(SceneBuilder& scene, const Spot& spot, int type, const std::string& baseType, int id,
              const std::string& name, const std::string& typeName)
{
	const int body = addObjectBody(scene, type, spot.at, baseType, id, name, typeName);
	SceneBuilder::setFloat(scene.body(body), "angle", spot.angle);
	return body;
}

/// A static frame and a moving part on one joint between lower and upper: a slider along the
/// spot's up, or an arm lying level along the spot's ground that turns about the frame.
struct Machine
{
	std::string baseType;
	int id = 0;
	std::string frameName;
	std::string frameType;
	std::string movingName;
	std::string movingType;
	std::string jointName;
	bool revolute = false;
	float motorSpeed = 0.0f;
	/// The frame's own object when it is not the moving part's (empty: the same).
	std::string frameBaseType{};

	/// Answers the frame's index; a part without a frame name of its own hangs on the given frame.
	int addTo(SceneBuilder& scene, const Spot& spot, float lower, float upper, int sharedFrame = -1) const
	{
		int frame = sharedFrame;
		if (!frameName.empty())
		{
			frame = addTurned(scene, spot, 0, frameBaseType.empty() ? baseType : frameBaseType, id, frameName,
			                  frameType);
			scene.addBox(frame, 0.2f, 0.2f)["filter-groupIndex"] = -id;
		}
		const int moving = addTurned(scene, spot, 2, baseType, id, movingName, movingType);
		scene.addBox(moving, revolute ? 1.0f : 0.8f, revolute ? 0.1f : 0.3f, 1.0f,
		             revolute ? b2Vec2(1.0f, 0.0f) : b2Vec2(0.0f, 0.0f))["filter-groupIndex"] = -id;
		Json::Value& joint =
		    namedJoint(scene, revolute ? "revolute" : "prismatic", frame, moving, jointName, baseType, id, jointName);
		if (!revolute)
			SceneBuilder::setVector(joint, "localAxisA", b2Vec2(0.0f, 1.0f));
		joint["enableLimit"] = true;
		SceneBuilder::setFloat(joint, "lowerLimit", lower);
		SceneBuilder::setFloat(joint, "upperLimit", upper);
		joint["enableMotor"] = true;
		SceneBuilder::setFloat(joint, revolute ? "maxMotorTorque" : "maxMotorForce", 1.0e4f);
		SceneBuilder::setFloat(joint, "motorSpeed", motorSpeed);
		return frame;
	}
};

/// One machine kind: how to build it, send it to a limit, and tell that it has stopped there.
struct Kind
{
	std::string name;
	std::vector<Machine> parts;
	std::function<void(const Level&, bool up)> run;
	std::function<bool(const Level&, bool up)> arrived;
};

std::vector<Kind> kinds()
{
	return {
	    {"ArenaDoor",
	     {{"ArenaDoor", 31, "ArenaFrame", "Frame", "Arena", "MainBody", "Joint", false, 1.5f}},
	     [](const Level& level, bool up) {
		     auto* door = level.find<ArenaDoor>("Arena");
		     up ? door->raise() : door->lower();
	     },
	     [](const Level& level, bool up) { return level.find<ArenaDoor>("Arena")->getState() == (up ? 3 : 1); }},
	    {"Cage",
	     {{"Cage", 32, "CageAnchor", "Anchor", "Cage", "MainBody", "Joint", false, -3.0f}},
	     [](const Level& level, bool up) {
		     auto* cage = level.find<Cage>("Cage");
		     up ? cage->rise() : cage->fall();
	     },
	     [](const Level& level, bool up) { return level.find<Cage>("Cage")->getState() == (up ? 3 : 1); }},
	    {"ChestPile",
	     {{"ChestPile", 33, "Chests", "MainBody", "ChestsMoving", "Pile", "ChestPileJoint", false, 1.5f}},
	     [](const Level& level, bool up) {
		     auto* pile = level.find<ChestPile>("Chests");
		     up ? pile->moveToUpperLimit() : pile->moveDown();
	     },
	     [](const Level& level, bool up) { return level.find<ChestPile>("Chests")->getState() == (up ? 1 : 3); }},
	    {"SlowGates",
	     {{"SlowGates", 34, "GateFrame", "Frame", "Gate", "MainBody", "SlowGatesJoint", false, 0.0f}},
	     [](const Level& level, bool up) {
		     auto* gate = level.find<SlowGates>("Gate");
		     up ? gate->moveToUpperLimit() : gate->moveToLowerLimit();
	     },
	     [](const Level& level, bool up) { return level.find<SlowGates>("Gate")->getState() == (up ? 2 : 3); }},
	    {"HouseDoor",
	     {{"HouseDoor", 37, "HouseDoor", "MainBody", "HouseDoorLeaf", "Door", "HouseDoorJoint", false, 1.5f}},
	     [](const Level& level, bool up) {
		     auto* door = level.find<HouseDoor>("HouseDoor");
		     up ? door->moveToUpperLimit() : door->moveToLowerLimit();
	     },
	     [](const Level& level, bool up) { return level.find<HouseDoor>("HouseDoor")->getState() == (up ? 2 : 3); }},
	    {"Elevator",
	     {{"Elevator", 38, "Elevator", "MainBody", "ElevatorCabin", "ElevatorPlatform", "ElevatorPlatformJoint", false,
	       0.0f}},
	     [](const Level& level, bool up) {
		     auto* lift = level.find<Elevator>("Elevator");
		     lift->platformPosition = Elevator::Travelling;
		     up ? lift->moveToUpperLimit() : lift->moveToLowerLimit();
	     },
	     [](const Level& level, bool up) {
		     return level.find<Elevator>("Elevator")->platformPosition == (up ? Elevator::AtUpper : Elevator::AtLower);
	     }},
	    {"CartLift",
	     {{"CartLift", 39, "CartLift", "MainBody", "CartCabin", "CabinBody", "CartLiftJoint", false, 1.5f}},
	     [](const Level& level, bool up) {
		     auto* lift = level.find<CartLift>("CartLift");
		     up ? lift->moveToUpperLimit() : lift->moveToLowerLimit();
	     },
	     [](const Level& level, bool up) { return level.find<CartLift>("CartLift")->getState() == (up ? 2 : 3); }},
	    // The saw runs to and fro: reaching a limit turns it round.
	    {"SawPlatform",
	     {{"SawMotor", 40, "SawPlatform", "MainBody", "SawMotor", "MainBody", "SawJoint", false, 0.0f, "SawPlatform"}},
	     [](const Level& level, bool up) {
		     auto* saw = level.find<SawMotors>("SawMotor");
		     level.find<SawPlatform>("SawPlatform")->setMotors(saw);
		     saw->start();
		     if (up)
		     {
			     saw->setState(2);
			     saw->getSlideJoint()->SetMotorSpeed(saw->getSlideSpeed());
		     }
	     },
	     [](const Level& level, bool up) { return level.find<SawMotors>("SawMotor")->getState() == (up ? 1 : 2); }},
	    // These two already end their runs short of the limit (the block within the library's
	    // slop, the ceiling through its mechanism); they stand in the table so that stays so.
	    {"BigMovingBlock",
	     {{"BigMovingBlock", 41, "BigBlock", "MainBody", "BigBlockMoving", "Block", "BigMovingBlockJoint", false,
	       1.5f}},
	     [](const Level& level, bool up) {
		     auto* block = level.find<BigMovingBlock>("BigBlock");
		     up ? block->moveToUpperLimit() : block->moveToLowerLimit();
	     },
	     [](const Level& level, bool up) {
		     return level.find<BigMovingBlock>("BigBlock")->state ==
		            (up ? BigMovingBlock::AtUpper : BigMovingBlock::AtLower);
	     }},
	    {"DeadlyCeiling",
	     {{"DeadlyCeiling", 42, "CeilingFrame", "Frame", "Ceiling", "MainBody", "PrismaticMechanismJoint", false,
	       0.0f}},
	     [](const Level& level, bool up) {
		     auto* ceiling = level.find<DeadlyCeiling>("Ceiling");
		     up ? ceiling->moveToUpperLimit() : ceiling->moveToLowerLimit();
	     },
	     [](const Level& level, bool up) { return level.find<DeadlyCeiling>("Ceiling")->getState() == (up ? 2 : 3); }},
	    {"Catapult",
	     {{"Catapult", 35, "Catapult", "MainBody", "CatapultArm", "Arm", "JointCatapult", true, 2.0f}},
	     [](const Level& level, bool up) {
		     auto* catapult = level.find<Catapult>("Catapult");
		     up ? catapult->launch() : catapult->reset();
	     },
	     [](const Level& level, bool up) { return level.find<Catapult>("Catapult")->getState() == (up ? 1 : 3); }},
	    // Its run ends by turning back: the state names the next swing.
	    {"Boat",
	     {{"Boat", 36, "Boat", "MainBody", "BoatLeftArm", "Arm", "BoatJointTopLeft", true, 0.0f},
	      {"Boat", 36, "", "", "BoatRightArm", "Arm", "BoatJointTopRight", true, 0.0f}},
	     [](const Level& level, bool up) {
		     auto* boat = level.find<Boat>("Boat");
		     up ? boat->swingForward() : boat->swingBackward();
	     },
	     [](const Level& level, bool up) { return level.find<Boat>("Boat")->getState() == (up ? 2 : 3); }},
	};
}
} // namespace limitruns

// A slider whose motor presses it onto a limit against its weight rests a rounding error short of
// it, the more so far from the world's origin; each run must still end at that limit, round the
// planet, on rails of several lengths, up and down. The hinged machines reach their limits
// exactly; they stand in the table so that stays so.
TEST(JointLimitRunsTest, ARunAgainstItsWeightEndsAtTheLimitRoundThePlanet)
{
	for (const limitruns::Kind& kind : limitruns::kinds())
		for (const bool up : {true, false})
			for (const float polar : {30.0f, 110.0f, 199.0f, 226.0f})
				for (const float length : {0.4f, 0.9f, 1.7f})
				{
					const bool revolute = kind.parts.front().revolute;
					const float span = revolute ? length : 2.0f * length;
					const limitruns::Spot spot = limitruns::spotAt(polar);
					SceneBuilder scene;
					// The weight pulls away from the limit the run heads for.
					const b2Vec2 outward = (1.0f / 31.0f) * spot.at;
					scene.setGravity((up ? -10.0f : 10.0f) * outward);
					int frame = -1;
					for (const limitruns::Machine& part : kind.parts)
						frame = part.addTo(scene, spot, up ? 0.0f : -span, up ? span : 0.0f, frame);
					Level level(scene);
					kind.run(level, up);
					const bool done = stepUntil(level, [&] { return kind.arrived(level, up); }, 900);
					EXPECT_TRUE(done) << kind.name << (up ? " up " : " down ") << span << " at " << polar;
				}
}
