/*
 * Checks how parallax layers move, scale and turn their children against the camera, and how layer
 * records in the world's properties become such layers. The drawing tests set the camera of a
 * BaseLevelWorld, hang a layer with one recording child under ContentParent and visit it by hand.
 * The layer moves the child only for the length of the visit, so the child itself notes the values
 * it was drawn with. Camera and parameters have to be set before draw(), since the visit works
 * from them.
 */
#include "content/format/b2dJsonItemProperties.h"
#include "content/WorldContent.h"
#include "engine/base/Director.h"
#include "engine/math/Mat4.h"
#include "engine/nodes/Node.h"
#include "level/world/BaseLevelWorld.h"
#include "support/FrameStepper.h"
#include "view/parallax/ParallaxLayersBuilder.h"
#include "view/parallax/PlatformerParallaxLayer.h"
#include "view/parallax/RadialParallaxLayer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace parallaxtest
{
// One degree in radians: polar() multiplies by it and degreesOf() divides.
constexpr float kDeg = 0.017453292f;

/// A child that notes how it was placed while it was drawn.
class RecordingNode final : public engine::Node
{
public:
	static RecordingNode* create()
	{
		auto* node = new RecordingNode();
		node->init();
		node->autorelease();
		return node;
	}
	// Replaces the drawing altogether. The values must be read here, because the layer puts the
	// child's own position and rotation back before draw() returns. The count tells whether the
	// layer visited its child at all.
	void visit(engine::Renderer*, const engine::Mat4&, uint32_t) override
	{
		++visits;
		drawnPosition = getPosition();
		drawnRotation = getRotation();
		drawnScaleX = getScaleX();
		drawnScaleY = getScaleY();
	}
	int visits = 0;
	engine::Vec2 drawnPosition;
	float drawnRotation = 0.0f;
	float drawnScaleX = 0.0f;
	float drawnScaleY = 0.0f;
};

engine::Vec2 polar(float radius, float degrees)
{
	return engine::Vec2(radius * std::cos(degrees * kDeg), radius * std::sin(degrees * kDeg));
}

/// Degrees of a point about the origin.
float degreesOf(const engine::Vec2& p)
{
	return std::atan2(p.y, p.x) / kDeg;
}

struct ParallaxTest : ::testing::Test
{
	FrameStepper stepper;
	// Handed to the content by address; as a member it outlives the world, which TearDown()
	// releases. Tests write their layer records into it.
	b2dJsonItemProperties worldProperties;
	WorldContent* content = new WorldContent();
	BaseLevelWorld* world = nullptr;

	void SetUp() override
	{
		stepper.runScene();
		content->setWorldProperties(&worldProperties);
		world = new BaseLevelWorld(content);
		ASSERT_TRUE(world->init());
	}
	void TearDown() override { world->release(); }

	// Seeding sets the camera outright, and the one update applies it to the world before anything
	// is drawn.
	void setCamera(float x, float y, float zoom = 1.0f)
	{
		world->seedCamera(engine::Vec2(x, y), 0.0f, zoom);
		world->updateCamera(1.0f);
	}
	// A visit by hand with an identity parent transform stands in for a frame, so nothing else
	// moves in between.
	void draw(engine::Node* layer)
	{
		layer->visit(engine::Director::getInstance()->getRenderer(), engine::Mat4::IDENTITY, 0);
	}

	// Returns a layer that hangs under ContentParent and passes its one child out through the
	// pointer. World and parameters are set before any visit, as the layer needs both to place the
	// child.
	PlatformerParallaxLayer* platformer(const PlatformerLayerParameters& parameters, RecordingNode** child,
	                                    const engine::Vec2& childPosition)
	{
		PlatformerParallaxLayer* layer = PlatformerParallaxLayer::create();
		layer->setWorld(world);
		layer->setParameters(parameters);
		*child = RecordingNode::create();
		(*child)->setPosition(childPosition);
		layer->addChild(*child);
		world->getLayer("ContentParent")->addChild(layer);
		return layer;
	}
	RadialParallaxLayer* radial(const RadialLayerParameters& parameters, RecordingNode** child,
	                            const engine::Vec2& childPosition)
	{
		RadialParallaxLayer* layer = RadialParallaxLayer::create();
		layer->setWorld(world);
		layer->setParameters(parameters);
		*child = RecordingNode::create();
		(*child)->setPosition(childPosition);
		layer->addChild(*child);
		world->getLayer("ContentParent")->addChild(layer);
		return layer;
	}
};

// Equal start and end on an axis mean that the camera is not clamped there.
PlatformerLayerParameters section(float startX, float endX, float startY, float endY, float kx, float ky)
{
	PlatformerLayerParameters p;
	p.sectionStartX = startX;
	p.sectionEndX = endX;
	p.sectionStartY = startY;
	p.sectionEndY = endY;
	p.xParallaxScale = kx;
	p.yParallaxScale = ky;
	return p;
}

// The section's bounds go in as points on a circle of radius 10 about the origin, which is also
// the world centre. k is the factor for the angle and kd the one for the distance.
RadialLayerParameters ring(float startDegrees, float endDegrees, float distanceStart, float distanceEnd, float k,
                           float kd)
{
	return RadialLayerParameters("ring", engine::Vec2(0.0f, 0.0f), polar(10.0f, startDegrees), polar(10.0f, endDegrees),
	                             distanceStart, distanceEnd, k, 0.0f, kd, 0.0f, 0, 0.0f);
}

TEST_F(ParallaxTest, PlatformerChildrenShiftAgainstTheClampedCamera)
{
	// Each axis is drawn at child + (child - camera) x factor, with the camera first clamped to
	// the section. Inside: 300 + (300 - 100) x -0.5 = 200 and 150 + (150 - 50) x 0.25 = 175. Left
	// of the section the camera counts as -1000, so x is 300 + 1300 x -0.5 = -350.
	struct Case
	{
		const char* what;
		PlatformerLayerParameters parameters;
		engine::Vec2 camera;
		engine::Vec2 drawn;
	};
	// With bounds 500 and -500 the camera at 0 is equally far from both and counts as 500: 300 +
	// (300 - 500) x -0.5 = 400. A factor of -1 cancels the child's own place and leaves the
	// camera's.
	const Case cases[] = {
		{"inside", section(-1000, 1000, -1000, 1000, -0.5f, 0.25f), {100, 50}, {200, 175}},
		{"left of the section", section(-1000, 1000, -1000, 1000, -0.5f, 0.25f), {-2000, 50}, {-350, 175}},
		{"no width: no clamping", section(0, 0, -1000, 1000, -0.5f, 0.0f), {-2000, 50}, {-850, 150}},
		{"reversed bounds, a tie takes the start", section(500, -500, 0, 0, -0.5f, 0.0f), {0, 50}, {400, 150}},
		{"foreground", section(0, 0, 0, 0, 1.0f, 1.0f), {100, 50}, {500, 250}},
		{"pinned to the camera", section(0, 0, 0, 0, -1.0f, -1.0f), {100, 50}, {100, 50}},
	};
	for (const Case& c : cases)
	{
		RecordingNode* child = nullptr;
		PlatformerParallaxLayer* layer = platformer(c.parameters, &child, engine::Vec2(300, 150));
		setCamera(c.camera.x, c.camera.y);
		draw(layer);
		EXPECT_EQ(child->visits, 1) << c.what;
		EXPECT_NEAR(child->drawnPosition.x, c.drawn.x, 1e-3f) << c.what;
		EXPECT_NEAR(child->drawnPosition.y, c.drawn.y, 1e-3f) << c.what;
		// Only while drawn: the stored place is the child's own again, and the layer sits where
		// the main layer does.
		EXPECT_EQ(child->getPosition(), engine::Vec2(300, 150)) << c.what;
		EXPECT_EQ(layer->getPosition(), world->getMainLayerPosition()) << c.what;
		layer->removeFromParent();
	}
}

TEST_F(ParallaxTest, PlatformerZoomCompensationAndUniformScale)
{
	PlatformerLayerParameters p = section(0, 0, 0, 0, 0.0f, 0.0f);
	// A factor of -1 undoes the zoom: at zoom 2 the child is drawn at 0.5, which keeps its size on
	// screen.
	p.scaleFactor = -1.0f;
	RecordingNode* child = nullptr;
	PlatformerParallaxLayer* layer = platformer(p, &child, engine::Vec2(0, 0));
	setCamera(0, 0, 2.0f);
	draw(layer);
	EXPECT_FLOAT_EQ(child->drawnScaleX, 0.5f);

	// At zoom 1 nothing changes; differing x and y scales are drawn and left with the x scale.
	child->setScale(2.0f, 3.0f);
	setCamera(0, 0, 1.0f);
	draw(layer);
	EXPECT_FLOAT_EQ(child->drawnScaleX, 2.0f);
	EXPECT_FLOAT_EQ(child->drawnScaleY, 2.0f);
	EXPECT_FLOAT_EQ(child->getScaleY(), 2.0f);

	// The telescope writes the live record.
	layer->getParameters().xParallaxScale = 1.0f;
	// 10 + (10 - 0) x 1 = 20: the changed factor counts from the next visit, without another
	// setParameters().
	child->setPosition(10, 0);
	draw(layer);
	EXPECT_FLOAT_EQ(child->drawnPosition.x, 20.0f);

	// Invisible: nothing drawn, yet placed with the main layer.
	setCamera(400, 0, 1.0f);
	layer->setVisible(false);
	draw(layer);
	// The three visits come from the three draws above; the hidden layer adds none.
	EXPECT_EQ(child->visits, 3);
	EXPECT_EQ(layer->getPosition(), world->getMainLayerPosition());
}

TEST_F(ParallaxTest, RadialChildrenOrbitAgainstTheCamerasTravel)
{
	// Camera at 90 deg inside the 0..180 section; a child 20 deg clockwise of it is drawn 10 deg
	// clockwise, turned with its move.
	RecordingNode* child = nullptr;
	// The platformer rule applied to angles: 70 + (70 - 90) x -0.5 = 80 degrees, with the radius
	// left at 500.
	RadialParallaxLayer* layer = radial(ring(0.0f, 180.0f, 0.0f, 5000.0f, -0.5f, 0.0f), &child, polar(500.0f, 70.0f));
	child->setRotation(5.0f);
	setCamera(0.0f, 1000.0f);
	draw(layer);
	EXPECT_NEAR(degreesOf(child->drawnPosition), 80.0f, 1e-3f);
	EXPECT_NEAR(child->drawnPosition.length(), 500.0f, 1e-2f);
	// Node rotation counts clockwise and the angles here counterclockwise, so moving 10 degrees
	// onward takes 10 off: 5 - 10 = -5.
	EXPECT_NEAR(child->drawnRotation, -5.0f, 1e-3f);
	EXPECT_EQ(child->getPosition(), polar(500.0f, 70.0f));
	EXPECT_FLOAT_EQ(child->getRotation(), 5.0f);
}

TEST_F(ParallaxTest, RadialSectionClampsTheCameraAngle)
{
	// With a factor of -1 every child is drawn at the camera's clamped angle.
	struct Case
	{
		float start, end, camera, drawn;
	};
	// A camera outside the section takes the nearer bound. At 160 it is 10 degrees from 170 and 30
	// from -170, so 170 wins; at -135 both 0 and 90 are 135 degrees away.
	const Case cases[] = {
		{170.0f, -170.0f, 180.0f, 180.0f},   // across the 180 line, inside
		{170.0f, -170.0f, 160.0f, 170.0f},   // before the start
		{170.0f, -170.0f, -160.0f, -170.0f}, // past the end
		{0.0f, 90.0f, -135.0f, 0.0f},        // opposite the section: a tie takes the start
		{30.0f, 30.0f, -100.0f, -100.0f},    // no section: no clamping
	};
	for (const Case& c : cases)
	{
		RecordingNode* child = nullptr;
		RadialParallaxLayer* layer =
			radial(ring(c.start, c.end, 0.0f, 5000.0f, -1.0f, 0.0f), &child, polar(300.0f, 45.0f));
		const engine::Vec2 camera = polar(1000.0f, c.camera);
		setCamera(camera.x, camera.y);
		draw(layer);
		// 180 and -180 are the same direction, and the remainder brings a difference of nearly 360
		// back to nearly 0.
		const float off = std::fabs(std::remainder(degreesOf(child->drawnPosition) - c.drawn, 360.0f));
		EXPECT_LT(off, 1e-2f) << c.start << " " << c.end << " " << c.camera;
		layer->removeFromParent();
	}
}

TEST_F(ParallaxTest, RadialDistanceBandMovesChildrenTowardTheCamerasDistance)
{
	// No band (both bounds 0): the clamped distance is 0, so a full distance factor draws every
	// child at the centre; a half factor halfway there.
	RecordingNode* child = nullptr;
	// Equal section angles and an angle factor of 0 leave the direction alone, so only the
	// distance changes.
	RadialParallaxLayer* layer = radial(ring(10.0f, 10.0f, 0.0f, 0.0f, 0.0f, 1.0f), &child, polar(400.0f, 30.0f));
	setCamera(0.0f, 900.0f);
	draw(layer);
	EXPECT_NEAR(child->drawnPosition.length(), 0.0f, 1e-3f);
	layer->removeFromParent();

	// The distance rule has the opposite sign to the angle rule: 400 + (800 - 400) x 0.5 = 600. A
	// positive distance factor pulls the child toward the camera's distance, where a positive
	// angle factor pushes it away.
	layer = radial(ring(10.0f, 10.0f, 600.0f, 800.0f, 0.0f, 0.5f), &child, polar(400.0f, 30.0f));
	setCamera(0.0f, 900.0f); // beyond the band: clamped to 800
	draw(layer);
	EXPECT_NEAR(child->drawnPosition.length(), 600.0f, 1e-2f);
	EXPECT_NEAR(degreesOf(child->drawnPosition), 30.0f, 1e-3f);
}

TEST_F(ParallaxTest, LayerRecordsBecomeLayersOfTheWorld)
{
	// The records cover the ways a type can be given: far and near give none and become radial,
	// flat is a platformer, and lower spells its type in lower case, which matches nothing and
	// makes no layer.
	worldProperties.strings["Layers"] =
		"{\"Layers\": ["
		"{\"Name\": \"far\", \"WorldCenter\": [10, 5], \"RenderOrder\": -2, \"SectionParallaxScale\": -0.5},"
		"{\"Name\": \"flat\", \"Type\": \"Platformer\", \"SectionStart\": [1, 2], \"SectionXParallaxScale\": 0.5,"
		" \"ScaleFactor\": -1},"
		"{\"Name\": \"lower\", \"Type\": \"radial\"},"
		"{\"Name\": \"near\", \"RenderOrder\": 3, \"SectionDistanceEnd\": 4}"
		"]}";
	ParallaxLayersBuilder::createPlanetParallaxLayers(world);

	auto* far = dynamic_cast<RadialParallaxLayer*>(world->getLayer("far"));
	ASSERT_NE(far, nullptr);
	// Places and distances are written in metres and come out as points, 20 to the metre: [10, 5]
	// becomes (200, 100) and 4 becomes 80. Factors and render orders pass through unchanged.
	EXPECT_EQ(far->getParameters().getWorldCenter(), engine::Vec2(200.0f, 100.0f));
	EXPECT_FLOAT_EQ(far->getParameters().sectionParallaxScale, -0.5f);
	EXPECT_EQ(far->getLocalZOrder(), -2);
	auto* near = dynamic_cast<RadialParallaxLayer*>(world->getLayer("near"));
	ASSERT_NE(near, nullptr);
	EXPECT_FLOAT_EQ(near->getParameters().sectionDistanceEnd, 80.0f);
	auto* flat = dynamic_cast<PlatformerParallaxLayer*>(world->getLayer("flat"));
	ASSERT_NE(flat, nullptr);
	EXPECT_FLOAT_EQ(flat->getParameters().sectionStartX, 20.0f);
	EXPECT_FLOAT_EQ(flat->getParameters().sectionStartY, 40.0f);
	EXPECT_FLOAT_EQ(flat->getParameters().initialXParallaxScale, 0.5f);
	EXPECT_FLOAT_EQ(flat->getParameters().initialScaleFactor, -1.0f);
	EXPECT_EQ(world->getLayer("lower"), nullptr);

	// Drawn behind the main layer for a negative order, in front otherwise; radial layers were
	// added before platformer ones.
	engine::Node* contentParent = world->getLayer("ContentParent");
	// Sorts at once, so the indices below follow the draw order and not the order of adding.
	contentParent->sortAllChildren();
	const auto& children = contentParent->getChildren();
	ASSERT_EQ(children.size(), 4u);
	EXPECT_EQ(children.at(0), far);
	EXPECT_EQ(children.at(1), world->getLayer("MAIN_LAYER"));
	EXPECT_EQ(children.at(2), flat);
	EXPECT_EQ(children.at(3), near);
}

TEST_F(ParallaxTest, PlatformerWorldsTakeEveryRecordAndBadTextGivesNone)
{
	// A platformer world ignores the type: the first record asks for Radial and still becomes a
	// platformer layer.
	worldProperties.strings["Layers"] = "{\"Layers\": [{\"Name\": \"a\", \"Type\": \"Radial\"}, {\"Name\": \"b\"}]}";
	ParallaxLayersBuilder::createPlatformerParallaxLayers(world);
	EXPECT_NE(dynamic_cast<PlatformerParallaxLayer*>(world->getLayer("a")), nullptr);
	auto* b = dynamic_cast<PlatformerParallaxLayer*>(world->getLayer("b"));
	ASSERT_NE(b, nullptr);
	// A record with a name only: no scales, no clamping.
	EXPECT_FLOAT_EQ(b->getParameters().xParallaxScale, 0.0f);
	EXPECT_FLOAT_EQ(b->getParameters().sectionEndX, 0.0f);

	// Text that does not parse, an object without Layers and a root that is an array all end in an
	// empty list, as does a null content.
	for (const char* text : {"not json {", "{\"Other\": []}", "[1, 2]", ""})
	{
		worldProperties.strings["Layers"] = text;
		EXPECT_TRUE(ParallaxLayersBuilder::readRadialLayerParameters(content).empty()) << text;
		EXPECT_TRUE(ParallaxLayersBuilder::readLayerParameters(content).empty()) << text;
	}
	EXPECT_TRUE(ParallaxLayersBuilder::readLayerParameters(nullptr).empty());
}
} // namespace parallaxtest
