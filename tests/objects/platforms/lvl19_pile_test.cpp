/*
 * Drops a pile onto a box standing for the planet and checks when its support platform begins to
 * carry. Until the first touch the support fixture has an all-zero filter; the touch gives it back
 * the filter from the scene and plays one thud. The same switch can come from a saved flag, then
 * without a sound.
 */
#include "../ObjectTestSupport.h"

#include "objects/platforms/Lvl19Pile.h"

#include <box2d/b2_fixture.h>

using namespace objecttest;

namespace
{
/// The planet as a wide static box under the pile, which drops from the given height.
SceneBuilder pileScene(float height, bool support = true)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const int planet = addObjectBody(scene, 0, b2Vec2(0.0f, -1.0f), "Planet", 60, "Planet");
	Json::Value& ground = scene.addBox(planet, 10.0f, 1.0f);
	ground["name"] = "fixturePlanet";
	ground["filter-groupIndex"] = 1;
	const int pile = addObjectBody(scene, 2, b2Vec2(0.0f, height), "Lvl19Pile", 50, "Pile");
	SceneBuilder::setBoolProperty(scene.body(pile), "IsGravityApplicable", true);
	Json::Value& main = scene.addBox(pile, 0.3f, 0.3f);
	// Sharing the ground's positive group makes the two collide whatever their categories and
	// masks are.
	main["filter-groupIndex"] = 1;
	setFixturePart(main, "Lvl19Pile", 50, "Main");
	// The bounce makes the pile touch the ground several times, which the single thud is tested
	// against.
	main["restitution"] = SceneBuilder::encodeFloat(0.6f);
	if (support)
	{
		Json::Value& top = scene.addBox(pile, 1.5f, 0.1f, 1.0f, b2Vec2(0.0f, 0.4f));
		// These three values differ from the ground's and the main box's group, so the test can
		// tell that the support's own filter came back.
		top["filter-categoryBits"] = 4;
		top["filter-maskBits"] = 6;
		top["filter-groupIndex"] = -3;
		setFixturePart(top, "Lvl19Pile", 50, "Support", "SupportFixture");
	}
	return scene;
}

bool collidesWithNothing(const b2Filter& filter)
{
	// The group has to be zero as well: in Box2D a shared positive group collides even with an
	// empty mask.
	return filter.categoryBits == 0 && filter.maskBits == 0 && filter.groupIndex == 0;
}
} // namespace

TEST(Lvl19PileTest, SupportCarriesOnlyAfterTheFirstPlanetTouchWhichThudsOnce)
{
	Level level(pileScene(3.0f));
	auto* pile = level.find<Lvl19Pile>("Pile");
	ASSERT_NE(pile, nullptr);
	EXPECT_EQ(pile->getType(), 177);
	ASSERT_NE(pile->getSupportFixture(), nullptr);
	EXPECT_TRUE(collidesWithNothing(pile->getSupportFixture()->GetFilterData()));
	EXPECT_FALSE(pile->isHitGround());
	EXPECT_EQ(savedState(pile), member("_isHitGround", false));

	// A fall of 3 m at 10 m/s² takes about 0.8 s, so 240 steps leave time for the bounces too.
	level.steps(240);
	ASSERT_TRUE(pile->isHitGround());
	const b2Filter filter = pile->getSupportFixture()->GetFilterData();
	EXPECT_EQ(filter.categoryBits, 4);
	EXPECT_EQ(filter.maskBits, 6);
	EXPECT_EQ(filter.groupIndex, -3);
	EXPECT_EQ(level.started("LVL19_PILE_WOOD_HIT"), 1) << "bounces and further fixtures thud no more";
	EXPECT_EQ(savedState(pile), member("_isHitGround", true));
}

TEST(Lvl19PileTest, LoadSetsTheSupportFilterFromTheSavedFlagWithoutASound)
{
	Level level(pileScene(30.0f));
	auto* pile = level.find<Lvl19Pile>("Pile");
	ASSERT_NE(pile, nullptr);
	// No step is run in this test, so the flag can change only through the loads.
	loadState(pile, member("_isHitGround", true));
	EXPECT_TRUE(pile->isHitGround());
	EXPECT_EQ(pile->getSupportFixture()->GetFilterData().maskBits, 6);
	// The number 1 is not taken as true; the flag must be a boolean.
	loadState(pile, member("_isHitGround", 1));
	EXPECT_TRUE(pile->isHitGround()) << "a flag of another type keeps the state";
	loadState(pile, member("_isHitGround", false));
	EXPECT_TRUE(collidesWithNothing(pile->getSupportFixture()->GetFilterData()));
	EXPECT_EQ(level.started("LVL19_PILE_WOOD_HIT"), 0);
}

TEST(Lvl19PileTest, WithoutItsSupportFixtureItStaysInert)
{
	Level level(pileScene(2.0f, false));
	auto* pile = level.find<Lvl19Pile>("Pile");
	ASSERT_NE(pile, nullptr);
	EXPECT_EQ(pile->getSupportFixture(), nullptr);
	// Long enough for the 2 m fall, which takes about 0.6 s, so the pile has met the ground and
	// still reports no hit.
	level.steps(120);
	EXPECT_FALSE(pile->isHitGround());
	EXPECT_EQ(level.started("LVL19_PILE_WOOD_HIT"), 0);
	// The flag is still loaded and saved, though there is no support to switch.
	loadState(pile, member("_isHitGround", true));
	EXPECT_EQ(savedState(pile), member("_isHitGround", true));
}
