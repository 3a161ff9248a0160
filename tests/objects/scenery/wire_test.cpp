/*
 * Checks a wire drawn as a curve through several bodies: the order of its points, its line
 * settings and its fades between black and white. The scene joins three bodies into one wire by a
 * shared key and number, and the wire's update has to run before its points, colour or line are
 * read. A Sky object in the same scene has its type checked as well.
 */
#include "../ObjectTestSupport.h"

#include "engine/nodes/DrawNode.h"
#include "objects/scenery/SimpleWire.h"
#include "objects/scenery/Sky.h"

#include <cmath>

using namespace objecttest;

namespace
{
/// Wire bodies at x = 1, 3, 2 m with ObjectIDs 1, 3, 2; the properties go on every body.
SceneBuilder wireScene(const std::string& properties)
{
	SceneBuilder scene;
	// The bodies are neither in rising nor in falling order, so taking them as they come gives 1,
	// 3, 2 and fails the test.
	const float xs[] = {1.0f, 3.0f, 2.0f};
	for (int i = 0; i < 3; ++i)
	{
		const int body = addObjectBody(scene, 0, b2Vec2(xs[i], 0.0f), "SimpleWire", 1, "Wire",
		                               "Segment" + std::to_string(i));
		scene.addCircle(body, 0.05f)["isSensor"] = true;
		SceneBuilder::setIntProperty(scene.body(body), "ObjectID", static_cast<int>(xs[i]));
		if (!properties.empty())
			SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", properties);
	}
	const int sky = addObjectBody(scene, 0, b2Vec2(0.0f, 10.0f), "Sky", 1, "SkyBody");
	scene.addCircle(sky, 0.05f)["isSensor"] = true;
	return scene;
}
} // namespace

TEST(SimpleWireTest, TheCurveRunsThroughTheBodiesByDescendingObjectId)
{
	Level level(wireScene("{\"Size\": 4, \"RenderOrder\": 7}"));
	auto* wire = level.find<SimpleWire>("Wire");
	ASSERT_NE(wire, nullptr);
	EXPECT_EQ(wire->getType(), 86);
	EXPECT_FALSE(wire->isStateSaved());
	EXPECT_EQ(wire->getMode(), 3);
	wire->update(1.0f / 60.0f);
	const std::vector<engine::Vec2>& points = wire->getControlPoints();
	ASSERT_EQ(points.size(), 3u);
	EXPECT_GT(points[0].x, points[1].x);
	EXPECT_GT(points[1].x, points[2].x);
	// The bodies stand 1 m apart, so sorted points must have equal gaps.
	EXPECT_FLOAT_EQ(points[0].x - points[1].x, points[1].x - points[2].x);
	ASSERT_NE(wire->getWireNode(), nullptr);
	EXPECT_FLOAT_EQ(wire->getWireNode()->getLineWidth(), 4.0f);
	EXPECT_EQ(wire->getWireNode()->getLocalZOrder(), 7);
	EXPECT_NE(wire->getWireNode()->getParent(), nullptr) << "the wire node is the object's display";

	auto* sky = level.find<Sky>("SkyBody");
	ASSERT_NE(sky, nullptr);
	EXPECT_EQ(sky->getType(), 250);
}

TEST(SimpleWireTest, WithoutPropertiesTheLineIsThinAndAtZeroAndTheFadeTurnsBack)
{
	Level level(wireScene(""));
	auto* wire = level.find<SimpleWire>("Wire");
	ASSERT_NE(wire, nullptr);
	wire->update(0.0f);
	EXPECT_FLOAT_EQ(wire->getWireNode()->getLineWidth(), 1.0f);
	EXPECT_EQ(wire->getWireNode()->getLocalZOrder(), 0);

	wire->lightUp();
	// Each update closes 1/40 of the gap to white, leaving (39/40)^40, about 0.363, of it after 40
	// frames; the grey is then about 0.637.
	for (int frame = 0; frame < 40; ++frame)
		wire->update(1.0f / 60.0f);
	const float grey = wire->getColor().r;
	EXPECT_NEAR(grey, 1.0f - std::pow(39.0f / 40.0f, 40.0f), 1e-4f) << "a fortieth of the gap a frame";
	EXPECT_EQ(wire->getMode(), 0);
	wire->dim();
	wire->update(1.0f / 60.0f);
	// One dimming step takes 1/40 off the grey itself, from about 0.637 to 0.621, while alpha
	// stays at 1.
	EXPECT_NEAR(wire->getColor().r, grey * 39.0f / 40.0f, 1e-5f) << "dims from the grey it reached";
	EXPECT_FLOAT_EQ(wire->getColor().a, 1.0f);
	wire->setWhite();
	EXPECT_EQ(wire->getMode(), 2);
	// White needs one update to show, but it is reached in that single step and not by a fade.
	wire->update(1.0f / 60.0f);
	EXPECT_EQ(wire->getColor(), engine::Color4F(1.0f, 1.0f, 1.0f, 1.0f));
}
