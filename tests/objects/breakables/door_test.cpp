/*
 * Checks three breakable objects in small Box2D scenes: a door worn down by blows, a pile that
 * gives way after a set time, and a bridge whose planks fly apart. Each test builds a scene, finds
 * its object by name and drives it directly with damage, elapsed time or a loaded state, then
 * checks the outcome. The door and the loaded pile get their time through direct fixedUpdate
 * calls, so a test picks the exact seconds between two events.
 */
#include "../ObjectTestSupport.h"

#include "objects/breakables/BreakableDoor.h"
#include "objects/breakables/DestructiblePile.h"
#include "objects/breakables/Level12BreakBridge.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

using namespace objecttest;

namespace
{
// Carries the dog dash type with a freely chosen force, so the door can be dashed without a dog in
// the scene.
class Dash final : public DamageInfo
{
public:
	explicit Dash(float amount) { damage = amount; }
	int getType() const override { return DamageType::DogDashDamageInfo; }
};

/// A door body and one loose static piece above it.
SceneBuilder doorScene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const int door = addObjectBody(scene, 0, b2Vec2(0.0f, 1.0f), "BreakableDoor", 5, "Door");
	setFixturePart(scene.addBox(door, 0.3f, 1.0f), "BreakableDoor", 5, "Main");
	const int piece = addObjectBody(scene, 0, b2Vec2(0.0f, 2.5f), "BreakableDoor", 5, "Piece", "BreakBody");
	setFixturePart(scene.addBox(piece, 0.3f, 0.3f), "BreakableDoor", 5, "Piece");
	addPlayer(scene, b2Vec2(5.0f, 1.0f), false);
	return scene;
}

struct DoorLevel
{
	// The level must stay the first member: door and piece are initialised from it in declaration
	// order. A missing door leaves piece null, so the tests' assertions can report it instead of
	// crashing here.
	Level level{doorScene()};
	BreakableDoor* door = level.find<BreakableDoor>("Door");
	b2Body* piece = door ? door->getBodyInfo("BreakBody").first : nullptr;

	void hit(int kind, float damage)
	{
		// Moves the door's clock just past the hit interval first, so every blow sent through this
		// helper counts, however quickly the calls follow each other.
		door->fixedUpdate(BreakableDoor::kHitInterval + 0.01f);
		PlayerAttackDamageInfo blow(nullptr, kind, 1);
		blow.damage = damage;
		door->takeDamage(&blow);
	}
};
} // namespace

TEST(BreakableDoorTest, WeakBlowsCrackButNeverBreakAndAStrongOneBelowZeroBreaks)
{
	DoorLevel d;
	ASSERT_NE(d.door, nullptr);
	ASSERT_NE(d.piece, nullptr);
	EXPECT_EQ(d.door->getType(), 230);
	int broken = 0;
	d.door->onBroken = [&] { ++broken; };

	// The door starts with life 2: this blow leaves 1.5, and the four below take 0.5 each down to
	// exactly 0. On the way life passes 1, where the static pieces turn dynamic.
	d.hit(0, 0.5f);
	EXPECT_FLOAT_EQ(d.door->getLife(), 1.5f);
	EXPECT_EQ(d.piece->GetType(), b2_staticBody);
	for (int i = 0; i < 4; ++i)
		d.hit(4, 0.5f);
	EXPECT_FLOAT_EQ(d.door->getLife(), 0.0f);
	EXPECT_FALSE(d.door->isBroken()) << "weak blows never break it";
	EXPECT_EQ(d.piece->GetType(), b2_dynamicBody) << "the pieces loosen at life 1";
	EXPECT_EQ(d.level.started("BREAKABLE_DOOR_HIT"), 5);

	// Life is 0 and the damage is 0, so life does not drop below zero. Even a strong blow needs to
	// go under zero to break the door, which the next one does with 0 - 0.1.
	d.hit(2, 0.0f);
	EXPECT_FALSE(d.door->isBroken()) << "a strong blow of the exact life cracks it";
	d.hit(6, 0.1f);
	EXPECT_TRUE(d.door->isBroken());
	EXPECT_FALSE(d.door->getMainBody()->IsEnabled());
	EXPECT_EQ(broken, 1);
	// Both kinds of damage are tried on the broken door. The counter staying at 1 shows that
	// onBroken fires once per break, not once per blow.
	d.hit(2, 5.0f);
	Dash dash(1.0f);
	d.door->takeDamage(&dash);
	EXPECT_EQ(broken, 1) << "a broken door ignores everything";

	EXPECT_EQ(savedState(d.door)["State"], 1);
	// Loading an unbroken state must bring a broken door back, with the life taken from the saved
	// value.
	Json::Value whole(Json::objectValue);
	whole["State"] = 0;
	whole["Life"] = 2.0f;
	loadState(d.door, whole);
	EXPECT_FALSE(d.door->isBroken());
	EXPECT_FLOAT_EQ(d.door->getLife(), 2.0f);
}

TEST(BreakableDoorTest, HitsWithinTheIntervalCountOnceAndADogsDashSmashesIt)
{
	DoorLevel d;
	ASSERT_NE(d.door, nullptr);
	d.hit(2, 0.5f);
	// Only 0.5 s have passed since the counted hit, so this blow is dropped. It must not restart
	// the interval either: another 0.11 s makes 0.61 s since the counted hit, and the same blow
	// then takes life from 1.5 to 1.0.
	d.door->fixedUpdate(0.5f);
	PlayerAttackDamageInfo soon(nullptr, 2, 2);
	soon.damage = 0.5f;
	d.door->takeDamage(&soon);
	EXPECT_FLOAT_EQ(d.door->getLife(), 1.5f) << "0.5 s after a counted hit";
	d.door->fixedUpdate(0.11f);
	d.door->takeDamage(&soon);
	EXPECT_FLOAT_EQ(d.door->getLife(), 1.0f) << "0.61 s after it";

	// A dash without force does nothing. The full second beforehand rules out the hit interval as
	// the reason.
	Dash weak(0.0f);
	d.door->fixedUpdate(1.0f);
	d.door->takeDamage(&weak);
	EXPECT_FALSE(d.door->isBroken());
	// Life is still 1.0 here, more than the dash's 0.3, yet the door breaks and its life falls to
	// 0. A dash with force ignores how much life is left.
	Dash dash(0.3f);
	d.door->takeDamage(&dash);
	EXPECT_TRUE(d.door->isBroken());
	EXPECT_FLOAT_EQ(d.door->getLife(), 0.0f);
	EXPECT_EQ(d.level.started("BREAKABLE_DOOR_CRASH"), 3);
}

namespace
{
SceneBuilder pileScene(const std::string& customProperty)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const int pile = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "DestructiblePile", 6, "Pile");
	setFixturePart(scene.addBox(pile, 1.0f, 0.5f), "DestructiblePile", 6, "Main");
	SceneBuilder::setStringProperty(scene.body(pile), "CustomProperty", customProperty);
	// The player double stands on it: only the real player starts the crumbling.
	addPlayer(scene, b2Vec2(0.0f, 1.0f));
	return scene;
}
} // namespace

TEST(DestructiblePileTest, OnlyThePlayerStartsItAndACrumblingPileCollapsesOnTime)
{
	Level level(pileScene("{\"DestructingTime\": 0.5}"));
	auto* pile = level.find<DestructiblePile>("Pile");
	ASSERT_NE(pile, nullptr);
	EXPECT_EQ(pile->getType(), 242);
	EXPECT_FLOAT_EQ(pile->getDestructingTime(), 0.5f);
	level.steps(60);
	EXPECT_EQ(pile->getState(), 0) << "something that is not the player stands on it";

	// Loading state 1 starts the crumbling without a landing. 0.4 s is still short of the 0.5 s
	// set in the scene; the further 0.1 s reaches it and the pile collapses.
	loadState(pile, member("State", 1));
	pile->fixedUpdate(0.4f);
	EXPECT_EQ(pile->getState(), 1) << "it still carries what stands on it";
	EXPECT_TRUE(pile->getMainBody()->IsEnabled());
	pile->fixedUpdate(0.1f);
	EXPECT_EQ(pile->getState(), 2);
	EXPECT_FALSE(pile->getMainBody()->IsEnabled());
	EXPECT_EQ(level.started("DESTRUCTIBLE_PILE_DESTROY"), 1);
	EXPECT_EQ(level.started("DESTRUCTIBLE_PILE_LANDING"), 0) << "a loaded crumbling skips the landing";

	// A save without a State entry counts as state 0, so even a collapsed pile becomes whole and
	// solid again.
	loadState(pile, Json::Value(Json::objectValue));
	EXPECT_EQ(pile->getState(), 0);
	EXPECT_TRUE(pile->getMainBody()->IsEnabled());
	loadState(pile, member("State", 2));
	EXPECT_FALSE(pile->getMainBody()->IsEnabled());
	EXPECT_EQ(level.started("DESTRUCTIBLE_PILE_DESTROY"), 1) << "a loaded collapse is silent";
}

TEST(DestructiblePileTest, ADestructingTimeThatIsNotANumberKeepsTheDefault)
{
	Level level(pileScene("{\"DestructingTime\": \"soon\"}"));
	auto* pile = level.find<DestructiblePile>("Pile");
	ASSERT_NE(pile, nullptr);
	EXPECT_FLOAT_EQ(pile->getDestructingTime(), 2.0f);
}

TEST(Level12BreakBridgeTest, PlanksFlyFromTheCentreWithTheBreakFilter)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, 0.0f));
	const int centre = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Level12BreakBridge", 4, "Bridge");
	setFixturePart(scene.addBox(centre, 0.1f, 0.1f), "Level12BreakBridge", 4, "Main");
	// One plank lies two units to the right and one exactly on the centre, where there is no
	// direction to be thrown in.
	const b2Vec2 spots[] = {b2Vec2(2.0f, 0.0f), b2Vec2(0.0f, 0.0f)};
	for (const b2Vec2& at : spots)
	{
		const int plank = addObjectBody(scene, 0, at, "Level12BreakBridge", 4, "Plank", "BridgeBody");
		setFixturePart(scene.addBox(plank, 0.5f, 0.1f), "Level12BreakBridge", 4, "Plank");
	}
	addPlayer(scene, b2Vec2(10.0f, 2.0f), false);
	Level level(scene);
	auto* bridge = level.find<Level12BreakBridge>("Bridge");
	ASSERT_NE(bridge, nullptr);
	EXPECT_EQ(bridge->getType(), 228);
	const b2Filter& filter = bridge->getBreakFilter();
	EXPECT_EQ(filter.categoryBits, 8);
	EXPECT_EQ(filter.maskBits, 8);
	EXPECT_EQ(filter.groupIndex, 2) << "the defaults without custom properties";

	bridge->breakBridge(10.0f, 1.0f);
	const auto planks = bridge->getBodyInfos("BridgeBody");
	ASSERT_EQ(planks.size(), 2u);
	for (const auto& plank : planks)
	{
		EXPECT_EQ(plank.first->GetType(), b2_dynamicBody);
		EXPECT_EQ(plank.first->GetFixtureList()->GetFilterData().categoryBits, 8);
		EXPECT_GT(plank.first->GetAngularVelocity(), 0.0f);
	}
	// The order of the returned bodies is not relied on, so the planks are told apart by position.
	// No step has run since the break, so they still lie at x = 2 and x = 0.
	const b2Body* outer = planks[0].first->GetPosition().x > 1.0f ? planks[0].first : planks[1].first;
	const b2Body* middle = outer == planks[0].first ? planks[1].first : planks[0].first;
	// The first argument of breakBridge acts as an impulse, so the speed gained is 10 divided by
	// the plank's mass.
	EXPECT_NEAR(outer->GetLinearVelocity().x, 10.0f / outer->GetMass(), 1e-3f);
	EXPECT_FLOAT_EQ(middle->GetLinearVelocity().Length(), 0.0f) << "a plank at the centre only turns";
}
