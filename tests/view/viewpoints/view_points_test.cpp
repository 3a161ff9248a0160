/*
 * Checks the view points that tell whether a position on screen lies in their region, first alone
 * and then as loaded from a level file. Bodies and settings are in metres, while nodes and
 * isInside() work in points, 20 to the metre. A point's node follows the rendered pose of its
 * body, and the region moves with the node. The last test writes a scene with six kinds of camera
 * and view points, loads it and checks the class made for each key.
 */
#include "../CameraTestSupport.h"
#include "support/TestTempFolder.h"

#include "content/WorldContent.h"
#include "content/WorldLoader.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "support/FrameStepper.h"
#include "support/SceneBuilder.h"
#include "view/camera/AreaCameraPoint.h"
#include "view/camera/PlayerCameraPoint.h"
#include "view/camera/RadialCameraPoint.h"
#include "view/camera/SmoothCameraPoint.h"
#include "view/viewpoints/AreaPlayerViewPoint.h"
#include "view/viewpoints/RadialPlayerViewPoint.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/properties/BodyUserData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <unistd.h>

using namespace cameratest;

namespace viewpointstest
{
struct ViewPointsTest : ::testing::Test
{
	// As a member it outlives the objects made inside a test, so their bodies exist until those
	// objects are gone.
	PhysicsWorld world{b2Vec2(0.0f, 0.0f), false, 0.0f};
	void TearDown() override { EntityManager::destroyInstance(); }
};

TEST_F(ViewPointsTest, RadialPointHoldsWithinItsRadiusOfTheNode)
{
	auto p = makeObject<RadialPlayerViewPoint>(&world, "RadialPlayerViewPoint", b2Vec2(5.0f, 5.0f),
	                                           "{\"Radius\": 2, \"Order\": 3, \"Time\": 0.5, \"CameraAlpha\": 0.25, "
	                                           "\"Smooth\": 10}");
	// Radius 2 becomes 40 points, and the node of a body at (5, 5) stands at (100, 100), so the
	// rim is reached at x = 140.
	EXPECT_FLOAT_EQ(p->getRadius(), 40.0f);
	EXPECT_EQ(p->getOrder(), 3);
	EXPECT_FLOAT_EQ(p->getTime(), 0.5f);
	EXPECT_FLOAT_EQ(p->getCameraAlpha(), 0.25f);
	EXPECT_EQ(p->getType(), 91);
	EXPECT_TRUE(p->isInside(engine::Vec2(100.0f, 100.0f)));
	EXPECT_TRUE(p->isInside(engine::Vec2(140.0f, 100.0f))); // the rim counts
	EXPECT_FALSE(p->isInside(engine::Vec2(140.5f, 100.0f)));
	EXPECT_FALSE(p->isInside(engine::Vec2(5.0f, 5.0f))); // points, not metres

	// Without a radius in the settings only the node's own place, (20, 0), is inside.
	auto dot = makeObject<RadialPlayerViewPoint>(&world, "RadialPlayerViewPoint", b2Vec2(1.0f, 0.0f), "{}");
	EXPECT_TRUE(dot->isInside(engine::Vec2(20.0f, 0.0f)));
	EXPECT_FALSE(dot->isInside(engine::Vec2(20.01f, 0.0f)));
	// The defaults.
	EXPECT_TRUE(dot->isActive());
	EXPECT_EQ(dot->getOrder(), 0);
	EXPECT_FLOAT_EQ(dot->getTime(), 1.0f);
	EXPECT_FLOAT_EQ(dot->getCameraAlpha(), 0.0f);
	EXPECT_FLOAT_EQ(dot->getSmooth(), 40.0f);
}

TEST_F(ViewPointsTest, AreaPointHoldsInsideItsFixtures)
{
	// The box reaches 2 by 1 metres to each side of (0, 10), which is -40 to 40 and 180 to 220 in
	// points. So x = 50 and y = 230 fall outside.
	auto p = makeAreaObject<AreaPlayerViewPoint>(&world, "AreaPlayerViewPoint", b2Vec2(0.0f, 10.0f),
	                                             b2Vec2(2.0f, 1.0f), b2Vec2(0.0f, 0.0f), "{\"Active\": false}");
	EXPECT_EQ(p->getType(), 92);
	EXPECT_FALSE(p->isActive());
	EXPECT_TRUE(p->isInside(engine::Vec2(30.0f, 210.0f)));
	EXPECT_FALSE(p->isInside(engine::Vec2(50.0f, 210.0f)));
	EXPECT_FALSE(p->isInside(engine::Vec2(0.0f, 230.0f)));

	// Without a fixture there is no area, and not even its own position is inside.
	auto bare = makeObject<AreaPlayerViewPoint>(&world, "AreaPlayerViewPoint", b2Vec2(0.0f, 0.0f), "{}");
	EXPECT_FALSE(bare->isInside(engine::Vec2(0.0f, 0.0f)));
}

TEST_F(ViewPointsTest, SavedStateIsTheLowerCaseActiveFlag)
{
	auto p = makeObject<RadialPlayerViewPoint>(&world, "RadialPlayerViewPoint", b2Vec2(0.0f, 0.0f), "{}");
	EXPECT_TRUE(p->isStateSaved());
	std::unique_ptr<ObjectState> saved(p->save());
	EXPECT_TRUE(saved->getState()["active"].asBool());
	EXPECT_FALSE(saved->getState().isMember("Active"));
	// Keys are case sensitive: settings spell Active, the saved state active. With the wrong key
	// the flag counts as missing, and a missing flag loads as false even over a point that was
	// active.
	Json::Value camelCase(Json::objectValue);
	camelCase["Active"] = true;
	ObjectState wrongKey(camelCase, nullptr);
	p->load(&wrongKey);
	EXPECT_FALSE(p->isActive());
	Json::Value on(Json::objectValue);
	on["active"] = true;
	ObjectState right(on, nullptr);
	p->load(&right);
	EXPECT_TRUE(p->isActive());
}

TEST_F(ViewPointsTest, NodeFollowsTheRenderedPoseEveryFrame)
{
	FrameStepper stepper;
	engine::Scene* scene = stepper.runScene();
	auto p = makeObject<RadialPlayerViewPoint>(&world, "RadialPlayerViewPoint", b2Vec2(1.0f, 2.0f), "{\"Radius\": 1}");
	engine::Node* node = p->getMainNode();
	ASSERT_NE(node, nullptr);
	// The node already stands at the body's place before any frame has run.
	EXPECT_EQ(node->getPosition(), engine::Vec2(20.0f, 40.0f));
	scene->addChild(node);

	// Changes the rendered pose alone. The body stays at (1, 2), so a node that moves can only
	// have followed the rendered values.
	BodyUserData* data = BodyUserData::of(p->getMainBody());
	ASSERT_NE(data, nullptr);
	data->renderedX = 3.0f;
	data->renderedY = -1.0f;
	data->renderedAngle = 1.5707964f;
	stepper.step(2); // a scheduled callback starts its clock on its first frame
	EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f);
	EXPECT_FLOAT_EQ(node->getPositionY(), -20.0f);
	// The body's angle is in radians and counterclockwise, the node's in degrees and clockwise, so
	// a quarter turn becomes -90.
	EXPECT_NEAR(node->getRotation(), -90.0f, 1e-4f);
	// The region follows the node.
	EXPECT_TRUE(p->isInside(engine::Vec2(60.0f, -10.0f)));

	// Once the point is gone its node stays in the tree without calling back.
	node->retain();
	p.reset();
	stepper.step();
	node->removeFromParent();
	node->release();
}

TEST_F(ViewPointsTest, LevelFilesMakeTheRealClassesByKey)
{
	// Sets up a temporary home folder unless the environment already names one.
	if (!std::getenv("QUILLMOOR_HOME"))
	{
		const std::string home = makeTestTempFolder("quillmoor-view");
		if (!home.empty())
			setenv("QUILLMOOR_HOME", home.c_str(), 1);
	}
	SceneBuilder scene;
	// These names are the class keys written to the file, and each has its branch in the loop
	// below.
	const char* kinds[] = {"SmoothCameraPoint", "RadialCameraPoint", "AreaCameraPoint", "PlayerCameraPoint",
	                       "RadialPlayerViewPoint", "AreaPlayerViewPoint"};
	int id = 0;
	for (const char* kind : kinds)
	{
		const int body = scene.addBody(0, b2Vec2(static_cast<float>(id), 0.0f), kind);
		scene.addCircle(body, 0.5f);
		// The id counts up only here, after it has served as the body's x position, so the bodies
		// stand one metre apart.
		SceneBuilder::setPart(scene.body(body), kind, id++, "MainBody");
		SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", "{\"Radius\": 3, \"Order\": 4}");
	}
	const std::string dir = makeTestTempFolder("quillmoor-viewscene");
	ASSERT_FALSE(dir.empty());
	const std::string path = dir + "/scene.json";
	ASSERT_TRUE(scene.writeFile(path));

	WorldLoader loader("dialogs.xml", path);
	loader.load(0);
	// The content is owned by the test from here on.
	std::unique_ptr<WorldContent> content(loader.getContent());
	ASSERT_EQ(content->getObjects().size(), 6u);
	int found = 0;
	for (WorldObject* object : content->getObjects())
	{
		const std::string type = object->getBaseTypeName();
		// A dynamic_cast also accepts derived classes, so a second cast makes sure that the plain
		// key did not produce a RadialCameraPoint. A failed check adds 0 to the count.
		if (type == "SmoothCameraPoint")
			found += dynamic_cast<SmoothCameraPoint*>(object) && !dynamic_cast<RadialCameraPoint*>(object);
		else if (type == "RadialCameraPoint")
		{
			auto* radial = dynamic_cast<RadialCameraPoint*>(object);
			// Radius 3 in the text is 60 points, which shows that the custom property reached the
			// object and was converted.
			found += radial && !dynamic_cast<AreaCameraPoint*>(object) && radial->getRadius() == 60.0f &&
			         radial->getOrder() == 4;
		}
		else if (type == "AreaCameraPoint")
			found += dynamic_cast<AreaCameraPoint*>(object) != nullptr;
		else if (type == "PlayerCameraPoint")
			found += dynamic_cast<PlayerCameraPoint*>(object) != nullptr;
		else if (type == "RadialPlayerViewPoint")
		{
			auto* radial = dynamic_cast<RadialPlayerViewPoint*>(object);
			found += radial && radial->getRadius() == 60.0f && radial->getOrder() == 4;
		}
		else if (type == "AreaPlayerViewPoint")
			found += dynamic_cast<AreaPlayerViewPoint*>(object) != nullptr;
	}
	// One for each of the six kinds; a wrong class or value leaves the sum short.
	EXPECT_EQ(found, 6);
	content.reset();
	// The single quotes keep a path with spaces in one piece for the shell.
	std::system((std::string("rm -rf '") + dir + "'").c_str());
}
} // namespace viewpointstest
