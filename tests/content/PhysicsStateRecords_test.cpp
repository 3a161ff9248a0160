/*
 * Checks that bodies and joints survive being written to JSON records and applied again. The
 * fixture reads a scene into _world, and tests then register a state name for each body, since
 * joint records find their bodies by those names. The first tests look at single records: how
 * values are encoded, what absent or malformed members do, and which records are refused. The last
 * two run a whole checkpoint (save, simulate, cut the joint, restore), once with the record
 * functions directly and once through level objects that share a rope.
 */
#include "app/services/Logger.h"
#include "support/TestTempFolder.h"
#include "world/objects/PhysicsStateRecords.h"
#include "content/format/b2dJson.h"
#include "content/PropertyReaders.h"
#include "support/SceneBuilder.h"
#include "world/objects/BaseWorldObject.h"
#include "content/format/PhysicsWorld.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/WorldObjectProperties.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <unistd.h>

namespace physicsstaterecordstest
{
class PhysicsStateTest : public testing::Test
{
protected:
	// Runs once before the first test of the suite. A home folder already set in the environment
	// is kept; otherwise a temporary one is used, and if that cannot be made the variable stays
	// unset.
	static void SetUpTestSuite()
	{
		if (!std::getenv("QUILLMOOR_HOME"))
		{
			const std::string home = makeTestTempFolder("quillmoor-state");
			if (!home.empty())
				setenv("QUILLMOOR_HOME", home.c_str(), 1);
		}
	}
	// Runs after a fatal assertion too, and while _world still exists, so the maps are emptied
	// before the bodies they refer to are destroyed.
	void TearDown() override { clearBodyAndJointNameMaps(); }

	// Goes through text, as a scene file would, rather than handing the builder's JSON to the
	// reader. It returns void because ASSERT_TRUE needs that.
	void load(const SceneBuilder& scene)
	{
		std::string error;
		ASSERT_TRUE(_reader.parseDocument(error, scene.toText())) << error;
		_world.reset(_reader.buildWorld(_reader.getDocument()));
	}
	// Takes the index that SceneBuilder::addBody() returned.
	b2Body* body(int index) { return _reader.findBodyByIndex(index); }

	b2dJson _reader;
	// Owns the world the reader built. Declared after _reader, so it is destroyed first.
	std::unique_ptr<PhysicsWorld> _world;
};

TEST_F(PhysicsStateTest, BodyRecordEncoding)
{
	PhysicsWorld world(b2Vec2(0.0f, 0.0f), false, 0.0f);
	b2BodyDef def;
	def.type = b2_dynamicBody;
	def.awake = false;
	b2Body* b = world.CreateBody(&def);
	Json::Value record = writeBodyState(b);
	// Zero is written as the integer 0, and a zero vector collapses to a single 0 instead of an
	// object with x and y.
	EXPECT_EQ(record["position"], Json::Value(0));
	EXPECT_EQ(record["angle"], Json::Value(0));
	EXPECT_EQ(record["linearVelocity"], Json::Value(0));
	// Members are left out at the value that reading assumes for them: awake when false,
	// gravityScale when 1.
	EXPECT_FALSE(record.isMember("awake"));
	EXPECT_FALSE(record.isMember("gravityScale"));

	b->SetTransform(b2Vec2(0.0f, 0.0f), 1.5f);
	b->SetGravityScale(2.0f);
	record = writeBodyState(b);
	EXPECT_TRUE(record["angle"].isDouble());
	EXPECT_DOUBLE_EQ(record["angle"].asDouble(), 1.5);
	EXPECT_DOUBLE_EQ(record["gravityScale"].asDouble(), 2.0);

	// Mixes the encodings a record may hold: a bit pattern for the angle (3FC00000 has exponent
	// 127, so 2^0, and fraction 0.5, giving 1.5), a string that is no pattern, and a null.
	Json::Value hex(Json::objectValue);
	hex["type"] = 2;
	hex["angle"] = "3FC00000";
	hex["position"] = "oops";
	hex["linearVelocity"] = Json::Value();
	ASSERT_TRUE(applyBodyState(b, hex));
	EXPECT_FLOAT_EQ(b->GetAngle(), 1.5f);
	// The record has no gravityScale, so the 2.0 set above goes back to 1.0: applying a record
	// resets what it leaves out instead of keeping the body's present value.
	EXPECT_FLOAT_EQ(b->GetGravityScale(), 1.0f);
	EXPECT_FALSE(b->IsAwake());
	EXPECT_EQ(b->GetPosition(), b2Vec2(0.0f, 0.0f));
}

TEST_F(PhysicsStateTest, MissingBodyRecordLeavesTheBodyAlone)
{
	PhysicsWorld world(b2Vec2(0.0f, 0.0f), false, 0.0f);
	b2BodyDef def;
	def.type = b2_dynamicBody;
	// Position and velocity differ from the defaults, so a record wrongly applied as "everything
	// absent" would show.
	def.position.Set(4.0f, 5.0f);
	def.linearVelocity.Set(1.0f, 0.0f);
	b2Body* b = world.CreateBody(&def);
	// A null, an object without members and a plain number all count as no record: the call
	// returns false and changes nothing.
	for (const Json::Value& record : {Json::Value(), Json::Value(Json::objectValue), Json::Value(3)})
	{
		EXPECT_FALSE(applyBodyState(b, record));
		EXPECT_EQ(b->GetType(), b2_dynamicBody);
		EXPECT_EQ(b->GetPosition(), b2Vec2(4.0f, 5.0f));
		EXPECT_TRUE(b->IsAwake());
	}
}

TEST_F(PhysicsStateTest, JointRecords)
{
	SceneBuilder scene;
	const int a = scene.addBody(2, b2Vec2(0.0f, 0.0f), "a");
	scene.addCircle(a, 0.5f);
	const int b = scene.addBody(2, b2Vec2(0.0f, -2.0f), "b");
	scene.addCircle(b, 0.5f);
	Json::Value& spring = scene.addJoint("distance", a, b);
	SceneBuilder::setFloat(spring, "length", 2.0f);
	SceneBuilder::setFloat(spring, "frequency", 4.0f);
	SceneBuilder::setFloat(spring, "dampingRatio", 0.5f);
	Json::Value& mouse = scene.addJoint("mouse", a, b);
	SceneBuilder::setVector(mouse, "anchorB", b2Vec2(0.0f, -2.0f));
	SceneBuilder::setVector(mouse, "target", b2Vec2(1.0f, -2.0f));
	SceneBuilder::setFloat(mouse, "maxForce", 50.0f);
	load(scene);
	// The state names differ from the scene names "a" and "b", so the check for "a_1" below proves
	// that records use the registered name.
	registerBodyStateName(body(a), "a_1");
	registerBodyStateName(body(b), "b_1");

	const Json::Value springRecord = writeJointState(_reader.getJoints()[0]);
	EXPECT_EQ(springRecord["type"], Json::Value("distance"));
	EXPECT_EQ(springRecord["bodyA"], Json::Value("a_1"));
	// The library keeps stiffness and damping, not these two values, so the writer has to convert
	// back and arrive at the scene's 4 and 0.5.
	EXPECT_DOUBLE_EQ(springRecord["frequency"].asDouble(), 4.0);
	EXPECT_DOUBLE_EQ(springRecord["dampingRatio"].asDouble(), 0.5);

	// Written before the joint is destroyed, because the record is read from the live joint.
	const Json::Value mouseRecord = writeJointState(_reader.getJoints()[1]);
	_world->DestroyJoint(_reader.getJoints()[1]);
	b2Joint* made = applyJointState(mouseRecord);
	ASSERT_NE(made, nullptr);
	EXPECT_EQ(static_cast<b2MouseJoint*>(made)->GetTarget(), b2Vec2(1.0f, -2.0f));
	EXPECT_EQ(writeJointState(made)["frequency"], Json::Value(0));

	Json::Value prismatic(Json::objectValue);
	prismatic["type"] = "prismatic";
	prismatic["bodyA"] = "a_1";
	prismatic["bodyB"] = "b_1";
	// A null localAxisA counts as absent, and the axis is then taken from localAxis1, whose
	// integers read as floats: (0, 1).
	prismatic["localAxisA"] = Json::Value();
	prismatic["localAxis1"]["x"] = 0;
	prismatic["localAxis1"]["y"] = 1;
	b2Joint* slider = applyJointState(prismatic);
	ASSERT_NE(slider, nullptr);
	EXPECT_EQ(static_cast<b2PrismaticJoint*>(slider)->GetLocalAxisA(), b2Vec2(0.0f, 1.0f));

	// Records that cannot make a joint make none.
	Json::Value unknownBodies = springRecord;
	unknownBodies["bodyB"] = "nobody";
	Json::Value noType = springRecord;
	noType["type"] = "";
	// A body of a part without a global id is written as "": that names no body, even when some
	// other body was registered without an id.
	registerBodyStateName(body(b), "");
	Json::Value noIds = springRecord;
	noIds["bodyB"] = "";
	// Three at this point: the spring, the remade mouse joint and the slider. The refused records
	// below must leave that number alone.
	const int joints = _world->GetJointCount();
	// The logger is shared and its text keeps growing, so the search below covers just what is
	// logged after this length.
	const size_t logBefore = Logger::getInstance()->getText().size();
	Json::Value gearRecord = springRecord;
	gearRecord["type"] = "gear";
	gearRecord["ratio"] = 2;
	EXPECT_EQ(applyJointState(gearRecord), nullptr);
	EXPECT_EQ(applyJointState(unknownBodies), nullptr);
	EXPECT_EQ(applyJointState(noType), nullptr);
	EXPECT_EQ(applyJointState(noIds), nullptr);
	EXPECT_EQ(applyJointState(Json::Value()), nullptr);
	EXPECT_EQ(_world->GetJointCount(), joints);
	const std::string log = Logger::getInstance()->getText().substr(logBefore);
	EXPECT_NE(log.find("gear joint cannot be restored"), std::string::npos);
	EXPECT_NE(log.find("\"nobody\""), std::string::npos);
}

// A checkpoint: save two objects that share a rope, move everything, cut the rope, restore.
TEST_F(PhysicsStateTest, CheckpointRestore)
{
	SceneBuilder scene;
	const int anchor = scene.addBody(0, b2Vec2(0.0f, 10.0f), "anchor");
	scene.addBox(anchor, 1.0f, 0.2f);
	const int weight = scene.addBody(2, b2Vec2(0.0f, 7.0f), "weight");
	scene.addBox(weight, 0.5f, 0.5f);
	Json::Value& rope = scene.addJoint("rope", anchor, weight);
	// The bodies start 10 - 7 = 3 apart, so the rope is exactly taut when the checkpoint is taken.
	SceneBuilder::setFloat(rope, "maxLength", 3.0f);
	load(scene);
	registerBodyStateName(body(anchor), "Anchor_1");
	registerBodyStateName(body(weight), "Weight_1");

	body(weight)->SetLinearVelocity(b2Vec2(2.0f, -1.0f));
	body(weight)->SetAngularVelocity(0.5f);
	// What each object saves: its bodies and the joints it holds (both hold the rope).
	std::map<std::string, Json::Value> bodies;
	bodies["Anchor_1"] = writeBodyState(body(anchor));
	bodies["Weight_1"] = writeBodyState(body(weight));
	const Json::Value ropeOfAnchor = writeJointState(_reader.getJoints()[0]);
	const Json::Value ropeOfWeight = writeJointState(_reader.getJoints()[0]);
	EXPECT_EQ(ropeOfAnchor["type"], Json::Value("rope"));

	// Half a second of simulation, so that restoring has real changes to undo.
	for (int i = 0; i < 30; ++i)
		_world->step(1.0f / 60.0f, 8, 3);
	_world->DestroyJoint(_reader.getJoints()[0]);
	body(weight)->SetTransform(b2Vec2(20.0f, -5.0f), 2.0f);
	EXPECT_EQ(_world->GetJointCount(), 0);

	EXPECT_TRUE(applyBodyState(body(anchor), bodies["Anchor_1"]));
	EXPECT_TRUE(applyBodyState(body(weight), bodies["Weight_1"]));
	// Both objects saved the same rope. The first record makes the joint; the second must find it
	// and return the same pointer, or the bodies would end up tied twice.
	b2Joint* first = applyJointState(ropeOfAnchor);
	b2Joint* second = applyJointState(ropeOfWeight);
	ASSERT_NE(first, nullptr);
	EXPECT_EQ(first, second);
	EXPECT_EQ(_world->GetJointCount(), 1);

	EXPECT_EQ(body(weight)->GetPosition(), b2Vec2(0.0f, 7.0f));
	EXPECT_FLOAT_EQ(body(weight)->GetAngle(), 0.0f);
	EXPECT_EQ(body(weight)->GetLinearVelocity(), b2Vec2(2.0f, -1.0f));
	EXPECT_FLOAT_EQ(body(weight)->GetAngularVelocity(), 0.5f);
	// The library has no rope kind of its own: a rope is a distance joint with a maximum length,
	// which makes this cast valid.
	const b2DistanceJoint* restored = static_cast<const b2DistanceJoint*>(first);
	EXPECT_FLOAT_EQ(restored->GetMaxLength(), 3.0f);
	// Comparing whole records also shows that the rebuilt joint is still written as "rope",
	// although its library type is distance.
	EXPECT_EQ(writeJointState(first), ropeOfAnchor);
}

// The smallest level object: parts and saved physics, no display.
class CheckpointObject final : public BaseWorldObject
{
public:
	engine::Node* getMainNode() override { return nullptr; }
	bool createView() override { return true; }
	int getType() override { return 68; }
};

// Makes an object out of one body that the reader has built. It walks the body's own joint edges,
// so a rope between two bodies is added to the object of each. The body's record serves both as
// main properties and as the body's entry. The name maps are built last, from the finished object.
std::unique_ptr<CheckpointObject> assemble(b2dJson& reader, b2Body* body)
{
	auto object = std::make_unique<CheckpointObject>();
	BodyProperties* record = readBodyProperties(reader.findItemProperties(body, false), reader.findBodyName(body));
	object->setMainProperties(record);
	object->addBody(body, record);
	for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next)
		object->addJoint(edge->joint, readJointProperties(reader.findItemProperties(edge->joint, false), record,
		                                                  reader.findJointName(edge->joint)));
	object->init();
	buildBodyAndJointNameMaps(object.get());
	return object;
}

// The same checkpoint through the objects: both hold the rope, one of them cuts it.
TEST_F(PhysicsStateTest, CheckpointRestoreThroughObjects)
{
	SceneBuilder scene;
	const int anchor = scene.addBody(0, b2Vec2(0.0f, 10.0f), "anchor");
	scene.addBox(anchor, 1.0f, 0.2f);
	// The global ids given here stand in for the registerBodyStateName() calls of the previous
	// test: assemble() builds the name maps from the objects.
	SceneBuilder::setPart(scene.body(anchor), "Anchor", 1, "MainBody", "Anchor_1");
	const int weight = scene.addBody(2, b2Vec2(0.0f, 7.0f), "weight");
	scene.addBox(weight, 0.5f, 0.5f);
	SceneBuilder::setPart(scene.body(weight), "Weight", 1, "MainBody", "Weight_1");
	Json::Value& rope = scene.addJoint("rope", anchor, weight);
	SceneBuilder::setFloat(rope, "maxLength", 3.0f);
	SceneBuilder::setStringProperty(rope, "GlobalID", "Rope_1");
	load(scene);
	body(weight)->SetLinearVelocity(b2Vec2(2.0f, -1.0f));

	// Both objects are locals of the test, so they are gone before TearDown() empties the maps and
	// before _world is destroyed.
	std::unique_ptr<CheckpointObject> top = assemble(_reader, body(anchor));
	std::unique_ptr<CheckpointObject> bottom = assemble(_reader, body(weight));
	const Json::Value topState = top->savePhysicsState();
	const Json::Value bottomState = bottom->savePhysicsState();

	for (int i = 0; i < 30; ++i)
		_world->step(1.0f / 60.0f, 8, 3);
	// Cut through one holder only; the other object has to cope with a joint it did not destroy
	// itself.
	top->destroyJoint(_reader.getJoints()[0]);
	body(weight)->SetTransform(b2Vec2(20.0f, -5.0f), 2.0f);
	ASSERT_EQ(_world->GetJointCount(), 0);

	// Loading the first object makes the rope again, and loading the second must pick up that same
	// joint. Each object must still list one joint afterwards, so the restored pointer refills the
	// existing entry and is not appended.
	top->loadPhysicsState(topState);
	bottom->loadPhysicsState(bottomState);
	EXPECT_EQ(_world->GetJointCount(), 1);
	ASSERT_EQ(top->getJoints().size(), 1u);
	ASSERT_EQ(bottom->getJoints().size(), 1u);
	EXPECT_NE(top->getJoints()[0].first, nullptr);
	EXPECT_EQ(top->getJoints()[0].first, bottom->getJoints()[0].first);
	EXPECT_EQ(body(weight)->GetPosition(), b2Vec2(0.0f, 7.0f));
	EXPECT_EQ(body(weight)->GetLinearVelocity(), b2Vec2(2.0f, -1.0f));
	EXPECT_EQ(body(anchor)->GetPosition(), b2Vec2(0.0f, 10.0f));

	// A record without an entry for a body leaves that body where it is.
	body(weight)->SetTransform(b2Vec2(1.0f, 1.0f), 0.0f);
	bottom->loadPhysicsState(Json::Value(Json::objectValue));
	EXPECT_EQ(body(weight)->GetPosition(), b2Vec2(1.0f, 1.0f));
	EXPECT_EQ(body(weight)->GetType(), b2_dynamicBody);
}
} // namespace physicsstaterecordstest
