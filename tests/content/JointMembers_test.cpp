/*
 * Builds a scene with one joint for each entry of jointCases(), reads it through b2dJson into a
 * world, and compares the two descriptions of every joint: the member list writeWorld() produces
 * and the record writeJointState() produces. asStateRecord() turns the first into the second so
 * they can be compared as whole JSON values. One index runs through everything: case i, scene
 * joint i, reader.getJoints()[i] and records[i] are the same joint. Body names have to be
 * registered before a record is written or applied, because records refer to bodies by name.
 */
#include "world/objects/PhysicsStateRecords.h"
#include "content/format/b2dJson.h"
#include "support/SceneBuilder.h"
#include "content/format/PhysicsWorld.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A scene joint item as a checkpoint record would hold it: bodies by name, floats as reals.
Json::Value asStateRecord(const Json::Value& sceneItem, const std::vector<std::string>& bodyNames)
{
	Json::Value record(Json::objectValue);
	for (const std::string& name : sceneItem.getMemberNames())
	{
		const Json::Value& v = sceneItem[name];
		// Body members are indexes in a scene, and at() throws on one beyond the names. Remaining
		// strings except "type" are float bit patterns, so "3FC00000" becomes the real 1.5.
		// Vectors are objects and recurse. Integers and booleans pass unchanged, which keeps a
		// float written as the integer 0 an integer.
		if (name == "bodyA" || name == "bodyB")
			record[name] = bodyNames.at(v.asUInt());
		else if (name == "name" || name == "customProperties")
			continue;
		else if (v.isObject())
			record[name] = asStateRecord(v, bodyNames);
		else if (v.isString() && name != "type")
			record[name] = static_cast<double>(b2dJson::hexToFloat(v.asString()));
		else
			record[name] = v;
	}
	return record;
}

struct JointCase
{
	const char* type;
	// Indexes into the test's bodies: 0 is static, 1 to 3 are dynamic, 4 is kinematic.
	int bodyA, bodyB;
	// Must not be empty: the first entry is the member whose encoding the test probes, so its
	// value must be neither 0 nor 1.
	std::vector<std::pair<const char*, float>> floats;
	std::vector<std::pair<const char*, b2Vec2>> vectors;
};

// Every joint kind but gear (which couples joints, not bodies), with values that no encoding
// writes as the integers 0 or 1.
const std::vector<JointCase>& jointCases()
{
	static const std::vector<JointCase> cases = {
	    {"revolute", 0, 1, {{"refAngle", 0.125f}, {"lowerLimit", -0.5f}, {"upperLimit", 0.75f}, {"motorSpeed", 1.5f},
	                        {"maxMotorTorque", 12.5f}}, {{"anchorA", {1.0f, 2.5f}}, {"anchorB", {0.0f, 0.5f}}}},
	    {"prismatic", 0, 2, {{"refAngle", -0.2f}, {"lowerLimit", -1.0f}, {"upperLimit", 2.0f}, {"maxMotorForce", 30.0f},
	                         {"motorSpeed", -0.5f}}, {{"anchorA", {-1.5f, 3.0f}}, {"localAxisA", {0.6f, 0.8f}}}},
	    {"distance", 1, 2, {{"length", 2.75f}, {"frequency", 3.5f}, {"dampingRatio", 0.4f}},
	     {{"anchorA", {0.1f, 0.2f}}, {"anchorB", {-0.1f, 0.0f}}}},
	    {"pulley", 1, 3, {{"lengthA", 6.0f}, {"lengthB", 4.0f}, {"ratio", 1.5f}},
	     {{"groundAnchorA", {1.0f, 8.0f}}, {"groundAnchorB", {3.5f, 9.0f}}, {"anchorA", {0.2f, 0.0f}}}},
	    {"mouse", 0, 3, {{"maxForce", 100.0f}, {"frequency", 5.0f}, {"dampingRatio", 0.7f}},
	     {{"target", {3.0f, 6.0f}}, {"anchorB", {3.5f, 5.25f}}}},
	    {"wheel", 1, 3, {{"motorSpeed", 2.5f}, {"maxMotorTorque", 8.0f}, {"springFrequency", 4.0f},
	                     {"springDampingRatio", 0.6f}}, {{"anchorA", {0.3f, -0.3f}}, {"localAxisA", {0.6f, 0.8f}}}},
	    {"weld", 2, 4, {{"refAngle", 0.33f}, {"frequency", 2.0f}, {"dampingRatio", 0.25f}},
	     {{"anchorA", {0.5f, 0.0f}}, {"anchorB", {-0.5f, 0.25f}}}},
	    {"friction", 0, 4, {{"maxForce", 9.0f}, {"maxTorque", 3.5f}}, {{"anchorA", {7.0f, 1.0f}}}},
	    {"rope", 0, 3, {{"maxLength", 5.5f}}, {{"anchorA", {3.5f, 10.0f}}, {"anchorB", {0.0f, 0.2f}}}},
	    {"motor", 1, 4, {{"refAngle", 0.45f}, {"maxForce", 50.0f}, {"maxTorque", 20.0f}}, {}},
	};
	return cases;
}
} // namespace

// Scene files and checkpoint records describe each joint kind with the same members and values;
// only the float encoding differs (bit patterns in scenes, reals in records).
TEST(JointMembers, ScenesAndStateRecordsWriteEveryKindAlike)
{
	SceneBuilder scene;
	scene.addBody(0, b2Vec2(0.0f, 0.0f));
	scene.addBody(2, b2Vec2(1.0f, 2.0f), std::string(), 0.3f);
	scene.addBody(2, b2Vec2(-1.5f, 3.0f), std::string(), -0.2f);
	scene.addBody(2, b2Vec2(3.5f, 5.0f), std::string(), 1.1f);
	scene.addBody(1, b2Vec2(7.0f, 1.0f), std::string(), 0.5f);
	for (int i = 1; i <= 4; ++i)
		scene.addCircle(i, 0.3f, 0.5f * static_cast<float>(i));
	for (const JointCase& c : jointCases())
	{
		Json::Value& item = scene.addJoint(c.type, c.bodyA, c.bodyB);
		// Set on every kind, even those with no limit or motor such as weld. This does no harm to
		// the comparison, which uses the document written back from the built joints and not this
		// item.
		item["enableLimit"] = true;
		item["enableMotor"] = true;
		for (const auto& f : c.floats)
			SceneBuilder::setFloat(item, f.first, f.second);
		for (const auto& v : c.vectors)
			SceneBuilder::setVector(item, v.first, v.second);
	}

	b2dJson reader;
	std::string error;
	ASSERT_TRUE(reader.parseDocument(error, scene.toText())) << error;
	std::unique_ptr<PhysicsWorld> world(reader.buildWorld(reader.getDocument()));
	const std::vector<std::string> names = {"ground", "left", "right", "hanging", "mover"};
	// Gives body i the name names[i], the same table asStateRecord() uses to translate indexes, so
	// both sides name a body alike.
	for (size_t i = 0; i < names.size(); ++i)
		registerBodyStateName(reader.findBodyByIndex(static_cast<int>(i)), names[i]);
	const Json::Value sceneDocument = reader.writeWorld(world.get());
	ASSERT_EQ(sceneDocument["joint"].size(), jointCases().size());

	std::vector<Json::Value> records;
	for (size_t i = 0; i < jointCases().size(); ++i)
	{
		SCOPED_TRACE(jointCases()[i].type);
		const Json::Value& sceneItem = sceneDocument["joint"][static_cast<Json::ArrayIndex>(i)];
		const Json::Value record = writeJointState(reader.getJoints()[i]);
		EXPECT_EQ(sceneItem["type"], Json::Value(jointCases()[i].type));
		EXPECT_TRUE(sceneItem[jointCases()[i].floats.front().first].isString());
		EXPECT_TRUE(record[jointCases()[i].floats.front().first].isDouble());
		// JSON equality also compares value types, so an integer 0 on one side and a real 0.0 on
		// the other would fail here.
		EXPECT_EQ(asStateRecord(sceneItem, names), record);
		records.push_back(record);
	}

	// The records make the same joints again.
	while (b2Joint* joint = world->GetJointList())
		world->DestroyJoint(joint);
	// The loop above freed the joints, so the pointers in reader.getJoints() must not be used from
	// here on. The records and the registered body names are enough to rebuild them.
	for (size_t i = 0; i < records.size(); ++i)
	{
		SCOPED_TRACE(jointCases()[i].type);
		b2Joint* made = applyJointState(records[i]);
		ASSERT_NE(made, nullptr);
		EXPECT_EQ(writeJointState(made), records[i]);
	}
	// The name maps live outside this test's world, so they are emptied before its bodies go away.
	clearBodyAndJointNameMaps();
}
