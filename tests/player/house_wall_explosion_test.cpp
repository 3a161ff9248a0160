/*
 * Runs the player's explosion and the house walls through their public calls: the explosion must
 * build a new damage record per request, and a wall's pending fade must end on the player's touch
 * while a distant wall keeps waiting.
 */
#include "PlayerTestSupport.h"

#include "player/PlayerExplosion.h"
#include "player/PlayerHouseWall.h"
#include "world/damage/DamageInfo.h"

#include <memory>

using namespace playertest;

TEST(PlayerExplosionTest, EveryTouchGetsAFreshBlast)
{
	PlayerExplosion explosion;
	EXPECT_EQ(explosion.getType(), 197);
	// Both records stay alive until the end of the test, so different addresses prove two separate
	// objects and not reused memory.
	std::unique_ptr<DamageInfo> first(explosion.getDamageInfo(nullptr));
	std::unique_ptr<DamageInfo> second(explosion.getDamageInfo(nullptr));
	ASSERT_NE(first, nullptr);
	EXPECT_NE(first.get(), second.get());
	EXPECT_EQ(first->getType(), 21);
	EXPECT_FLOAT_EQ(first->getDamage(), 1.0f);
}

TEST(PlayerHouseWallTest, FadesOnlyWhenThePlayerWalksIntoIt)
{
	PlanetScene planet;
	// One wall the player stands in, one on the far side of the planet.
	const float angles[] = {0.0f, 3.0f};
	for (int i = 0; i < 2; ++i)
	{
		// Angles are measured from +y: 0 gives up = (0, 1), 3.0 gives about (0.14, -0.99), almost
		// opposite. Turning the body by the negative angle keeps the wall upright on the round
		// ground.
		const b2Vec2 up(std::sin(angles[i]), std::cos(angles[i]));
		const int wall = planet.scene.addBody(0, (kPlanetRadius + 0.9f) * up, "HouseWall" + std::to_string(i), -angles[i]);
		Json::Value& box = planet.scene.addBox(wall, 0.3f, 1.0f, 0.0f);
		box["sensor"] = true;
		box["filter-groupIndex"] = 1;
		SceneBuilder::setPart(planet.scene.body(wall), "PlayerHouseWall", 10 + i, "MainBody",
		                      "PlayerHouseWall_" + std::to_string(10 + i));
	}
	PlayerLevel level(planet, "housewall.json");
	ASSERT_NE(level.player, nullptr);
	auto* near = dynamic_cast<PlayerHouseWall*>(level.content->findObjectByName("HouseWall0"));
	auto* far = dynamic_cast<PlayerHouseWall*>(level.content->findObjectByName("HouseWall1"));
	ASSERT_NE(near, nullptr);
	ASSERT_NE(far, nullptr);
	EXPECT_EQ(near->getType(), 37);
	level.frames(10);
	EXPECT_FALSE(near->isFadePending());
	EXPECT_TRUE(far->isFadePending());
	// Later touches change nothing.
	near->fadeOut();
	EXPECT_FALSE(near->isFadePending());
}
