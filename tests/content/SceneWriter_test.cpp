/*
 * Checks that a physics world built from a scene document can be written back to JSON with its
 * values, names and order intact. A scene made by hand becomes text, a b2dJson reader parses it
 * and builds a PhysicsWorld, and the same reader writes that world out again. The result is
 * compared value by value, or sent through the same path a second time. Reading and writing share
 * one b2dJson because body indexes come from what it has read; an instance that has read nothing
 * writes -1 for them.
 */
#include "content/format/b2dJson.h"
#include "support/SceneBuilder.h"
#include "content/format/PhysicsWorld.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>
#include <json/writer.h>

#include <algorithm>
#include <memory>

namespace
{
std::string toText(const Json::Value& value)
{
	Json::StreamWriterBuilder builder;
	// Comments attached to values must reach the text, since BodiesJointsAndProperties searches it
	// for "//dynamic" and "//static".
	builder["commentStyle"] = "All";
	return Json::writeString(builder, value);
}

// Does one whole pass of parse, build and write in its constructor. Members are destroyed in
// reverse order, so the world goes before the reader that built it.
struct Written
{
	b2dJson reader;
	std::unique_ptr<PhysicsWorld> world;
	Json::Value document;

	explicit Written(const std::string& text)
	{
		std::string error;
		// Googletest's fatal assertions cannot be used in a constructor, so a parse failure is
		// only recorded and the steps below still run.
		EXPECT_TRUE(reader.parseDocument(error, text)) << error;
		world.reset(reader.buildWorld(reader.getDocument()));
		document = reader.writeWorld(world.get());
	}
};

// The order of the calls fixes the indexes the tests use: bodies are ground 0, box 1 and wheel 2,
// and joints run from revolute 0 to gear 7. A body or joint inserted in the middle shifts those
// checks.
SceneBuilder richScene()
{
	SceneBuilder scene;
	scene.setRadialGravity(b2Vec2(0.0f, -2.0f), -9.8f);
	const int ground = scene.addBody(0, b2Vec2(0.0f, 0.0f), "ground");
	scene.addChain(ground, {b2Vec2(-5.0f, 0.0f), b2Vec2(0.0f, -1.0f), b2Vec2(5.0f, 0.0f)});
	scene.addChain(ground, {b2Vec2(-1.0f, -3.0f), b2Vec2(1.0f, -3.0f), b2Vec2(0.0f, -4.0f)}, true);
	Json::Value& edge = scene.addEdge(ground, b2Vec2(-5.0f, 5.0f), b2Vec2(5.0f, 5.0f));
	edge["edge"]["hasVertex0"] = true;
	SceneBuilder::setVector(edge["edge"], "vertex0", b2Vec2(-6.0f, 4.0f));
	SceneBuilder::setStringProperty(edge, "TypeName", "Roof");

	const int box = scene.addBody(2, b2Vec2(1.0f, 0.5f), "box", 0.25f);
	Json::Value& boxFixture = scene.addBox(box, 0.5f, 0.25f, 2.0f);
	// These differ from Box2D's defaults of group 0, mask 0xFFFF and no sensor, so a fresh fixture
	// would not already hold them.
	boxFixture["filter-groupIndex"] = -3;
	boxFixture["filter-maskBits"] = 7;
	boxFixture["sensor"] = true;
	SceneBuilder::setFloat(scene.body(box), "linearDamping", 0.5f);
	SceneBuilder::setFloat(scene.body(box), "gravityScale", 2.0f);
	scene.body(box)["bullet"] = true;
	// Accounts for four of the seven custom properties that the test counts on this body; Dir,
	// Speed and On are the other three.
	SceneBuilder::setPart(scene.body(box), "Lever", 3, "MainBody", "box_1");
	SceneBuilder::setVec2Property(scene.body(box), "Dir", b2Vec2(0.0f, 0.0f));
	SceneBuilder::setFloatProperty(scene.body(box), "Speed", 0.5f);
	SceneBuilder::setBoolProperty(scene.body(box), "On", true);

	const int wheel = scene.addBody(2, b2Vec2(3.0f, 1.0f), "wheel");
	scene.addCircle(wheel, 0.5f, 1.0f, b2Vec2(0.25f, 0.0f));
	scene.body(wheel)["fixedRotation"] = true;

	Json::Value& revolute = scene.addJoint("revolute", ground, box);
	revolute["name"] = "hinge";
	revolute["enableLimit"] = true;
	SceneBuilder::setFloat(revolute, "lowerLimit", -0.5f);
	SceneBuilder::setFloat(revolute, "upperLimit", 0.75f);
	SceneBuilder::setVector(revolute, "anchorA", b2Vec2(1.0f, 0.5f));
	SceneBuilder::setIntProperty(revolute, "ObjectID", 4);
	Json::Value& prismatic = scene.addJoint("prismatic", ground, wheel);
	SceneBuilder::setVector(prismatic, "localAxisA", b2Vec2(0.0f, 1.0f));
	prismatic["enableMotor"] = true;
	SceneBuilder::setFloat(prismatic, "maxMotorForce", 10.0f);
	Json::Value& spring = scene.addJoint("distance", box, wheel);
	SceneBuilder::setFloat(spring, "length", 2.0f);
	SceneBuilder::setFloat(spring, "frequency", 3.0f);
	SceneBuilder::setFloat(spring, "dampingRatio", 0.7f);
	SceneBuilder::setFloat(scene.addJoint("rope", box, wheel), "maxLength", 2.5f);
	Json::Value& weld = scene.addJoint("weld", box, wheel);
	SceneBuilder::setFloat(weld, "frequency", 5.0f);
	SceneBuilder::setFloat(weld, "dampingRatio", 0.25f);
	Json::Value& wheelJoint = scene.addJoint("wheel", ground, wheel);
	SceneBuilder::setVector(wheelJoint, "localAxisA", b2Vec2(0.0f, 1.0f));
	SceneBuilder::setFloat(wheelJoint, "springFrequency", 2.0f);
	SceneBuilder::setFloat(wheelJoint, "springDampingRatio", 0.5f);
	SceneBuilder::setFloat(scene.addJoint("friction", ground, box), "maxForce", 3.0f);
	Json::Value& gear = scene.addJoint("gear", box, wheel);
	// These are positions in the joint array: 0 is the revolute and 1 the prismatic. Box2D gears
	// only accept those two kinds, and both joints must exist first, so the gear is added last.
	gear["joint1"] = 0;
	gear["joint2"] = 1;
	gear["ratio"] = 2.0;
	return scene;
}
} // namespace

// Floats 0 and 1 are written as plain integers, others as the eight hex digits of their IEEE 754
// bits. 0.5 has exponent field 126 and no fraction, hence 3F000000; -2 has the sign bit and
// exponent field 128, hence C0000000. A vector whose parts are both zero shrinks to a single 0.
TEST(SceneWriter, Encodings)
{
	Json::Value v;
	b2dJson::writeFloat("half", 0.5f, v);
	b2dJson::writeFloat("one", 1.0f, v);
	b2dJson::writeFloat("zero", 0.0f, v);
	b2dJson::writeVector("vec", b2Vec2(1.0f, 0.5f), v);
	b2dJson::writeVector("none", b2Vec2(0.0f, 0.0f), v);
	EXPECT_EQ(v["half"], Json::Value("3F000000"));
	EXPECT_TRUE(v["one"].isInt());
	EXPECT_EQ(v["one"].asInt(), 1);
	EXPECT_TRUE(v["zero"].isInt());
	EXPECT_EQ(v["vec"]["x"], Json::Value(1));
	EXPECT_EQ(v["vec"]["y"], Json::Value("3F000000"));
	EXPECT_EQ(v["none"], Json::Value(0));
	EXPECT_EQ(b2dJson::formatHexFloat(-2.0f), "C0000000");
}

TEST(SceneWriter, BodiesJointsAndProperties)
{
	Written w(richScene().toText());
	const Json::Value& bodies = w.document["body"];
	ASSERT_EQ(bodies.size(), 3u);
	// The box is still at index 1, so bodies come out in scene order and not in that of b2World's
	// list, which starts with the newest.
	const Json::Value& box = bodies[1];
	EXPECT_EQ(box["name"], Json::Value("box"));
	EXPECT_EQ(box["position"]["x"], Json::Value(1));
	EXPECT_EQ(box["position"]["y"], Json::Value("3F000000"));
	EXPECT_EQ(box["linearVelocity"], Json::Value(0));
	EXPECT_EQ(box["gravityScale"], Json::Value("40000000"));
	// A damping that was never set is left out, unlike the zero velocity above, which is written
	// as 0.
	EXPECT_FALSE(box.isMember("angularDamping"));
	EXPECT_TRUE(box["bullet"].asBool());

	// Properties: ints, floats, strings, bools, vec2s, each kind by name.
	const Json::Value& props = box["customProperties"];
	// Seven is one int, one float, three strings, one bool and one vec2. Within a kind the names
	// are sorted, which puts BaseTypeName at 2 and TypeName at 4.
	ASSERT_EQ(props.size(), 7u);
	EXPECT_EQ(props[0]["name"], Json::Value("BaseObjectID"));
	EXPECT_EQ(props[1]["name"], Json::Value("Speed"));
	// Custom floats stay JSON numbers; the hex form is not used for them.
	EXPECT_TRUE(props[1]["float"].isDouble());
	EXPECT_EQ(props[2]["name"], Json::Value("BaseTypeName"));
	EXPECT_EQ(props[4]["name"], Json::Value("TypeName"));
	EXPECT_EQ(props[5]["bool"], Json::Value(true));
	EXPECT_EQ(props[6]["vec2"], Json::Value(0));

	const Json::Value& joints = w.document["joint"];
	ASSERT_EQ(joints.size(), 8u);
	EXPECT_EQ(joints[0]["type"], Json::Value("revolute"));
	EXPECT_EQ(joints[0]["name"], Json::Value("hinge"));
	EXPECT_EQ(joints[0]["enableMotor"], Json::Value(false));
	EXPECT_EQ(joints[2]["type"], Json::Value("distance"));
	EXPECT_EQ(joints[2]["frequency"], Json::Value("40400000"));      // 3, not the stiffness
	EXPECT_EQ(joints[2]["dampingRatio"], Json::Value("3F333333")); // 0.7
	EXPECT_EQ(joints[3]["type"], Json::Value("rope"));
	// 40200000 is 2.5; the next two values, 40A00000 and 40000000, are 5 and 2, as set in
	// richScene.
	EXPECT_EQ(joints[3]["maxLength"], Json::Value("40200000"));
	EXPECT_EQ(joints[4]["frequency"], Json::Value("40A00000"));
	EXPECT_EQ(joints[5]["springFrequency"], Json::Value("40000000"));
	EXPECT_EQ(joints[7]["type"], Json::Value("gear"));
	EXPECT_EQ(joints[7]["joint1"], Json::Value(0));
	EXPECT_EQ(joints[7]["joint2"], Json::Value(1));
	EXPECT_TRUE(joints[7]["ratio"].isDouble());

	const std::string text = toText(w.document);
	EXPECT_NE(text.find("//dynamic"), std::string::npos);
	EXPECT_NE(text.find("//static"), std::string::npos);
}

TEST(SceneWriter, ReadingBackWhatWasWrittenGivesTheSameWorld)
{
	Written first(richScene().toText());
	// The text still carries its // comments, so this pass also needs the parser to accept them.
	Written second(toText(first.document));
	// Fixtures are written in the library's list order, newest first, so each pass reverses them.
	auto normalised = [](Json::Value document) {
		// The document is a copy, so its fixtures can be replaced freely. Each fixture becomes
		// text, the texts are sorted, and the array is refilled in that order, which makes two
		// lists equal whenever they hold the same fixtures.
		for (Json::Value& body : document["body"])
		{
			std::vector<std::string> fixtures;
			for (const Json::Value& f : body["fixture"])
				fixtures.push_back(toText(f));
			std::sort(fixtures.begin(), fixtures.end());
			body["fixture"] = Json::Value(Json::arrayValue);
			for (const std::string& f : fixtures)
				body["fixture"].append(f);
		}
		return toText(document);
	};
	EXPECT_EQ(normalised(first.document), normalised(second.document));
	EXPECT_EQ(second.world->GetBodyCount(), 3);
	EXPECT_EQ(second.world->GetJointCount(), 8);
	EXPECT_TRUE(second.world->isRadialGravity());

	// The chain is still two-sided edges and is still written as one chain.
	const Json::Value& fixtures = second.document["body"][0]["fixture"];
	int chains = 0;
	for (const Json::Value& f : fixtures)
		chains += f.isMember("chain") ? 1 : 0;
	EXPECT_EQ(chains, 2);
	EXPECT_EQ(second.reader.findBodyByIndex(0)->GetFixtureList()->GetType(), b2Shape::e_edge);
}

TEST(SceneWriter, JointWithoutIndexedBodiesAndUnknownShape)
{
	b2dJson writer;
	PhysicsWorld world(b2Vec2(0.0f, 0.0f), false, 0.0f);
	b2BodyDef def;
	b2Body* a = world.CreateBody(&def);
	// CreateBody has already copied the definition, so this change makes only the second body
	// dynamic.
	def.type = b2_dynamicBody;
	b2Body* b = world.CreateBody(&def);
	b2RevoluteJointDef jd;
	jd.Initialize(a, b, b2Vec2(0.0f, 0.0f));
	b2Joint* joint = world.CreateJoint(&jd);
	// This writer has read no scene and so has no index for either body; both ends are written as
	// -1.
	const Json::Value value = writer.writeJoint(joint);
	EXPECT_EQ(value["bodyA"], Json::Value(-1));
	EXPECT_EQ(value["bodyB"], Json::Value(-1));
	const Json::Value bodyValue = writer.writeBody(a);
	EXPECT_FALSE(bodyValue.isMember("fixture"));
	EXPECT_FALSE(bodyValue.isMember("name"));
	EXPECT_FALSE(bodyValue.isMember("customProperties"));
}
