/*
 * Exercises four movable objects, a dragged box, a wheeled cart, a toppling pile and a pusher with
 * a piston, by assembling each from bodies and joints and stepping the physics. A shared base type
 * and id tie the parts together, and the tests reach them through the object or by body name.
 * Where box or cart must keep moving, the order is repeated before each step. Threshold checks
 * instead place a body by hand just on either side of the limit, then step once or query the
 * object directly.
 */
#include "../ObjectTestSupport.h"

#include "objects/draggables/CartDamageInfo.h"
#include "objects/draggables/DogPile.h"
#include "objects/draggables/DraggableBox.h"
#include "objects/draggables/DraggableCart.h"
#include "objects/draggables/MovablePusher.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/damage/DamageInfo.h"

#include <cmath>
#include <memory>

using namespace objecttest;

namespace
{
// Adds a joint and assigns it to an object by base type and id. It returns the joint's JSON so
// that the caller can add anchors, limits and motor values.
Json::Value& namedJoint(SceneBuilder& scene, const std::string& type, int a, int b, const std::string& name,
                        const std::string& baseType, int id, const std::string& typeName = std::string())
{
	Json::Value& joint = scene.addJoint(type, a, b);
	joint["name"] = name;
	SceneBuilder::setPart(joint, baseType, id, typeName);
	return joint;
}

/// A 1 m box (main body) welded to its ground plate (ground body) standing at x.
void addBox(SceneBuilder& scene, float x, float y, const std::string& properties, float angle = 0.0f)
{
	const int main = addObjectBody(scene, 2, b2Vec2(x, y), "DraggableBox", 20, "Box");
	scene.body(main)["angle"] = SceneBuilder::encodeFloat(angle);
	// The main box covers -0.4 to 0.5 in height and the plate below covers -0.5 to -0.4, so the
	// two stack into a 1 m square without overlapping.
	scene.addBox(main, 0.5f, 0.45f, 1.0f, b2Vec2(0.0f, 0.05f))["filter-groupIndex"] = 1;
	SceneBuilder::setStringProperty(scene.body(main), "CustomProperty", properties);
	const int ground = addObjectBody(scene, 2, b2Vec2(x, y), "DraggableBox", 20, "BoxGround", "GroundBody");
	// Must equal the main body's angle, or the plate would not line up with the box it is welded
	// to.
	scene.body(ground)["angle"] = SceneBuilder::encodeFloat(angle);
	// The density of 8 puts much of the weight at the foot: 1 x 0.1 x 8 = 0.8 kg here against 1 x
	// 0.9 x 1 = 0.9 kg in the far larger main box.
	Json::Value& plate = scene.addBox(ground, 0.5f, 0.05f, 8.0f, b2Vec2(0.0f, -0.45f));
	plate["filter-groupIndex"] = 1;
	plate["friction"] = SceneBuilder::encodeFloat(0.6f);
	setFixturePart(plate, "DraggableBox", 20, "GroundFixture");
	namedJoint(scene, "weld", main, ground, "BoxWeld", "DraggableBox", 20);
}

SceneBuilder boxScene(const std::string& properties)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene);
	addBox(scene, 0.0f, 1.0f, properties);
	return scene;
}
} // namespace

TEST(DraggableBoxTest, DragAndFreeSwitchFixturesAndMass)
{
	Level level(boxScene("{\"DragDensity\": 6.0, \"DragFriction\": 0.1, \"DragGravityScale\": 2.0, \"Climb\": false}"));
	auto* box = level.find<DraggableBox>("Box");
	ASSERT_NE(box, nullptr);
	EXPECT_EQ(box->getType(), 105);
	EXPECT_FALSE(box->canClimb(nullptr));
	b2Fixture* plate = box->getGroundBody()->GetFixtureList();
	const float freeMass = box->getGroundBody()->GetMass();
	EXPECT_EQ(box->getDragMode(), 0);

	box->holdDrag();
	EXPECT_EQ(box->getDragMode(), 1);
	EXPECT_FLOAT_EQ(plate->GetDensity(), 6.0f);
	EXPECT_FLOAT_EQ(plate->GetFriction(), 0.1f);
	EXPECT_FLOAT_EQ(box->getGroundBody()->GetGravityScale(), 2.0f);
	// The mass follows the density, 6 / 8 = 0.75. Box2D does not update a body's mass when a
	// fixture's density changes until the mass data is reset, so this check fails if that step is
	// left out.
	EXPECT_FLOAT_EQ(box->getGroundBody()->GetMass(), freeMass * 0.75f);

	// Releasing has to bring back density, friction, mass and gravity scale, each of which
	// holdDrag changed.
	box->releaseDrag();
	EXPECT_EQ(box->getDragMode(), 0);
	EXPECT_FLOAT_EQ(plate->GetDensity(), 8.0f);
	EXPECT_FLOAT_EQ(plate->GetFriction(), 0.6f);
	EXPECT_FLOAT_EQ(box->getGroundBody()->GetMass(), freeMass);
	EXPECT_FLOAT_EQ(box->getGroundBody()->GetGravityScale(), 1.0f);
}

TEST(DraggableBoxTest, PushingMovesItAtDragSpeedWithItsScrapeSound)
{
	Level level(boxScene("{}"));
	auto* box = level.find<DraggableBox>("Box");
	level.steps(30);
	// Half a second at about 3 m/s would be 1.5 m. The test asks for just 0.5 m, which leaves time
	// to gather speed.
	for (int i = 0; i < 30; ++i)
	{
		box->moveRight();
		level.steps(1);
	}
	EXPECT_GT(box->getMainBody()->GetPosition().x, 0.5f);
	EXPECT_NEAR(box->getDragSpeed(), 3.0f, 0.6f);
	// Thirty move orders in a row share one scrape sound.
	EXPECT_EQ(level.started("BOX_MOVING"), 1);
	box->releaseDrag();
	EXPECT_GE(level.sounds->count(RecordingSoundEngine::Call::Stopped, "BOX_MOVING"), 1);
}

TEST(DraggableBoxTest, GroundFrictionFollowsTheDragModeAndHardLandingsKick)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene);
	addBox(scene, 0.0f, 4.0f, "{\"DragFriction\": 0.05}");
	Level level(scene);
	auto* box = level.find<DraggableBox>("Box");
	// Falling 3 m at 10 m/s² takes about 0.77 s, or 46 steps, so 90 steps include the landing and
	// some time to settle.
	level.steps(90);
	EXPECT_EQ(level.started("DRAGGABLE_BOX_KICK_GROUND"), 1) << "a three-metre drop thumps once";
	// Reads the friction of the live contact, or -1 when nothing touches. Box2D stores friction in
	// a contact when it is created, so changing the fixture alone would not reach a box that is
	// already standing on the floor. The expected values equal the plate's own friction.
	auto groundFriction = [box]() {
		for (b2ContactEdge* edge = box->getGroundBody()->GetContactList(); edge; edge = edge->next)
			if (edge->contact->IsTouching())
				return edge->contact->GetFriction();
		return -1.0f;
	};
	EXPECT_FLOAT_EQ(groundFriction(), 0.6f);
	for (int i = 0; i < 60; ++i)
	{
		box->moveLeft();
		level.steps(1);
	}
	EXPECT_FLOAT_EQ(groundFriction(), 0.05f);
	box->releaseDrag();
	box->toss(0.0f, 0.1f);
	level.steps(1);
	EXPECT_FLOAT_EQ(groundFriction(), 0.6f);
	EXPECT_EQ(level.started("DRAGGABLE_BOX_KICK_GROUND"), 1) << "sliding is no kick";
}

TEST(DraggableBoxTest, StaysUprightUnderRadialGravity)
{
	SceneBuilder scene;
	scene.setRadialGravity(b2Vec2(0.0f, 0.0f), 10.0f);
	const int planet = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Object", 1, "Planet");
	Json::Value& ground = scene.addCircle(planet, 5.0f);
	ground["filter-groupIndex"] = 1;
	SceneBuilder::setPart(ground, "Object", 1, "Ground");
	SceneBuilder::setBoolProperty(ground, "IsGround", true);
	// At this spot upright means pi/4 - pi/2 = -0.785 rad. Starting at 0.3, the box has to turn by
	// more than a radian within the first 30 steps.
	addBox(scene, 4.5f, 4.5f, "{}", 0.3f);
	Level level(scene);
	auto* box = level.find<DraggableBox>("Box");
	// Upright means its up axis points away from the planet's centre, wherever it lies.
	auto upright = [box]() {
		const b2Vec2 p = box->getMainBody()->GetPosition();
		return std::atan2(p.y, p.x) - 1.5707963f;
	};
	for (int i = 0; i < 4; ++i)
	{
		level.steps(30);
		// The target is worked out afresh for each check, because it changes if the box slides
		// around the planet.
		EXPECT_NEAR(box->getMainBody()->GetAngle(), upright(), 0.03f);
	}
}

TEST(DraggableBoxTest, ArmedBoxHurtsOnlyFallingFastFromWellAbove)
{
	Level level(boxScene("{}"));
	auto* box = level.find<DraggableBox>("Box");
	b2Body* main = box->getMainBody();
	b2Fixture* victim = level.body("Floor1")->GetFixtureList();
	struct Case
	{
		bool armed;
		float height;
		float speed;
		bool hurts;
	};
	// The first case lies exactly on both limits, height 1.5 and speed 2, which must count as
	// enough. The third and fourth miss one limit by 0.1, and the last fails only because the box
	// is not armed.
	const Case cases[] = {
		{true, 1.5f, 2.0f, true}, {true, 3.0f, 5.0f, true},   {true, 1.4f, 5.0f, false},
		{true, 3.0f, 1.9f, false}, {false, 3.0f, 5.0f, false},
	};
	for (const Case& c : cases)
	{
		box->doDamage = c.armed;
		// Position and speed are set directly and no step follows, so getDamageInfo sees exactly
		// the numbers of the case.
		main->SetTransform(b2Vec2(0.0f, c.height), 0.0f);
		main->SetLinearVelocity(b2Vec2(0.0f, -c.speed));
		DamageFixtureItem touch(main->GetFixtureList(), victim);
		// Null means that the box does no harm. The cart further down differs: it returns an info
		// with damage 0.
		std::unique_ptr<DamageInfo> info(box->getDamageInfo(&touch));
		EXPECT_EQ(info != nullptr, c.hurts) << c.armed << " " << c.height << " " << c.speed;
		if (info)
		{
			EXPECT_EQ(info->getType(), 37);
			EXPECT_EQ(info->getDamage(), 1.0f);
		}
	}
	box->doDamage = true;
	EXPECT_EQ(savedState(box), member("_doDamage", true));
	loadState(box, member("_doDamage", false));
	EXPECT_FALSE(box->doDamage);
}

namespace
{
/// A cart whose frame (1.2 x 0.4 m) rides on two wheels, 'gap' metres left of a ground wall.
SceneBuilder cartScene(float gap)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const int floor = addFloor(scene);
	Json::Value& wall = scene.addBox(floor, 0.5f, 2.0f, 1.0f, b2Vec2(3.5f, 2.5f));
	wall["filter-groupIndex"] = 1;
	SceneBuilder::setPart(wall, "Object", 1, "Ground");
	SceneBuilder::setBoolProperty(wall, "IsGround", true);

	// The wall's left face is at 3.5 - 0.5 = 3.0 and the frame's half-width is 0.6. A gap of 2
	// gives x = 0.4, which puts the frame's right edge at 1.0.
	const float x = 3.0f - gap - 0.6f;
	const int frame = addObjectBody(scene, 2, b2Vec2(x, 1.2f), "DraggableCart", 30, "CartFrame", "DraggableBody");
	Json::Value& box = scene.addBox(frame, 0.6f, 0.2f);
	box["filter-groupIndex"] = 1;
	box["name"] = "DraggableFixture";
	// A small, light body resting on the frame: its underside at 1.45 - 0.05 = 1.4 meets the
	// frame's top at 1.2 + 0.2.
	const int main = addObjectBody(scene, 2, b2Vec2(x, 1.45f), "DraggableCart", 30, "Cart");
	scene.addBox(main, 0.1f, 0.05f, 0.1f)["filter-groupIndex"] = 1;
	namedJoint(scene, "weld", frame, main, "CartWeld", "DraggableCart", 30);
	int wheelIndex = 0;
	for (const char* side : {"Left", "Right"})
	{
		const float wx = x + (wheelIndex == 0 ? -0.4f : 0.4f);
		const int wheel = addObjectBody(scene, 2, b2Vec2(wx, 0.75f), "DraggableCart", 30,
		                                std::string(side) + "WheelBody", "Wheel");
		Json::Value& tyre = scene.addCircle(wheel, 0.25f);
		tyre["filter-groupIndex"] = 1;
		tyre["friction"] = SceneBuilder::encodeFloat(0.9f);
		Json::Value& axle = namedJoint(scene, "revolute", frame, wheel, std::string(side) + "Joint", "DraggableCart", 30);
		// The frame's centre is at 1.2, and 1.2 - 0.45 = 0.75 is the height of the wheel centres,
		// so the axles start without strain.
		SceneBuilder::setVector(axle, "anchorA", b2Vec2(wheelIndex == 0 ? -0.4f : 0.4f, -0.45f));
		SceneBuilder::setFloat(axle, "motorSpeed", -6.0f);
		SceneBuilder::setFloat(axle, "maxMotorTorque", 50.0f);
		++wheelIndex;
	}
	return scene;
}
} // namespace

TEST(DraggableCartTest, ReleasedWhenItsProbeMeetsRisingGround)
{
	Level level(cartScene(2.0f));
	auto* cart = level.find<DraggableCart>("Cart");
	ASSERT_NE(cart, nullptr);
	EXPECT_EQ(cart->getType(), 232);
	level.steps(30);
	EXPECT_TRUE(cart->canMoveRight());
	EXPECT_TRUE(cart->canMoveLeft());
	int steps = 0;
	// Runs until the right side is reported blocked. The cap of 600 steps, ten seconds, turns a
	// cart that gets stuck into a failed assertion instead of an endless loop.
	while (cart->canMoveRight() && steps < 600)
	{
		cart->holdDrag();
		cart->moveRight();
		level.steps(1);
		++steps;
	}
	ASSERT_LT(steps, 600) << "the cart never reached the wall";
	EXPECT_NE(cart->getBlockRight(), nullptr);
	EXPECT_FALSE(cart->isMoving()) << "it is let go at once";
	EXPECT_TRUE(cart->canMoveLeft());
	EXPECT_GE(level.started("DRAGGABLE_CART_DRAG_GROUND"), 1);

	// Moving left was allowed just before, so the refusals that follow come from this flag.
	cart->draggable = false;
	EXPECT_FALSE(cart->canMoveLeft());
	EXPECT_FALSE(cart->canGrab(cart->getLensFlareOverlapFixture()));
	cart->draggable = true;
	EXPECT_TRUE(cart->canGrab(cart->getLensFlareOverlapFixture()));
	EXPECT_FALSE(cart->canGrab(nullptr));
}

TEST(DraggableCartTest, BothWheelsCreakEvery150DegreesAndSlowHitsAreHarmless)
{
	Level level(cartScene(2.0f));
	auto* cart = level.find<DraggableCart>("Cart");
	level.steps(30);
	// Settling may already have made a wheel creak, so later counts are measured from here.
	const int before = level.started("DRAGGABLE_CART_WHEEL_CREAK");
	for (const char* wheelName : {"LeftWheelBody", "RightWheelBody"})
	{
		b2Body* wheel = nullptr;
		// Accepts the body only if it is in this world's list. A failed name lookup leaves the
		// pointer null and stops at the assertion.
		for (b2Body* b = level.physics()->GetBodyList(); b; b = b->GetNext())
			if (cart->getBodyByName(wheelName) == b)
				wheel = b;
		ASSERT_NE(wheel, nullptr);
		// Turns the wheel to one degree short of the creak. With its spin cleared, a single step
		// should not carry it over 150.
		wheel->SetTransform(wheel->GetPosition(), 149.0f * 0.017453292f);
		wheel->SetAngularVelocity(0.0f);
		level.steps(1);
		// The left wheel is tested first and has not creaked yet, so the count is unchanged. When
		// the right wheel's turn comes, the left one has added 1.
		EXPECT_EQ(level.started("DRAGGABLE_CART_WHEEL_CREAK"), before + (wheelName[0] == 'L' ? 0 : 1) - 0)
			<< wheelName << " at 149 degrees";
		wheel->SetTransform(wheel->GetPosition(), 151.0f * 0.017453292f);
		wheel->SetAngularVelocity(0.0f);
		level.steps(1);
	}
	EXPECT_EQ(level.started("DRAGGABLE_CART_WHEEL_CREAK"), before + 2);

	std::unique_ptr<DamageInfo> slow(cart->getDamageInfo(nullptr));
	ASSERT_NE(slow, nullptr);
	EXPECT_EQ(slow->getType(), 15);
	EXPECT_EQ(slow->getDamage(), 0.0f);
}

TEST(DraggableCartTest, FrameWithoutACornerInEachQuadrantGivesZeroCorners)
{
	// A bare world is enough, since cornersOf needs nothing but a fixture, a margin and room for
	// four points.
	b2World world(b2Vec2(0.0f, 0.0f));
	b2BodyDef def;
	b2Body* body = world.CreateBody(&def);
	b2PolygonShape triangle;
	// The top vertex lies on the vertical axis and so belongs to neither upper quadrant; the two
	// lower quadrants have one vertex each.
	const b2Vec2 points[3] = {b2Vec2(-1.0f, -1.0f), b2Vec2(1.0f, -1.0f), b2Vec2(0.0f, 1.0f)};
	triangle.Set(points, 3);
	b2Fixture* fixture = body->CreateFixture(&triangle, 1.0f);
	b2Vec2 corners[4];
	// Values that no corner could have, so that an entry left unwritten would not be taken for the
	// expected zero.
	for (b2Vec2& c : corners)
		c.Set(99.0f, 99.0f);
	DraggableCart::cornersOf(fixture, 0.015f, corners);
	// The margin pulls a found corner inwards on both axes: -1 + 0.015 = -0.985.
	EXPECT_EQ(corners[0], b2Vec2(-0.985f, -0.985f));
	EXPECT_EQ(corners[1], b2Vec2(0.0f, 0.0f));
	EXPECT_EQ(corners[2], b2Vec2(0.0f, 0.0f));
	EXPECT_EQ(corners[3], b2Vec2(0.985f, -0.985f));
}

namespace
{
/// A 4 m pile hinged at its foot on a base: upright at the hinge's upper limit (0), lying at
/// its lower limit (-90 degrees, to the right).
SceneBuilder pileScene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const int base = addObjectBody(scene, 0, b2Vec2(0.0f, 0.5f), "DogPile", 40, "PileBase", "Base");
	scene.addBox(base, 0.2f, 0.2f)["filter-groupIndex"] = 1;
	const int pile = addObjectBody(scene, 2, b2Vec2(0.0f, 2.5f), "DogPile", 40, "Pile");
	scene.addBox(pile, 0.3f, 2.0f)["filter-groupIndex"] = 1;
	Json::Value& hinge = namedJoint(scene, "revolute", base, pile, "Hinge", "DogPile", 40, "DogPileJoint");
	// The pile's centre is at 2.5 and its half-height is 2, so its foot meets the base's centre at
	// 2.5 - 2 = 0.5.
	SceneBuilder::setVector(hinge, "anchorB", b2Vec2(0.0f, -2.0f));
	hinge["enableLimit"] = true;
	SceneBuilder::setFloat(hinge, "lowerLimit", -1.5707963f);
	SceneBuilder::setFloat(hinge, "upperLimit", 0.0f);
	hinge["enableMotor"] = true;
	SceneBuilder::setFloat(hinge, "maxMotorTorque", 10000.0f);
	return scene;
}

/// Turns the pile about its hinge to the angle (radians, negative to the right), at rest.
void tilt(Level& level, float angle)
{
	b2Body* pile = level.body("Pile");
	// Swings the centre around the hinge at (0, 0.5) with a radius of 2: angle 0 gives (0, 2.5)
	// and -90 degrees gives (2, 0.5). Position and angle must change together, or the foot would
	// leave the hinge and the joint would pull it back.
	pile->SetTransform(b2Vec2(-2.0f * std::sin(angle), 0.5f + 2.0f * std::cos(angle)), angle);
	pile->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	pile->SetAngularVelocity(0.0f);
}
} // namespace

TEST(DogPileTest, PushedPastNineDegreesItFallsAndEndsStatic)
{
	Level level(pileScene());
	auto* pile = level.find<DogPile>("Pile");
	ASSERT_NE(pile, nullptr);
	EXPECT_EQ(pile->getType(), 137);
	EXPECT_FALSE(pile->canMoveLeft());
	EXPECT_TRUE(pile->canMoveRight());
	int fallen = 0;
	pile->onFallen = [&fallen, pile](DogPile* p) {
		EXPECT_EQ(p, pile);
		++fallen;
	};
	level.steps(10);
	EXPECT_EQ(pile->getState(), 0) << "the motor holds it upright";

	// Pushing switches off the motor that holds the pile. The start of the fall switches it on
	// again.
	pile->moveRight();
	EXPECT_FALSE(pile->getHinge()->IsMotorEnabled());
	tilt(level, -0.14f);
	level.steps(1);
	EXPECT_EQ(pile->getState(), 0) << "eight degrees is not enough";
	// Nine degrees are 0.157 rad, so -0.14 stays short of the limit and -0.16, about 9.2 degrees,
	// passes it.
	tilt(level, -0.16f);
	level.steps(1);
	EXPECT_EQ(pile->getState(), 1);
	EXPECT_TRUE(pile->getHinge()->IsMotorEnabled());
	EXPECT_EQ(level.started("DOG_PILE_CREAK"), 1);
	EXPECT_FALSE(pile->canMoveRight());
	EXPECT_EQ(savedState(pile)["State"], Json::Value(1));
	EXPECT_EQ(savedState(pile)["JointMotor"], Json::Value(true));

	for (int i = 0; i < 600 && pile->getState() != 2; ++i)
		level.steps(1);
	EXPECT_EQ(pile->getState(), 2);
	EXPECT_EQ(fallen, 1);
	EXPECT_EQ(level.body("Pile")->GetType(), b2_staticBody);
	EXPECT_EQ(level.started("DOG_PILE_FALL"), 1);
	// Half a second more shows that a pile already lying does not report its fall again.
	level.steps(30);
	EXPECT_EQ(fallen, 1);
}

TEST(DogPileTest, SavedFallingPileResumesItsFallAndFallenPileLoadsStatic)
{
	Json::Value falling(Json::objectValue);
	falling["State"] = 1;
	falling["JointMotor"] = true;
	{
		Level level(pileScene());
		auto* pile = level.find<DogPile>("Pile");
		level.steps(1);
		// The saved data holds just the state and the motor flag, so the leaning pose, about 17
		// degrees, has to be set by hand before loading.
		tilt(level, -0.3f);
		loadState(pile, falling);
		EXPECT_EQ(pile->getState(), 1);
		for (int i = 0; i < 600 && pile->getState() != 2; ++i)
			level.steps(1);
		EXPECT_EQ(pile->getState(), 2);
	}
	Level level(pileScene());
	auto* pile = level.find<DogPile>("Pile");
	Json::Value lying(Json::objectValue);
	lying["State"] = 2;
	lying["JointMotor"] = false;
	// The pile still stands upright in this fresh level. Loading state 2 must make it static with
	// the motor off, without any fall.
	loadState(pile, lying);
	EXPECT_EQ(pile->getState(), 2);
	EXPECT_EQ(level.body("Pile")->GetType(), b2_staticBody);
	EXPECT_FALSE(pile->getHinge()->IsMotorEnabled());
	loadState(pile, member("State", "fallen"));
	EXPECT_EQ(pile->getState(), 2) << "a wrong value type changes nothing";

	int touches = 0;
	pile->onPlayerContact = [&touches](DogPile*, Player*) { ++touches; };
	// The scene has no player, so the contact hook must stay silent.
	level.steps(1);
	EXPECT_EQ(touches, 0);
}

namespace
{
SceneBuilder pusherScene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, 0.0f));
	const int main = addObjectBody(scene, 0, b2Vec2(0.0f, 1.0f), "MovablePusher", 50, "Pusher");
	scene.addBox(main, 0.8f, 0.3f)["filter-groupIndex"] = 1;
	// The signs give the directions along the rail: positive drives the piston out, negative
	// brings it back.
	SceneBuilder::setStringProperty(scene.body(main), "CustomProperty", "{\"PushSpeed\": 3.0, \"PullSpeed\": -2.0}");
	const int drag = addObjectBody(scene, 0, b2Vec2(-1.0f, 1.0f), "MovablePusher", 50, "PusherHandle", "DragBody");
	scene.addBox(drag, 0.1f, 0.3f)["filter-groupIndex"] = 1;
	const int dragMain =
		addObjectBody(scene, 0, b2Vec2(0.0f, 1.5f), "MovablePusher", 50, "PusherDeck", "DragMainBody");
	scene.addBox(dragMain, 0.5f, 0.1f)["filter-groupIndex"] = 1;
	const int piston = addObjectBody(scene, 2, b2Vec2(1.0f, 1.0f), "MovablePusher", 50, "Piston", "PistonBody");
	scene.addBox(piston, 0.2f, 0.2f)["filter-groupIndex"] = 2;
	Json::Value& rail = namedJoint(scene, "prismatic", main, piston, "Rail", "MovablePusher", 50, "PistonJoint");
	SceneBuilder::setVector(rail, "anchorA", b2Vec2(1.0f, 0.0f));
	// The piston slides along x, and its limits let it travel from 0 to 1 m.
	SceneBuilder::setVector(rail, "localAxisA", b2Vec2(1.0f, 0.0f));
	rail["enableLimit"] = true;
	SceneBuilder::setFloat(rail, "lowerLimit", 0.0f);
	SceneBuilder::setFloat(rail, "upperLimit", 1.0f);
	int side = 0;
	for (const char* name : {"Left", "Right"})
	{
		const float x = side == 0 ? -0.5f : 0.5f;
		const int wheel = addObjectBody(scene, 2, b2Vec2(x, 0.5f), "MovablePusher", 50, std::string(name) + "Wheel", "Wheel");
		scene.addCircle(wheel, 0.2f)["filter-groupIndex"] = 2;
		Json::Value& axle =
			namedJoint(scene, "revolute", main, wheel, std::string(name) + "MotorJoint", "MovablePusher", 50);
		// The main body stands at (0, 1), so this anchor falls on the wheel's centre at (x, 0.5).
		SceneBuilder::setVector(axle, "anchorA", b2Vec2(x, -0.5f));
		axle["enableMotor"] = true;
		SceneBuilder::setFloat(axle, "motorSpeed", 4.0f);
		SceneBuilder::setFloat(axle, "maxMotorTorque", 100.0f);
		++side;
	}
	return scene;
}
} // namespace

TEST(MovablePusherTest, PistonGoesOutComesBackAndReports)
{
	Level level(pusherScene());
	auto* pusher = level.find<MovablePusher>("Pusher");
	ASSERT_NE(pusher, nullptr);
	EXPECT_EQ(pusher->getType(), 119);
	EXPECT_EQ(pusher->getPistonState(), 2);
	int returned = 0;
	pusher->onPistonReturned = [&returned](MovablePusher*) { ++returned; };

	pusher->push();
	EXPECT_EQ(level.started("MOVABLE_PUSHER_PUSH"), 1);
	bool reachedEnd = false;
	// State 2 is both the start and the end of the trip, so the loop relies on push leaving it at
	// once. Going 1 m out at 3 m/s and back at 2 m/s takes about 50 steps, well under the cap.
	for (int i = 0; i < 600 && pusher->getPistonState() != 2; ++i)
	{
		level.steps(1);
		// The far end may last for a short moment, so it is remembered once seen.
		reachedEnd = reachedEnd || pusher->getPistonState() == 1;
	}
	EXPECT_TRUE(reachedEnd);
	EXPECT_EQ(pusher->getPistonState(), 2);
	EXPECT_EQ(returned, 1);
	EXPECT_NEAR(pusher->getPistonJoint()->GetJointTranslation(), 0.0f, 0.02f);
	EXPECT_FALSE(pusher->getPistonJoint()->IsMotorEnabled());
	level.steps(30);
	EXPECT_EQ(returned, 1);
}

TEST(MovablePusherTest, WheelsTurnWhenMovedAndCreakAtTheirSteps)
{
	Level level(pusherScene());
	auto* pusher = level.find<MovablePusher>("Pusher");
	b2Fixture* handle = pusher->getBodyByName("PusherHandle")->GetFixtureList();
	EXPECT_TRUE(pusher->canGrab(handle));
	EXPECT_FALSE(pusher->canGrab(pusher->getMainBody()->GetFixtureList()));
	EXPECT_FALSE(pusher->canGrab(nullptr));
	EXPECT_FALSE(pusher->canClimb(handle));

	level.steps(10);
	EXPECT_EQ(level.started("MOVABLE_PUSHER_WHEEL_CREAK"), 0) << "the wheels stand until it is moved";
	pusher->moveLeft();
	// Four radians a second: the left wheel creaks every 90 degrees, the right every 150.
	level.steps(60);
	// One second at 4 rad/s is about 229 degrees. The left wheel passes 90 and 180, the right one
	// passes 150, which makes three creaks.
	EXPECT_EQ(level.started("MOVABLE_PUSHER_WHEEL_CREAK"), 3);
	pusher->releaseDrag();
	const b2Body* wheel = pusher->getBodyByName("LeftWheel");
	// The wheels must come to a stop within five steps of the release, not coast on.
	level.steps(5);
	EXPECT_NEAR(wheel->GetAngularVelocity(), 0.0f, 0.01f);
	// The pusher saves nothing, so its state is a null JSON value.
	EXPECT_EQ(savedState(pusher), Json::Value());
}
