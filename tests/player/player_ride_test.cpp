#include "objects/ObjectTestSupport.h"
#include "player/Player.h"
#include "support/PlayReportProbe.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/box2d.h>

namespace playerride
{
using namespace objecttest;

/// The player standing on a kinematic slab ("Slab") that a script can set moving.
SceneBuilder slabScene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const int slab = addObjectBody(scene, 1, b2Vec2(0.0f, 0.0f), "Object", 4, "Slab");
	Json::Value& top = scene.addBox(slab, 3.0f, 0.5f);
	top["filter-groupIndex"] = 1;
	top["friction"] = SceneBuilder::encodeFloat(0.8f);
	setFixturePart(top, "Object", 4, "Ground");
	SceneBuilder::setBoolProperty(top, "IsGround", true);
	addGamePlayer(scene);
	return scene;
}
} // namespace playerride

// Whatever the player stands on carries it when it moves: a lift, a platform, a cart, a boat.
TEST(PlayerRideTest, StandingOnSomethingThatMovesIsARideAndASwayIsNot)
{
	using namespace playerride;
	const struct
	{
		const char* name;
		b2Vec2 velocity;
		bool rides;
	} cases[] = {
		{"still", b2Vec2(0.0f, 0.0f), false},
		{"a sway", b2Vec2(0.1f, 0.0f), false},
		{"rising", b2Vec2(0.0f, 1.0f), true},
		{"sliding along", b2Vec2(1.5f, 0.0f), true},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		Level level(slabScene(), {}, "ride.json");
		auto* player = level.find<Player>("Player");
		b2Body* slab = level.body("Slab");
		ASSERT_NE(player, nullptr);
		ASSERT_NE(slab, nullptr);
		level.steps(30);
		ASSERT_TRUE(player->getMovementController()->hitBelow) << "standing on the slab";
		PlayReportProbe report;
		slab->SetLinearVelocity(c.velocity);
		level.steps(20);
		EXPECT_EQ(report.used("Slab", PlayReport::kRode), c.rides);
		EXPECT_EQ(report.usedCount(), c.rides ? 1 : 0);
	}
}
