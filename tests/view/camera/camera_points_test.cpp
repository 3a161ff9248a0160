#include "../CameraTestSupport.h"

#include "engine/nodes/Node.h"
#include "player/Player.h"
#include "player/PlayerStateController.h"
#include "view/camera/AreaCameraPoint.h"
#include "view/camera/DefaultCameraHandler.h"
#include "view/camera/PlayerCameraPoint.h"
#include "view/camera/RadialCameraPoint.h"
#include "view/camera/SmoothCameraPoint.h"
#include "view/viewpoints/RadialPlayerViewPoint.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace cameratest;

namespace camerapointstest
{
constexpr float kStep = 1.0f / 60.0f;

CameraView viewAt(float x, float y, float scale = 1.0f, float rotation = 0.0f)
{
	CameraView view;
	view.x = x;
	view.y = y;
	view.scale = scale;
	view.rotation = rotation;
	return view;
}

CameraSubject subjectAt(float x, float y, int direction = 0)
{
	CameraSubject subject;
	subject.position = engine::Vec2(x, y);
	subject.direction = direction;
	return subject;
}

/// A player state that only reports what it is.
struct FixedState final : PlayerStateController
{
	PlayerStateTypeId type;
	explicit FixedState(PlayerStateTypeId t) : type(t) {}
	void update(float) override {}
	PlayerStateTypeId getStateType() override { return type; }
};

struct CameraPointsTest : ::testing::Test
{
	PhysicsWorld world{b2Vec2(0.0f, 0.0f), false, 0.0f};

	void TearDown() override { EntityManager::destroyInstance(); }

	template <typename T = SmoothCameraPoint>
	std::unique_ptr<T> point(const b2Vec2& metres, const std::string& properties,
	                         const char* type = "SmoothCameraPoint")
	{
		return makeObject<T>(&world, type, metres, properties);
	}

	/// Applies the point once per fixed step, advancing its clock between applications.
	static CameraView run(SmoothCameraPoint& p, const CameraSubject& subject, CameraView view, int steps)
	{
		for (int i = 0; i < steps; ++i)
		{
			view = p.applyIfAllowed(subject, view);
			p.fixedUpdate(kStep);
		}
		return view;
	}
};

TEST_F(CameraPointsTest, DirectionsDecideWhetherThePointApplies)
{
	struct Case
	{
		const char* directions;
		int subjectDirection;
		bool applies;
	};
	const Case cases[] = {
		{"[\"Left\"]", 2, false}, {"[\"Left\"]", 1, true},  {"[\"Left\"]", 0, false},
		{"[\"Right\"]", 2, true}, {"[\"Left\", \"Right\"]", 0, false}, {"[]", 0, true},
		{"[\"Up\"]", 1, true},
	};
	for (const Case& c : cases)
	{
		auto p = point(b2Vec2(10.0f, 0.0f), std::string("{\"PositionTime\": 0, \"Directions\": ") + c.directions +
		                                        ", \"RadialPositioning\": {\"Active\": false}}");
		const CameraView out = p->applyIfAllowed(subjectAt(0.0f, 0.0f, c.subjectDirection), viewAt(0.0f, 50.0f));
		EXPECT_FLOAT_EQ(out.x, c.applies ? 200.0f : 0.0f) << c.directions << " " << c.subjectDirection;
		EXPECT_FLOAT_EQ(out.y, c.applies ? 0.0f : 50.0f) << c.directions << " " << c.subjectDirection;
	}
}

TEST_F(CameraPointsTest, TimeBlendMovesFromTheEntryViewToThePoint)
{
	// Straight line: halfway after 1 s of 2; scale and turn pass unchanged.
	auto straight = point(b2Vec2(10.0f, 0.0f), "{\"PositionTime\": 2, \"RadialPositioning\": {\"Active\": false}}");
	CameraView out = run(*straight, subjectAt(0, 0), viewAt(0.0f, 100.0f, 1.3f, 7.0f), 60);
	out = straight->applyIfAllowed(subjectAt(0, 0), out);
	EXPECT_NEAR(out.x, 100.0f, 0.01f);
	EXPECT_NEAR(out.y, 50.0f, 0.01f);
	EXPECT_FLOAT_EQ(out.scale, 1.3f);
	EXPECT_FLOAT_EQ(out.rotation, 7.0f);

	// Radial (the default): along the arc about (0, 0), from 90 deg at 100 to 0 deg at 200.
	auto arc = point(b2Vec2(10.0f, 0.0f), "{\"PositionTime\": 2}");
	out = run(*arc, subjectAt(0, 0), viewAt(0.0f, 100.0f), 60);
	out = arc->applyIfAllowed(subjectAt(0, 0), out);
	EXPECT_NEAR(out.x, 150.0f * std::cos(0.7853982f), 0.05f);
	EXPECT_NEAR(out.y, 150.0f * std::sin(0.7853982f), 0.05f);

	// After the time the view sits on the point and stays.
	out = run(*arc, subjectAt(0, 0), out, 90);
	EXPECT_NEAR(out.x, 200.0f, 0.01f);
	EXPECT_NEAR(out.y, 0.0f, 0.01f);
}

TEST_F(CameraPointsTest, ZeroTimeSnapsInBothPositioningModes)
{
	for (const char* radial : {"true", "false"})
	{
		auto p = point(b2Vec2(3.0f, 4.0f),
		               std::string("{\"PositionTime\": 0, \"RadialPositioning\": {\"Active\": ") + radial + "}}");
		const CameraView out = p->applyIfAllowed(subjectAt(0, 0), viewAt(-40.0f, 10.0f));
		EXPECT_NEAR(out.x, 60.0f, 1e-3f) << radial;
		EXPECT_NEAR(out.y, 80.0f, 1e-3f) << radial;
	}
}

TEST_F(CameraPointsTest, RadialBlendTakesTheShortWayRoundAboutItsCentre)
{
	// Centre (1, 1) m = (20, 20); start at 170 deg, the point at -170 deg, both 100 points out:
	// halfway is 180 deg, not 0.
	const float a = 170.0f * 0.017453292f;
	const b2Vec2 pointMetres(1.0f + 5.0f * std::cos(-a), 1.0f + 5.0f * std::sin(-a));
	auto p = point(pointMetres, "{\"PositionTime\": 1, \"RadialPositioning\": {\"Center\": [1, 1]}}");
	CameraView out = run(*p, subjectAt(0, 0), viewAt(20.0f + 100.0f * std::cos(a), 20.0f + 100.0f * std::sin(a)), 30);
	out = p->applyIfAllowed(subjectAt(0, 0), out);
	EXPECT_NEAR(out.x, 20.0f - 100.0f, 0.05f);
	EXPECT_NEAR(out.y, 20.0f, 0.05f);
}

TEST_F(CameraPointsTest, LeavingAndReenteringRestartsTheBlendFromTheNewView)
{
	const char* properties = "{\"Radius\": 1, \"PositionTime\": 1, \"RadialPositioning\": {\"Active\": false}}";
	auto p = point<RadialCameraPoint>(b2Vec2(0.0f, 0.0f), properties, "RadialCameraPoint");
	EXPECT_FLOAT_EQ(p->getRadius(), 20.0f);
	CameraView out = run(*p, subjectAt(5, 0), viewAt(100.0f, 0.0f), 31);
	EXPECT_TRUE(p->isEntered());
	EXPECT_NEAR(out.x, 50.0f, 0.5f);

	// Outside the radius: the view passes and the entry is forgotten.
	const CameraView outside = p->applyIfAllowed(subjectAt(25, 0), viewAt(80.0f, 0.0f));
	EXPECT_FLOAT_EQ(outside.x, 80.0f);
	EXPECT_FALSE(p->isEntered());

	// Back in: the blend starts again from the view met at re-entry.
	out = p->applyIfAllowed(subjectAt(5, 0), viewAt(-60.0f, 0.0f));
	EXPECT_FLOAT_EQ(out.x, -60.0f);
	EXPECT_FLOAT_EQ(p->getElapsed(), 0.0f);

	// Switching the point clears the entry too.
	p->fixedUpdate(0.5f);
	p->setActive(false);
	p->setActive(true);
	EXPECT_FALSE(p->isEntered());
}

TEST_F(CameraPointsTest, InactivePointsLeaveTheViewAndKeepTheirClock)
{
	auto p = point(b2Vec2(10.0f, 0.0f), "{\"PositionTime\": 0, \"Active\": false}");
	EXPECT_FALSE(p->isActive());
	p->fixedUpdate(0.25f);
	const CameraView out = p->applyIfAllowed(subjectAt(0, 0), viewAt(1.0f, 2.0f));
	EXPECT_FLOAT_EQ(out.x, 1.0f);
	EXPECT_FLOAT_EQ(p->getElapsed(), 0.25f);
}

TEST_F(CameraPointsTest, DistanceModesCloseAShareOfTheGapByNearness)
{
	// Radius 10 m = 200 points; the subject 100 points from the point: k = 0.5, smooth 2, so a
	// quarter of each gap per step.
	auto p = point<RadialCameraPoint>(
		b2Vec2(0.0f, 0.0f),
		"{\"Radius\": 10, \"PositionDistance\": true, \"PositionDistanceSmooth\": 2, \"RadialPositioning\": "
		"{\"Active\": false}, \"Scale\": 2, \"ScaleDistance\": true, \"ScaleDistanceSmooth\": 2, "
		"\"RotationDistance\": true, \"RotationDistanceSmooth\": 2}",
		"RadialCameraPoint");
	const CameraView out = p->applyIfAllowed(subjectAt(100, 0), viewAt(40.0f, -80.0f, 1.0f, 40.0f));
	EXPECT_NEAR(out.x, 30.0f, 1e-4f);
	EXPECT_NEAR(out.y, -60.0f, 1e-4f);
	EXPECT_NEAR(out.scale, 1.25f, 1e-6f);
	EXPECT_NEAR(out.rotation, 30.0f, 1e-4f);

	// A radius of 0 holds everywhere and pulls fully instead of by an infinite share.
	auto everywhere = point<RadialCameraPoint>(
		b2Vec2(1.0f, 0.0f), "{\"PositionDistance\": true, \"RadialPositioning\": {\"Active\": false}}",
		"RadialCameraPoint");
	const CameraView snapped = everywhere->applyIfAllowed(subjectAt(5000, 0), viewAt(0.0f, 0.0f));
	EXPECT_FLOAT_EQ(snapped.x, 20.0f);
	EXPECT_FLOAT_EQ(snapped.y, 0.0f);
}

TEST_F(CameraPointsTest, ZeroSmoothFromTheLevelFileKeepsTheDefault)
{
	auto p = point(b2Vec2(1.0f, 0.0f),
	               "{\"PositionDistance\": true, \"PositionDistanceSmooth\": 0, "
	               "\"RadialPositioning\": {\"Active\": false}}");
	const CameraView out = p->applyIfAllowed(subjectAt(0, 0), viewAt(0.0f, 0.0f));
	EXPECT_FLOAT_EQ(out.x, 20.0f);
	EXPECT_TRUE(std::isfinite(out.y));
}

TEST_F(CameraPointsTest, AreaPointHoldsTheSubjectInsideItsFixtures)
{
	// A 2 x 2 m box centred 3 m right of the body at (10, 0) m: x 12..14 m, y -1..1 m.
	auto p = makeAreaObject<AreaCameraPoint>(&world, "AreaCameraPoint", b2Vec2(10.0f, 0.0f), b2Vec2(1.0f, 1.0f),
	                                         b2Vec2(3.0f, 0.0f),
	                                         "{\"PositionTime\": 0, \"RadialPositioning\": {\"Active\": false}}");
	const CameraView view = viewAt(0.0f, 0.0f);
	EXPECT_TRUE(p->isInside(subjectAt(260, 0), view));
	EXPECT_FALSE(p->isInside(subjectAt(200, 0), view)); // the point itself lies outside its area
	EXPECT_FALSE(p->isInside(subjectAt(260, 30), view));
	EXPECT_FLOAT_EQ(p->applyIfAllowed(subjectAt(270, 10), view).x, 200.0f);
	EXPECT_FLOAT_EQ(p->applyIfAllowed(subjectAt(300, 10), view).x, 0.0f);

	auto bare = point<AreaCameraPoint>(b2Vec2(0.0f, 0.0f), "{\"PositionTime\": 0}", "AreaCameraPoint");
	EXPECT_FALSE(bare->isInside(subjectAt(0, 0), view));
}

TEST_F(CameraPointsTest, SavedStateIsTheActiveFlag)
{
	auto p = point(b2Vec2(0.0f, 0.0f), "{}");
	p->setActive(false);
	std::unique_ptr<ObjectState> saved(p->save());
	EXPECT_EQ(saved->getState(), [] {
		Json::Value v(Json::objectValue);
		v["Active"] = false;
		return v;
	}());
	Json::Value on(Json::objectValue);
	on["Active"] = true;
	ObjectState stateOn(on, nullptr);
	EXPECT_TRUE(p->load(&stateOn));
	EXPECT_TRUE(p->isActive());
	ObjectState empty(Json::Value(Json::objectValue), nullptr);
	p->load(&empty);
	EXPECT_FALSE(p->isActive());
}

TEST_F(CameraPointsTest, NodeFollowsTheBodysRenderedPose)
{
	auto p = makeObject<SmoothCameraPoint>(&world, "SmoothCameraPoint", b2Vec2(2.0f, 3.0f), "{}", 0.5f);
	ASSERT_NE(p->getMainNode(), nullptr);
	EXPECT_FLOAT_EQ(p->getMainNode()->getPositionX(), 40.0f);
	EXPECT_FLOAT_EQ(p->getMainNode()->getPositionY(), 60.0f);
	EXPECT_NEAR(p->getMainNode()->getRotation(), -28.64789f, 1e-3f);
	EXPECT_TRUE(EntityManager::getInstance()->contains(p.get()));
}

TEST_F(CameraPointsTest, PlayerPointAimsAtItsDisplacementShiftedByLooking)
{
	// The point's body stands on top of the planet at (0, 100) m; the focus 15 m above it.
	auto p = makeObject<PlayerCameraPoint>(&world, "PlayerCameraPoint", b2Vec2(0.0f, 100.0f),
	                                       "{\"Displacement\": {\"Y\": 15}, \"Scale\": 0.5}");
	Player player;
	CameraSubject subject;
	subject.player = &player;
	struct Case
	{
		PlayerStateTypeId state;
		float focusY;
	};
	// Looking down pulls the focus to half the displacement, looking up lifts it to one and a half.
	const Case cases[] = {{PlayerStateTypeId::Standing, 115.0f},
	                      {PlayerStateTypeId::LookingDown, 107.5f},
	                      {PlayerStateTypeId::LookingUp, 122.5f}};
	for (const Case& c : cases)
	{
		player.setState(new FixedState(c.state));
		const CameraView out = p->applyIfAllowed(subject, viewAt(300.0f, 1000.0f, 1.0f, 10.0f));
		EXPECT_NEAR(out.x, 0.0f, 0.01f) << int(c.state);
		EXPECT_NEAR(out.y, c.focusY * 20.0f, 0.05f) << int(c.state);
		EXPECT_FLOAT_EQ(out.scale, 0.5f);
		EXPECT_NEAR(out.rotation, 0.0f, 1e-4f);
	}
	player.setState(nullptr);

	// A view point at (10, 115) m with CameraAlpha 0.5 moves the focus halfway to it sideways.
	auto viewPoint = makeObject<RadialPlayerViewPoint>(&world, "RadialPlayerViewPoint", b2Vec2(10.0f, 115.0f),
	                                                   "{\"CameraAlpha\": 0.5, \"Radius\": 3}");
	player.setLookTarget(viewPoint.get());
	const CameraView looking = p->applyIfAllowed(subject, viewAt(0.0f, 2000.0f));
	EXPECT_NEAR(looking.x, 100.0f, 0.05f);
	EXPECT_NEAR(looking.y, 2300.0f, 0.05f);

	// Without a player the focus is the plain displacement.
	const CameraView alone = p->applyIfAllowed(CameraSubject(), viewAt(0.0f, 2000.0f));
	EXPECT_NEAR(alone.x, 0.0f, 0.01f);
	EXPECT_NEAR(alone.y, 2300.0f, 0.05f);
}

TEST_F(CameraPointsTest, PlayerPointBlendsAlongArcsAndTurnsWithItsBody)
{
	// Body at angle 90 deg on the planet's left side, (-100, 0) m; focus 15 m further out.
	auto p = makeObject<PlayerCameraPoint>(
		&world, "PlayerCameraPoint", b2Vec2(-100.0f, 0.0f),
		"{\"Displacement\": {\"Y\": 15}, \"DisplacementSmooth\": 2, \"RotationSmooth\": 2, "
		"\"RotationDisplacement\": 10, \"ScaleSmooth\": 4}",
		1.5707964f);
	// From the top (0, 2300) to the left (-2300, 0): half the turn in one step, radius kept.
	const CameraView out = p->applyIfAllowed(CameraSubject(), viewAt(0.0f, 2300.0f, 2.0f, 0.0f));
	EXPECT_NEAR(out.x, -2300.0f * std::cos(0.7853982f), 0.1f);
	EXPECT_NEAR(out.y, 2300.0f * std::sin(0.7853982f), 0.1f);
	// Target turn -90 + 10 = -80: half of it.
	EXPECT_NEAR(out.rotation, -40.0f, 1e-3f);
	EXPECT_NEAR(out.scale, 1.75f, 1e-6f);
}

TEST_F(CameraPointsTest, HandlerRunsPointsInOrderEachOnThePreviousResult)
{
	engine::Node* node = engine::Node::create();
	node->retain();
	DefaultCameraHandler handler(nullptr, node);

	// Order 1 snaps onto (20, 0); order 2 then goes half the way on to (60, 0).
	auto snap =
		point(b2Vec2(1.0f, 0.0f), "{\"Order\": 1, \"PositionTime\": 0, \"RadialPositioning\": {\"Active\": false}}");
	auto half = point(b2Vec2(3.0f, 0.0f), "{\"Order\": 2, \"PositionDistance\": true, \"PositionDistanceSmooth\": 2, "
	                                      "\"RadialPositioning\": {\"Active\": false}}");
	auto late = point(b2Vec2(0.0f, 0.0f), "{\"Order\": 1, \"Directions\": [\"Left\"]}");
	auto first = point(b2Vec2(0.0f, 0.0f), "{\"Order\": -1, \"Directions\": [\"Left\"]}");
	handler.addCameraPoint(half.get());
	handler.addCameraPoint(snap.get());
	handler.addCameraPoints({late.get(), first.get()});
	const CameraPointsHandler::Points expected{first.get(), snap.get(), late.get(), half.get()};
	EXPECT_EQ(handler.getCameraPoints(), expected);

	EXPECT_TRUE(handler.start());
	node->setScale(0.75f);
	handler.update(kStep);
	EXPECT_FLOAT_EQ(node->getPositionX(), 40.0f);
	EXPECT_FLOAT_EQ(node->getPositionY(), 0.0f);
	EXPECT_FLOAT_EQ(node->getScale(), 0.75f);

	handler.removeCameraPoint(snap.get());
	handler.removeCameraPoint(snap.get());
	EXPECT_EQ(handler.getCameraPoints().size(), 3u);
	node->release();
}
} // namespace camerapointstest
