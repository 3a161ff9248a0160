/*
 * Tests small pieces of level logic without a running game: gravity point events, a moon on a
 * motorised joint, action targets looked up from JSON, and the naming of processing groups. The
 * doubles log their calls as strings or return fixed values, so the order of events can be
 * compared as a whole. The moon test steps a real Box2D world and therefore checks its angles
 * within tolerances.
 */
#include "../WorldTestSupport.h"

#include "objects/GravityPoint.h"
#include "world/entities/ProcessingObjectsManager.h"
#include "world/objects/BaseMoonObject.h"
#include "world/objects/DefaultActionObject.h"
#include "world/objects/GravityPointApplicableObject.h"
#include "level/handlers/GravityHandler.h"
#include "world/properties/BodyProperties.h"

#include <json/reader.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace worldtest;

namespace
{
struct Point final : GravityPoint
{
	std::vector<std::string>* log;
	explicit Point(std::vector<std::string>* l) : log(l) {}
	void onObjectEnter(GravityPointApplicableObject*) override { log->push_back("point enter"); }
	void onObjectExit(GravityPointApplicableObject*) override { log->push_back("point exit"); }
};

struct Walker final : GravityPointApplicableObject
{
	std::vector<std::string>* log;
	// Set by the test and read through isInGravityPoint; a change between two updates is what
	// makes an enter or an exit.
	bool inside = false;
	explicit Walker(std::vector<std::string>* l) : log(l) {}
	void onEnterGravityPoint(GravityPoint*) override { log->push_back("walker enter"); }
	bool isInGravityPoint(GravityPoint*) override { return inside; }
	void onExitGravityPoint(GravityPoint*) override { log->push_back("walker exit"); }
	b2Vec2 getPosition() override { return b2Vec2_zero; }
};

struct Moon final : BaseMoonObject
{
	float getMoonValue() override { return 100000.0f; }
	engine::Node* getMoonNode() override { return nullptr; }
};

// Expects well-formed JSON: the result of the parse is not checked, so a slip in a test's text
// shows only in the returned value.
Json::Value parse(const std::string& text)
{
	Json::Value value;
	Json::CharReaderBuilder builder;
	std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
	reader->parse(text.data(), text.data() + text.size(), &value, nullptr);
	return value;
}
} // namespace

TEST(GravityHandler, EnterAndExitPairsRunOnce)
{
	std::vector<std::string> log;
	Point point(&log);
	Walker walker(&log);
	GravityHandler handler(&point, {&walker});
	EXPECT_TRUE(handler.start());
	// A walker that was never inside must not produce an exit on the first update.
	handler.update(0.1f);
	EXPECT_TRUE(log.empty());
	walker.inside = true;
	handler.update(0.1f);
	// Repeats the update with nothing changed: the events follow the change, not the state, and
	// the walker is told before the point.
	handler.update(0.1f);
	EXPECT_EQ(log, (std::vector<std::string>{"walker enter", "point enter"}));
	walker.inside = false;
	handler.update(0.1f);
	handler.update(0.1f);
	EXPECT_EQ(log, (std::vector<std::string>{"walker enter", "point enter", "walker exit", "point exit"}));
}

TEST(BaseMoonObject, StopTurningHoldsTheCurrentAngle)
{
	auto world = makeWorld(b2Vec2(0.0f, 0.0f));
	b2Body* ground = makeBox(world.get(), b2_staticBody, b2Vec2_zero);
	b2Body* moon = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	b2RevoluteJointDef jd;
	// Initialize takes the current poses as the reference, so the joint angle starts at 0.
	jd.Initialize(ground, moon, b2Vec2_zero);
	// The definition leaves the motor disabled, which is its default, so the check after
	// startTurning shows that the call switched it on.
	jd.motorSpeed = 2.0f;
	jd.maxMotorTorque = 1000.0f;
	auto* joint = static_cast<b2RevoluteJoint*>(world->CreateJoint(&jd));
	Moon object;
	object.setMoonJoint(joint);
	object.startTurning();
	EXPECT_TRUE(joint->IsMotorEnabled());
	EXPECT_FALSE(joint->IsLimitEnabled());
	// At 2 rad/s, 30 steps of 1/60 s turn the moon by about 1 rad, well past the 0.5 required
	// below.
	for (int i = 0; i < 30; ++i)
		world->Step(1.0f / 60.0f, 8, 3);
	object.stopTurning();
	const float stopped = joint->GetJointAngle();
	EXPECT_GT(stopped, 0.5f);
	// A moon still turning at 2 rad/s would gain about 2 rad in this second, a hundred times the
	// tolerance.
	for (int i = 0; i < 60; ++i)
		world->Step(1.0f / 60.0f, 8, 3);
	EXPECT_NEAR(joint->GetJointAngle(), stopped, 0.02f);
	EXPECT_FALSE(object.isTurning());
	EXPECT_EQ(object.getMoonSecondValue(), 30.0f);
}

TEST(DefaultActionObject, TargetsByStateKey)
{
	auto world = makeWorld();
	auto makeNamed = [&](const std::string& typeName, int id) {
		auto object = std::make_unique<TestObject>();
		// Type name and id make up the key that the JSON refers to: "Lamp" and 1 are found as
		// Lamp_1.
		auto* record = new BodyProperties("n", typeName, "MainBody", "", 0, id, false, false, "", "", "", "");
		object->addBody(makeBox(world.get(), b2_staticBody, b2Vec2_zero), record);
		object->setMainProperties(record);
		object->init();
		return object;
	};
	auto lamp = makeNamed("Lamp", 1);
	auto door = makeNamed("Door", 2);
	std::vector<WorldObject*> level{lamp.get(), door.get()};

	// Targets follow the order of the JSON, not of the level, and repeats stay: Door_2, Lamp_1,
	// Door_2. The entry without an ObjectGUID and the unknown Nope_9 are left out.
	auto targets = DefaultActionObject::resolveTargets(
		parse(R"({"ActionInfo":{"Objects":[{"ObjectGUID":"Door_2"},{"Other":1},{"ObjectGUID":"Nope_9"},)"
		      R"({"ObjectGUID":"Lamp_1"},{"ObjectGUID":"Door_2"}]}})"),
		level);
	EXPECT_EQ(targets, (std::vector<WorldObject*>{door.get(), lamp.get(), door.get()}));
	EXPECT_TRUE(DefaultActionObject::resolveTargets(parse(R"({"ActionInfo":{}})"), level).empty());
	EXPECT_TRUE(DefaultActionObject::resolveTargets(Json::Value(), level).empty());
}

TEST(ProcessingGroups, PointSectors)
{
	ProcessingObjectsManager manager;
	using Groups = std::vector<std::string>;
	EXPECT_EQ(manager.getPointGroups(10.0f, 10.0f), Groups{});
	// A point on an axis belongs to the sectors on both sides of it. The last case, (-20, 1), lies
	// slightly off the axis and still gets two, so sectors overlap. The parentheses keep the
	// commas of the brace list from splitting the macro's arguments.
	EXPECT_EQ(manager.getPointGroups(20.0f, 0.0f), (Groups{"1", "4"}));
	EXPECT_EQ(manager.getPointGroups(0.0f, 20.0f), (Groups{"1", "2"}));
	EXPECT_EQ(manager.getPointGroups(0.0f, -20.0f), (Groups{"3", "4"}));
	EXPECT_EQ(manager.getPointGroups(-20.0f, 1.0f), (Groups{"2", "3"}));
}

TEST(ProcessingGroups, NamesAndCollection)
{
	TestObject object;
	object.addProcessingGroup("BIG_SPINE");
	// Groups form a set: the repeat vanishes, and "2" comes first in the text although it was
	// added last.
	object.addProcessingGroup("BIG_SPINE");
	object.addProcessingGroup("2");
	EXPECT_EQ(object.getProcessingGroups(), (std::set<std::string>{"2", "BIG_SPINE"}));
	EXPECT_EQ(object.getProcessingGroupsText(), "2; BIG_SPINE; ");

	ProcessingObjectsManager empty;
	// The four sector names are present without any objects; the object's own "2" merges with one
	// of them, so only BIG_SPINE is new.
	empty.collectGroups();
	EXPECT_EQ(empty.getAllGroups(), (std::set<std::string>{"1", "2", "3", "4"}));

	ProcessingObjectsManager manager;
	manager.setSwitchedObjects({&object});
	manager.collectGroups();
	EXPECT_EQ(manager.getAllGroups(), (std::set<std::string>{"1", "2", "3", "4", "BIG_SPINE"}));
}
