/*
 * Feeds scene texts to b2dJson and checks the world, joints, images and custom properties that
 * come out. Most tests go through LoadedScene, which parses the text, builds the world and keeps
 * the reader beside it, because the reader maps scene indexes to the built bodies and joints. The
 * scenes are either raw JSON, where odd types and nulls matter, or made by SceneBuilder. Together
 * they pin down three things: the defaults for absent members, how wrong input is skipped, and how
 * older joint and chain descriptions fit the present library.
 */
#include "content/format/b2dJson.h"
#include "content/format/b2dJsonImage.h"
#include "content/format/b2dJsonNamedBody.h"
#include "support/SceneBuilder.h"
#include "content/format/PhysicsWorld.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>
#include <json/reader.h>

#include <memory>

namespace
{
// Parses JSON for tests that call the static readers directly. A parse error is reported but does
// not stop the test.
Json::Value parse(const std::string& text)
{
	Json::CharReaderBuilder builder;
	builder["allowComments"] = true;
	std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
	Json::Value value;
	std::string errors;
	EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors;
	return value;
}

// A scene read through the text a file would hold.
struct LoadedScene
{
	// Declared before world, so the world is destroyed first and the reader outlives it.
	b2dJson reader;
	std::unique_ptr<PhysicsWorld> world;

	explicit LoadedScene(const std::string& text)
	{
		std::string error = "No error";
		EXPECT_TRUE(reader.parseDocument(error, text)) << error;
		world.reset(reader.buildWorld(reader.getDocument()));
	}
	explicit LoadedScene(const SceneBuilder& scene) : LoadedScene(scene.toText()) {}

	// Counts by walking the body's fixture list. The index must belong to a body that was built,
	// since the result of the lookup is used unchecked.
	int fixtureCount(int bodyIndex) const
	{
		int n = 0;
		for (b2Fixture* f = reader.findBodyByIndex(bodyIndex)->GetFixtureList(); f; f = f->GetNext())
			++n;
		return n;
	}
};
} // namespace

TEST(SceneReader, FloatAndVectorEncodings)
{
	struct Case
	{
		const char* member;
		float expectX;
		float expectY;
	};
	const Json::Value body = parse(R"({
		"position": 7, "linearVelocity": {"x": 2}, "massData-center": {"x": "3FC00000", "y": -2.5},
		"angle": "40490FDB", "angularVelocity": 3, "gravityScale": null, "linearDamping": "3fc00000",
		"angularDamping": "3FC000", "a": {"x": 1}, "b": "nope", "c": [1, 2], "d": {"x": "ZZZZZZZZ", "y": true}
	})");
	// The default of 9 tells "read as zero" from "absent". A bare number such as 7 is a zero
	// vector, and an object with a bad or lacking component gets 0 for that component, not the
	// default. Strings, arrays and absent members give (9, 9).
	const Case vectors[] = {
		{"position", 0.0f, 0.0f}, {"linearVelocity", 2.0f, 0.0f}, {"massData-center", 1.5f, -2.5f},
		{"b", 9.0f, 9.0f}, {"c", 9.0f, 9.0f}, {"d", 0.0f, 0.0f}, {"absent", 9.0f, 9.0f},
	};
	for (const Case& c : vectors)
	{
		const b2Vec2 v = b2dJson::readVector(c.member, body, -1, b2Vec2(9.0f, 9.0f));
		EXPECT_FLOAT_EQ(v.x, c.expectX) << c.member;
		EXPECT_FLOAT_EQ(v.y, c.expectY) << c.member;
	}
	EXPECT_FLOAT_EQ(b2dJson::readFloat("angle", body), 3.1415927f);
	EXPECT_FLOAT_EQ(b2dJson::readFloat("angularVelocity", body), 3.0f);
	// Null counts as absent, so the default is returned.
	EXPECT_FLOAT_EQ(b2dJson::readFloat("gravityScale", body, -1, 1.0f), 1.0f);
	// Lowercase digits and short patterns are not the encoding: they read 0, never past the text.
	EXPECT_FLOAT_EQ(b2dJson::readFloat("linearDamping", body, -1, 5.0f), 0.0f);
	EXPECT_FLOAT_EQ(b2dJson::readFloat("angularDamping", body, -1, 5.0f), 0.0f);
	// A member of another JSON type reads as absent.
	EXPECT_FLOAT_EQ(b2dJson::readFloat("a", body, -1, 5.0f), 5.0f);
	EXPECT_FLOAT_EQ(b2dJson::readFloat("c", body, -1, 5.0f), 5.0f);
}

TEST(SceneReader, HexFloats)
{
	EXPECT_FLOAT_EQ(b2dJson::hexToFloat("3FC00000"), 1.5f);
	// Sign bit set, exponent 128 for 2^1, fraction 0: -2.
	EXPECT_FLOAT_EQ(b2dJson::hexToFloat("C0000000"), -2.0f);
	EXPECT_FLOAT_EQ(b2dJson::hexToFloat("411CCCCD"), 9.8f);
	// Eight digits are used and anything after them is ignored.
	EXPECT_FLOAT_EQ(b2dJson::hexToFloat("3FC00000trailing"), 1.5f);
	EXPECT_EQ(b2dJson::hexToFloat(""), 0.0f);
	EXPECT_EQ(b2dJson::hexToFloat("3FC"), 0.0f);
	EXPECT_EQ(b2dJson::hexToFloat("3FC0000G"), 0.0f);
	// The explicit length keeps the zero byte inside the string. Without it the text would end
	// after "3F" and merely repeat the short case.
	EXPECT_EQ(b2dJson::hexToFloat(std::string("3F\0C0000", 8)), 0.0f);
}

TEST(SceneReader, BodiesAndWorldDefaults)
{
	// The null ends the body list, so of four elements the first two are built and index 3 has no
	// body.
	LoadedScene scene(R"({
		// comments are allowed where white space is
		"gravity": {"x": 0, "y": "C1200000"},
		"body": [
			{"type": 2 /*dynamic*/, "position": {"x": 1, "y": 2}, "fixture": [{"density": 5, "circle": {"radius": 1}}]},
			{"type": 0},
			null,
			{"type": 2}
		]
	})");
	// C1200000 is negative with exponent 130, so 2^3, and fraction 0.25: -(1.25 * 8) = -10.
	EXPECT_FLOAT_EQ(scene.world->getGravity().y, -10.0f);
	EXPECT_FALSE(scene.world->isRadialGravity());
	// World sleeping is off when the scene does not mention it, while the body below is still
	// allowed to sleep.
	EXPECT_FALSE(scene.world->GetAllowSleeping());
	ASSERT_EQ(scene.reader.getBodies().size(), 2u);
	EXPECT_EQ(scene.world->GetBodyCount(), 2);
	b2Body* dynamic = scene.reader.findBodyByIndex(0);
	EXPECT_EQ(dynamic->GetType(), b2_dynamicBody);
	// No mass data in the scene: a dynamic body ends with mass 1 whatever the density.
	EXPECT_FLOAT_EQ(dynamic->GetMass(), 1.0f);
	EXPECT_FALSE(dynamic->IsAwake());
	EXPECT_TRUE(dynamic->IsSleepingAllowed());
	// The scene's default is 0, not the 0.2 that the library's own fixture definition starts with.
	EXPECT_FLOAT_EQ(dynamic->GetFixtureList()->GetFriction(), 0.0f);
	EXPECT_EQ(scene.reader.findBodyByIndex(3), nullptr);
	EXPECT_EQ(scene.reader.findItemProperties(scene.world.get(), false), nullptr);
}

TEST(SceneReader, RootThatIsNoObjectBuildsAnEmptyWorld)
{
	// The message is printed while the world is built, so capturing has to start before
	// LoadedScene is constructed.
	testing::internal::CaptureStdout();
	LoadedScene scene("[1, 2, 3]");
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "Scene root is not an object; building an empty world.\n");
	EXPECT_EQ(scene.world->GetBodyCount(), 0);
	EXPECT_TRUE(scene.reader.getImages().empty());
}

TEST(SceneReader, WrongTypesAreAbsent)
{
	LoadedScene scene(R"({
		"customProperties": {"name": "x"},
		"body": [
			{"type": "two", "name": 5, "position": "1", "angle": {"x": 1},
			 "fixture": [7, {"circle": {"radius": [1]}, "customProperties": [3, {"name": "ok", "int": 1}]}]}
		],
		"joint": [5, {"type": "revolute", "bodyA": 0, "bodyB": "1"}],
		"image": [{"body": "0", "name": 3, "file": "a.png", "colorTint": [1, "x", 3.5], "flip": 1, "filter": "2"}]
	})");
	b2Body* body = scene.reader.findBodyByIndex(0);
	ASSERT_NE(body, nullptr);
	EXPECT_EQ(body->GetType(), b2_staticBody);
	EXPECT_EQ(body->GetPosition(), b2Vec2(0.0f, 0.0f));
	// The element 7 makes no fixture. The second does, although its radius is an array and reads
	// as absent.
	EXPECT_EQ(scene.fixtureCount(0), 1);
	const b2dJsonItemProperties* props = scene.reader.findItemProperties(body->GetFixtureList(), false);
	ASSERT_NE(props, nullptr);
	EXPECT_EQ(props->getInt("ok", 0), 1);
	ASSERT_EQ(scene.reader.getJoints().size(), 2u);
	// An element that is no object still takes a place in the joint list, as a null pointer, so
	// the indexes of later joints do not shift. A JSON null behaves differently: it ends the list.
	EXPECT_EQ(scene.reader.getJoints()[0], nullptr);
	EXPECT_EQ(scene.reader.getJoints()[1], nullptr); // bodyB "1" is no index: body 0 to itself
	ASSERT_EQ(scene.reader.getImages().size(), 1u);
	const b2dJsonImage* image = scene.reader.getImages()[0];
	EXPECT_EQ(image->body, nullptr);
	EXPECT_EQ(image->name, "");
	EXPECT_EQ(image->file, "a.png");
	EXPECT_EQ(image->colorTint[0], 1);
	// A string and a fraction are no integers, so these channels fall back to 255, while the valid
	// first one is kept.
	EXPECT_EQ(image->colorTint[1], 255);
	EXPECT_EQ(image->colorTint[2], 255);
	EXPECT_FALSE(image->flip);
	EXPECT_EQ(image->filter, 1);
}

TEST(SceneReader, PolygonSizes)
{
	SceneBuilder scene;
	const int b = scene.addBody(0, b2Vec2(0.0f, 0.0f));
	// Makes n points on the unit circle, counter-clockwise from (1, 0).
	auto ngon = [](int n) {
		std::vector<b2Vec2> points;
		for (int i = 0; i < n; ++i)
			points.emplace_back(std::cos(2.0f * b2_pi * i / n), std::sin(2.0f * b2_pi * i / n));
		return points;
	};
	// Six polygons go in and two fixtures come out. Two vertices become an edge, and 8 is the
	// largest polygon the library takes. Nine vertices and one vertex are refused by count; the
	// collinear and the welded one have an acceptable count but enclose no area.
	scene.addPolygon(b, {b2Vec2(0.0f, 0.0f), b2Vec2(2.0f, 1.0f)});
	scene.addPolygon(b, ngon(9));
	scene.addPolygon(b, ngon(8));
	scene.addPolygon(b, {b2Vec2(0.0f, 0.0f)});
	scene.addPolygon(b, {b2Vec2(0.0f, 0.0f), b2Vec2(1.0f, 0.0f), b2Vec2(2.0f, 0.0f)}); // collinear
	scene.addPolygon(b, {b2Vec2(0.0f, 0.0f), b2Vec2(0.0f, 0.0f), b2Vec2(1.0f, 1.0f)}); // welded
	// Fixture 0 is the polygon with two vertices; its name has to follow it to the edge that
	// replaces it.
	scene.fixture(b, 0)["name"] = "edge";

	testing::internal::CaptureStdout();
	LoadedScene loaded(scene);
	const std::string out = testing::internal::GetCapturedStdout();
	EXPECT_NE(out.find("Creating edge shape instead of polygon with two vertices.\n"), std::string::npos);
	EXPECT_NE(out.find("Ignoring polygon fixture with too many vertices.\n"), std::string::npos);
	EXPECT_NE(out.find("Ignoring polygon fixture less than two vertices.\n"), std::string::npos);

	ASSERT_EQ(loaded.fixtureCount(b), 2);
	// The library puts new fixtures at the head of the list, so the loop tells them apart by type
	// instead of relying on order.
	for (b2Fixture* f = loaded.reader.findBodyByIndex(b)->GetFixtureList(); f; f = f->GetNext())
	{
		if (f->GetType() == b2Shape::e_edge)
		{
			const b2EdgeShape* edge = static_cast<const b2EdgeShape*>(f->GetShape());
			EXPECT_EQ(edge->m_vertex2, b2Vec2(2.0f, 1.0f));
			// A one-sided edge would let bodies through from behind.
			EXPECT_FALSE(edge->m_oneSided);
			EXPECT_EQ(loaded.reader.findFixtureName(f), "edge");
		}
		else
		{
			EXPECT_EQ(static_cast<const b2PolygonShape*>(f->GetShape())->m_count, 8);
		}
	}
}

// The library's own chain shape collides from one side, so the reader makes a separate edge for
// each segment: three vertices give two fixtures. One circle comes from above and one from below,
// and neither may get through.
TEST(SceneReader, ChainsCollideFromBothSides)
{
	SceneBuilder scene;
	const int ground = scene.addBody(0, b2Vec2(0.0f, 0.0f));
	scene.addChain(ground, {b2Vec2(-10.0f, 0.0f), b2Vec2(0.0f, 0.0f), b2Vec2(10.0f, 0.0f)});
	const int above = scene.addBody(2, b2Vec2(-5.0f, 2.0f));
	scene.addCircle(above, 0.5f);
	const int below = scene.addBody(2, b2Vec2(5.0f, -2.0f));
	scene.addCircle(below, 0.5f);
	SceneBuilder::setVector(scene.body(above), "linearVelocity", b2Vec2(0.0f, -10.0f));
	SceneBuilder::setVector(scene.body(below), "linearVelocity", b2Vec2(0.0f, 10.0f));
	LoadedScene loaded(scene);
	EXPECT_EQ(loaded.fixtureCount(ground), 2);
	// Two seconds. At speed 10 each circle reaches the chain in about 0.15 seconds, having 2 - 0.5
	// = 1.5 to travel, so one that was not stopped would be well past it.
	for (int i = 0; i < 120; ++i)
		loaded.world->step(1.0f / 60.0f, 8, 3);
	EXPECT_GT(loaded.reader.findBodyByIndex(above)->GetPosition().y, 0.0f);
	EXPECT_LT(loaded.reader.findBodyByIndex(below)->GetPosition().y, 0.0f);
}

TEST(SceneReader, GearJointsUseTheReadingOrder)
{
	SceneBuilder scene;
	const int a = scene.addBody(2, b2Vec2(0.0f, 0.0f));
	scene.addCircle(a, 1.0f);
	const int b = scene.addBody(2, b2Vec2(3.0f, 0.0f));
	scene.addCircle(b, 1.0f);
	const int ground = scene.addBody(0, b2Vec2(0.0f, 0.0f));
	// Listed first in the scene but built after the other joints, because a gear needs the two it
	// couples to exist. Built order is revolute, prismatic, the failed revolute, this gear, the
	// bad gear. joint1 and joint2 are indexes into that order, so 0 and 1 mean the revolute and
	// the prismatic.
	Json::Value& gear = scene.addJoint("gear", a, b);
	gear["joint1"] = 0;
	gear["joint2"] = 1;
	SceneBuilder::setFloat(gear, "ratio", 2.0f);
	scene.addJoint("revolute", ground, a);
	SceneBuilder::setVector(scene.addJoint("prismatic", ground, b), "localAxisA", b2Vec2(1.0f, 0.0f));
	// Bodies run from 0 to 2. The joint cannot be made but keeps slot 2 as null, which is why the
	// gear lands in slot 3.
	scene.addJoint("revolute", 0, 1)["bodyA"] = 3; // no such body
	Json::Value& badGear = scene.addJoint("gear", a, b);
	// Slot 3 is the first gear, and a gear can couple only revolute and prismatic joints.
	badGear["joint1"] = 3;
	badGear["joint2"] = 0;

	LoadedScene loaded(scene);
	const std::vector<b2Joint*>& joints = loaded.reader.getJoints();
	ASSERT_EQ(joints.size(), 5u);
	ASSERT_NE(joints[0], nullptr);
	ASSERT_NE(joints[1], nullptr);
	EXPECT_EQ(joints[0]->GetType(), e_revoluteJoint);
	EXPECT_EQ(joints[1]->GetType(), e_prismaticJoint);
	EXPECT_EQ(joints[2], nullptr);
	ASSERT_NE(joints[3], nullptr);
	b2GearJoint* made = static_cast<b2GearJoint*>(joints[3]);
	EXPECT_EQ(made->GetJoint1(), joints[0]);
	EXPECT_EQ(made->GetJoint2(), joints[1]);
	EXPECT_FLOAT_EQ(made->GetRatio(), 2.0f);
	EXPECT_EQ(joints[4], nullptr);
}

TEST(SceneReader, JointKindsOnTheNewLibrary)
{
	SceneBuilder scene;
	const int a = scene.addBody(2, b2Vec2(0.0f, 0.0f));
	scene.addCircle(a, 1.0f);
	const int b = scene.addBody(2, b2Vec2(0.0f, -3.0f));
	scene.addCircle(b, 1.0f);
	Json::Value& rope = scene.addJoint("rope", a, b);
	SceneBuilder::setFloat(rope, "maxLength", 4.0f);
	Json::Value& spring = scene.addJoint("distance", a, b);
	SceneBuilder::setFloat(spring, "length", 3.0f);
	SceneBuilder::setFloat(spring, "frequency", 4.0f);
	SceneBuilder::setFloat(spring, "dampingRatio", 0.5f);
	Json::Value& prismatic = scene.addJoint("prismatic", a, b);
	// With localAxisA null, the older member localAxis1 supplies the axis.
	prismatic["localAxisA"] = Json::Value();
	SceneBuilder::setVector(prismatic, "localAxis1", b2Vec2(0.0f, 1.0f));
	Json::Value& mouse = scene.addJoint("mouse", a, b);
	SceneBuilder::setVector(mouse, "anchorB", b2Vec2(0.0f, -3.0f));
	SceneBuilder::setVector(mouse, "target", b2Vec2(1.0f, -3.0f));
	SceneBuilder::setFloat(mouse, "maxForce", 100.0f);
	scene.addJoint("pulley", a, b); // a zero ratio is no pulley the library can make
	scene.addJoint("unknown", a, b);

	LoadedScene loaded(scene);
	const std::vector<b2Joint*>& joints = loaded.reader.getJoints();
	ASSERT_EQ(joints.size(), 6u);
	const b2DistanceJoint* ropeJoint = static_cast<const b2DistanceJoint*>(joints[0]);
	ASSERT_EQ(ropeJoint->GetType(), e_distanceJoint);
	EXPECT_FLOAT_EQ(ropeJoint->GetMaxLength(), 4.0f);
	// A rope may pull but not push, so its minimum length has to be as small as the library
	// permits. The library raises smaller values to b2_linearSlop, hence no comparison with 0.
	EXPECT_LE(ropeJoint->GetMinLength(), b2_linearSlop);
	const b2DistanceJoint* springJoint = static_cast<const b2DistanceJoint*>(joints[1]);
	float stiffness, damping;
	// Computes the expected values from the built bodies, because stiffness depends on their
	// masses: for two bodies of mass 1 the effective mass is 0.5 and the stiffness 0.5 * (2 * pi *
	// 4)^2, about 316.
	b2LinearStiffness(stiffness, damping, 4.0f, 0.5f, loaded.reader.findBodyByIndex(a), loaded.reader.findBodyByIndex(b));
	EXPECT_FLOAT_EQ(springJoint->GetStiffness(), stiffness);
	EXPECT_FLOAT_EQ(springJoint->GetDamping(), damping);
	const b2PrismaticJoint* prismaticJoint = static_cast<const b2PrismaticJoint*>(joints[2]);
	EXPECT_EQ(prismaticJoint->GetLocalAxisA(), b2Vec2(0.0f, 1.0f));
	const b2MouseJoint* mouseJoint = static_cast<const b2MouseJoint*>(joints[3]);
	EXPECT_EQ(mouseJoint->GetTarget(), b2Vec2(1.0f, -3.0f));
	EXPECT_EQ(joints[4], nullptr);
	// A kind the reader does not know leaves a null in its slot.
	EXPECT_EQ(joints[5], nullptr);
}

// The rule holds alike for bodies, fixtures, custom properties, joints and images. An array that
// starts with null, like the joints here, counts as empty.
TEST(SceneReader, ItemsAfterANullElementAreIgnored)
{
	LoadedScene scene(R"({
		"body": [{"name": "first", "type": 0, "fixture": [{"circle": {"radius": 1}}, null, {"circle": {"radius": 2}}],
		          "customProperties": [{"name": "A", "int": 1}, null, {"name": "B", "int": 2}]},
		         null, {"name": "ignored"}],
		"joint": [null, {"type": "revolute"}],
		"image": [{"file": "a.png"}, null, {"file": "b.png"}]
	})");
	EXPECT_EQ(scene.world->GetBodyCount(), 1);
	EXPECT_EQ(scene.fixtureCount(0), 1);
	const b2dJsonItemProperties* props = scene.reader.findItemProperties(scene.reader.findBodyByIndex(0), false);
	ASSERT_NE(props, nullptr);
	EXPECT_TRUE(props->hasInt("A"));
	EXPECT_FALSE(props->hasInt("B"));
	EXPECT_TRUE(scene.reader.getJoints().empty());
	EXPECT_EQ(scene.reader.getImages().size(), 1u);
}

TEST(SceneReader, Images)
{
	LoadedScene scene(R"({
		"body": [{"type": 0}],
		"image": [
			{"body": 0, "file": "moon.png", "renderOrder": 2, "colorTint": [10, 20, 30, 40], "flip": true,
			 "filter": 0, "corners": {"x": [0, 1, 1, 0], "y": [0, 0, 1]},
			 "glVertexPointer": [0, 0, 1, 0, 1, 1], "glTexCoordPointer": [0, 1, 1, 1, 1, 0], "glDrawElements": [0, 1, 65538]},
			{"body": 4, "renderOrder": -1, "scale": "3FC00000", "glVertexPointer": [0, 0], "glTexCoordPointer": [1]}
		]
	})");
	ASSERT_EQ(scene.reader.getImages().size(), 2u);
	const b2dJsonImage* moon = scene.reader.getImages()[0];
	EXPECT_EQ(moon->body, scene.reader.findBodyByIndex(0));
	EXPECT_EQ(moon->scale, 0.0f);
	EXPECT_EQ(moon->opacity, 0.0f);
	EXPECT_EQ(moon->colorTint[3], 40);
	EXPECT_TRUE(moon->flip);
	EXPECT_EQ(moon->filter, 0);
	EXPECT_EQ(moon->corners[2], b2Vec2(1.0f, 1.0f));
	// The y list has three entries, so the fourth corner gets 0 there.
	EXPECT_EQ(moon->corners[3], b2Vec2(0.0f, 0.0f));
	// Six vertex numbers make three points of x and y.
	EXPECT_EQ(moon->numPoints, 3);
	EXPECT_FLOAT_EQ(moon->uvCoords[1], 1.0f);
	ASSERT_EQ(moon->numIndices, 3);
	// Indices are kept in 16 bits: 65538 - 65536 = 2.
	EXPECT_EQ(moon->indices[2], 2);
	const b2dJsonImage* other = scene.reader.getImages()[1];
	// There is no body 4, yet the image is kept, just without a body.
	EXPECT_EQ(other->body, nullptr);
	EXPECT_FLOAT_EQ(other->scale, 1.5f);
	// Two vertex numbers against one texture coordinate do not match, so the image gets no points
	// at all.
	EXPECT_EQ(other->numPoints, 0);
	EXPECT_TRUE(imageRenderOrderLess(other, moon));
}

TEST(SceneReader, CustomProperties)
{
	LoadedScene scene(R"({
		"customProperties": [{"name": "RadialGravityForceValue", "float": 30}],
		"body": [{"name": "b", "type": 0, "customProperties": [
			{"name": "Alpha", "int": 1, "bool": true},
			{"name": "Speed", "int": 3, "float": 2.5},
			{"name": "Flag", "bool": true}, {"name": "Flag", "bool": false},
			{"name": "Dir", "vec2": {"x": "3F000000", "y": 1}},
			{"int": 4},
			{"name": "Nothing"}
		]}, {"type": 0, "customProperties": []}]
	})");
	const b2dJsonItemProperties* world = scene.reader.findItemProperties(scene.world.get(), false);
	ASSERT_NE(world, nullptr);
	EXPECT_FALSE(scene.world->isRadialGravity());
	EXPECT_TRUE(world->hasBool("IsRadialGravity")); // indexed read leaves the name behind
	EXPECT_FLOAT_EQ(scene.reader.getRadialGravityForce(), 30.0f);

	const b2dJsonItemProperties* p = scene.reader.findItemProperties(scene.reader.findBodyByIndex(0), false);
	ASSERT_NE(p, nullptr);
	EXPECT_EQ(p->getInt("Alpha", 0), 1);
	EXPECT_TRUE(p->getBool("Alpha", false));
	EXPECT_EQ(p->getInt("Speed", 0), 3);
	EXPECT_FLOAT_EQ(p->getFloat("Speed", 0.0f), 2.5f);
	// Of two entries with the same name and kind the later one wins.
	EXPECT_FALSE(p->getBool("Flag", true));
	EXPECT_EQ(p->getVec2("Dir", b2Vec2(0.0f, 0.0f)), b2Vec2(0.5f, 1.0f));
	EXPECT_EQ(p->getInt("", 0), 4);
	// Counts what was stored: Alpha and Speed twice each under different kinds, Flag once, Dir
	// once and the unnamed int once. "Nothing" has no value and adds none.
	EXPECT_EQ(p->ints.size() + p->floats.size() + p->bools.size() + p->vec2s.size() + p->strings.size(), 7u);
	EXPECT_EQ(scene.reader.findItemProperties(scene.reader.findBodyByIndex(1), false), nullptr);

	std::vector<b2dJsonNamedBody> named;
	// The second body has no name and is left out.
	EXPECT_EQ(scene.reader.collectNamedBodies(named), 1);
	EXPECT_EQ(named[0].properties, p);
}

TEST(SceneReader, RadialGravityFromWorldProperties)
{
	SceneBuilder scene;
	scene.setRadialGravity(b2Vec2(0.0f, 0.0f), -10.0f);
	const int b = scene.addBody(2, b2Vec2(3.0f, 4.0f));
	scene.addCircle(b, 0.5f);
	LoadedScene loaded(scene);
	EXPECT_TRUE(loaded.world->isRadialGravity());
	loaded.world->step(0.1f, 8, 3);
	const b2Vec2 v = loaded.reader.findBodyByIndex(b)->GetLinearVelocity();
	EXPECT_NEAR(v.x, -0.6f, 1e-4f);
	EXPECT_NEAR(v.y, -0.8f, 1e-4f);
}

// Input the physics library would abort on is turned away (or made legal) before it gets there.
TEST(SceneReader, InputTheLibraryRefuses)
{
	// Each item below would trip an assertion in the library or push its numbers out of range. The
	// printed messages show which guard caught it, and the counts show that the valid items beside
	// it survive.
	SceneBuilder scene;
	const int ground = scene.addBody(0, b2Vec2(0.0f, 0.0f));
	scene.addEdge(ground, b2Vec2(1.0f, 1.0f), b2Vec2(1.0f, 1.0f));
	const int mover = scene.addBody(2, b2Vec2(0.0f, 2.0f));
	scene.addCircle(mover, 0.5f);
	const int satellite = scene.addBody(2, b2Vec2(0.0f, 5.0f));
	scene.addCircle(satellite, 0.001f, 1.0f, b2Vec2(5000.0f, 0.0f)); // inertia lost to rounding
	const int far = scene.addBody(2, b2Vec2(0.0f, 0.0f));
	SceneBuilder::setFloat(scene.body(far), "angle", 1e30f);
	scene.addPolygon(far, {b2Vec2(-1e30f, 0.0f), b2Vec2(1.0f, 0.0f), b2Vec2(0.0f, 1.0f)});
	SceneBuilder::setFloat(scene.body(mover), "massData-mass", 2.0f);
	// The inertia is given about the body's origin. With mass 2 and the centre 3 away, the offset
	// alone accounts for 2 * 3^2 = 18, so an inertia of 1 would leave 1 - 18 = -17 about the
	// centre, which the library does not accept.
	SceneBuilder::setFloat(scene.body(mover), "massData-I", 1.0f);
	SceneBuilder::setVector(scene.body(mover), "massData-center", b2Vec2(3.0f, 0.0f));
	Json::Value& prismatic = scene.addJoint("prismatic", ground, mover);
	SceneBuilder::setVector(prismatic, "localAxisA", b2Vec2(1.0f, 0.0f));
	prismatic["enableLimit"] = true;
	// The limits are given the wrong way round, and the library demands lower <= upper. The joint
	// is still made, with -1 as its lower limit.
	SceneBuilder::setFloat(prismatic, "lowerLimit", 2.0f);
	SceneBuilder::setFloat(prismatic, "upperLimit", -1.0f);
	scene.addJoint("revolute", mover, ground); // body B static: no gear can use it
	Json::Value& gear = scene.addJoint("gear", ground, mover);
	gear["joint1"] = 0;
	gear["joint2"] = 1;

	testing::internal::CaptureStdout();
	LoadedScene loaded(scene);
	const std::string out = testing::internal::GetCapturedStdout();
	EXPECT_NE(out.find("Ignoring edge fixture of no length.\n"), std::string::npos);
	EXPECT_NE(out.find("Ignoring fixture too far from the centre of mass of its body.\n"), std::string::npos);
	EXPECT_NE(out.find("Ignoring fixture with coordinates beyond the world's range.\n"), std::string::npos);
	EXPECT_NE(out.find("Clamping a body's position or velocity to the world's range.\n"), std::string::npos);
	EXPECT_NE(out.find("Ignoring rotational inertia smaller than the mass offset allows.\n"), std::string::npos);
	EXPECT_EQ(loaded.fixtureCount(ground), 0);
	EXPECT_EQ(loaded.fixtureCount(mover), 1);
	EXPECT_EQ(loaded.fixtureCount(far), 0);
	EXPECT_EQ(loaded.fixtureCount(satellite), 0);
	const std::vector<b2Joint*>& joints = loaded.reader.getJoints();
	ASSERT_EQ(joints.size(), 3u);
	ASSERT_NE(joints[0], nullptr);
	EXPECT_FLOAT_EQ(static_cast<b2PrismaticJoint*>(joints[0])->GetLowerLimit(), -1.0f);
	EXPECT_NE(joints[1], nullptr);
	EXPECT_EQ(joints[2], nullptr);
	// A few steps make the solver work on what was kept, where bad values would surface even if
	// building had succeeded.
	for (int i = 0; i < 10; ++i)
		loaded.world->step(1.0f / 60.0f, 8, 3);
}
