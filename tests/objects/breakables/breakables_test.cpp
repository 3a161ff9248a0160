/*
 * Tests what breaks a barrier or a box, what changes in their physics bodies, and what a saved
 * state brings back. Hits go straight to takeDamage, except in the last test, where a falling dog
 * causes the break during the world steps. The barrier counts as broken at once but its bodies
 * change later, from the engine's scheduler, so its test calls tick before checking them; the box
 * changes within the call.
 */
#include "../ObjectTestSupport.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogStandingStateController.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "objects/breakables/BreakableBarrier.h"
#include "objects/breakables/BreakableBox.h"
#include "world/damage/DamageInfo.h"

using namespace objecttest;

namespace
{
// A hit with a freely chosen amount and type, the two values the barrier decides by.
class Hit final : public DamageInfo
{
public:
	Hit(float amount, int type) : _type(type) { damage = amount; }
	int getType() const override { return _type; }

private:
	int _type;
};

/// A barrier of two stacked static pieces, with a broken filter of its own.
SceneBuilder barrierScene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene);
	for (int piece = 0; piece < 2; ++piece)
	{
		// Both bodies carry id 7 and so form one barrier. The pieces reach from y = 0.5, the top
		// of the floor, to 1.5 and from there to 2.5.
		const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 1.0f + piece), "BreakableBarrier", 7, "Barrier",
		                               piece == 0 ? "MainBody" : "Piece");
		Json::Value& fixture = scene.addBox(body, 0.5f, 0.5f);
		fixture["filter-groupIndex"] = 1;
		setFixturePart(fixture, "BreakableBarrier", 7, "Piece");
		// Only the main body carries the broken filter, yet it applies to each piece of the
		// barrier.
		if (piece == 0)
			SceneBuilder::setStringProperty(
				scene.body(body), "CustomProperty",
				"{\"BrokenFilterData\": {\"CategoryBits\": 4, \"MaskBits\": 1, \"GroupIndex\": 0}}");
	}
	return scene;
}

/// A few frames of the engine's schedules.
void tick(float seconds)
{
	// Level::steps drives the physics world; this runs the delayed callbacks held by the
	// Director's scheduler.
	for (int frame = 0; frame < 3; ++frame)
		engine::Director::getInstance()->getScheduler()->update(seconds);
}
} // namespace

TEST(BreakableBarrierTest, ThresholdsAndTrapsAndBodiesChangeOnlyAfterTheDelay)
{
	Level level(barrierScene());
	auto* barrier = level.find<BreakableBarrier>("Barrier");
	ASSERT_NE(barrier, nullptr);
	tick(0.01f);
	int broken = 0;
	barrier->onBroken = [&] { ++broken; };

	struct Case
	{
		float damage;
		int type;
		bool breaks;
	};
	// An amount of 0.19 is just under the threshold, and type 3 does not break the barrier even at
	// 5.0. The 0.2 hit below does, so the threshold itself counts.
	for (const Case& c : {Case{0.19f, 1, false}, Case{5.0f, 3, false}})
	{
		Hit hit(c.damage, c.type);
		barrier->takeDamage(&hit);
		EXPECT_EQ(barrier->isBroken(), c.breaks) << c.damage << " of type " << c.type;
	}
	Hit strong(0.2f, 1);
	barrier->takeDamage(&strong);
	EXPECT_TRUE(barrier->isBroken());
	EXPECT_EQ(broken, 1);
	EXPECT_EQ(level.started("BREAKABLE_BARRIER"), 1);
	for (const auto& body : barrier->getBodies())
		EXPECT_EQ(body.first->GetType(), b2_staticBody) << "nothing changes before the delay";
	// A broken barrier ignores further hits, so the hook does not run twice.
	barrier->takeDamage(&strong);
	EXPECT_EQ(broken, 1);

	// Box2D does not allow a body's type to change during a step, so a break caused by a contact
	// has to wait for a later moment like this one.
	tick(0.01f);
	for (const auto& body : barrier->getBodies())
	{
		EXPECT_EQ(body.first->GetType(), b2_dynamicBody);
		EXPECT_EQ(body.first->GetFixtureList()->GetFilterData().categoryBits, 4);
	}
	const Json::Value saved = savedState(barrier);
	EXPECT_EQ(saved["State"], 1);
	EXPECT_EQ(saved["CategoryBits"], 4);

	Json::Value normal(Json::objectValue);
	normal["State"] = 0;
	normal["CategoryBits"] = 1;
	normal["MaskBits"] = 65535;
	// Loading state 0 undoes the break: after the tick the bodies are static again, with the
	// category bits from the saved values.
	loadState(barrier, normal);
	tick(0.01f);
	EXPECT_FALSE(barrier->isBroken());
	for (const auto& body : barrier->getBodies())
	{
		EXPECT_EQ(body.first->GetType(), b2_staticBody);
		EXPECT_EQ(body.first->GetFixtureList()->GetFilterData().categoryBits, 1);
	}

	// A continue from a checkpoint taken after the break brings it back broken, for good.
	loadState(barrier, saved);
	// The flag is back right after the load, before any tick.
	EXPECT_TRUE(barrier->isBroken());
	EXPECT_EQ(savedState(barrier)["State"], 1);
}

TEST(BreakableBoxTest, AnyHitLosesJointsAndSensorsOnceAndStaticPiecesGetNoPush)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, 0.0f));
	const int a = addObjectBody(scene, 2, b2Vec2(0.0f, 0.0f), "BreacableBox", 7, "Box");
	// One piece is dynamic and the other static, since a static body must end up with no velocity
	// from the break.
	const int b = addObjectBody(scene, 0, b2Vec2(1.0f, 0.0f), "BreacableBox", 7, "Box", "Piece");
	for (int body : {a, b})
	{
		Json::Value& fixture = scene.addBox(body, 0.5f, 0.5f);
		fixture["sensor"] = true;
		setFixturePart(fixture, "BreacableBox", 7, "Piece");
	}
	Json::Value& joint = scene.addJoint("weld", a, b);
	SceneBuilder::setPart(joint, "BreacableBox", 7, "Joint");
	Level level(scene);
	auto* box = level.find<BreakableBox>("Box");
	ASSERT_NE(box, nullptr);
	EXPECT_EQ(box->getType(), 125);
	int broken = 0;
	box->onBroken = [&](BreakableBox*) { ++broken; };
	EXPECT_EQ(savedState(box), member("_isDestroyed", false));

	// Zero damage is no hit, while 0.1, below the barrier's threshold, already breaks the box.
	Hit none(0.0f, 1), hit(0.1f, 1);
	box->takeDamage(&none);
	EXPECT_FALSE(box->isBroken());
	box->takeDamage(&hit);
	box->takeDamage(&hit);
	EXPECT_TRUE(box->isBroken());
	EXPECT_EQ(broken, 1);
	EXPECT_TRUE(box->getJointMap().empty());
	for (const auto& entry : box->getFixtureMap())
		EXPECT_FALSE(entry.first->IsSensor());
	for (const auto& body : box->getBodies())
		if (body.first->GetType() == b2_staticBody)
		{
			EXPECT_EQ(body.first->GetLinearVelocity().Length(), 0.0f);
		}

	// Loading the unbroken state turns the fixtures back into sensors.
	loadState(box, member("_isDestroyed", false));
	for (const auto& entry : box->getFixtureMap())
		EXPECT_TRUE(entry.first->IsSensor());
}

TEST(BreakableBarrierTest, ADogRunningIntoItBreaksItAfterTheStep)
{
	SceneBuilder scene = barrierScene();
	const int dog = addObjectBody(scene, 2, b2Vec2(0.0f, 4.0f), "Dog", 9, "Dog");
	Json::Value& dogFixture = scene.addBox(dog, 0.3f, 0.3f);
	// Fixtures sharing a positive group index collide whatever their category bits, so the dog
	// cannot fall through the barrier.
	dogFixture["filter-groupIndex"] = 1;
	setFixturePart(dogFixture, "Dog", 9, "Main");
	Level level(scene);
	auto* barrier = level.find<BreakableBarrier>("Barrier");
	ASSERT_NE(barrier, nullptr);
	int broken = 0;
	barrier->onBroken = [&] { ++broken; };
	auto* dogObject = level.find<Dog>("Dog");
	ASSERT_NE(dogObject, nullptr);
	// Out of play until something starts it: here it stands and drops.
	dogObject->setState(new DogStandingStateController());
	// The dog's underside falls 1.2 m, from 3.7 to the barrier's top at 2.5, in about half a
	// second, so 60 steps leave time to settle. Its centre then rests at 2.5 + 0.3 = 2.8.
	level.steps(60);
	EXPECT_NEAR(dogObject->getMainBody()->GetPosition().y, 2.8f, 0.1f) << "it lands on the barrier";
	EXPECT_TRUE(barrier->isBroken());
	EXPECT_EQ(broken, 1);
}
