/*
 * Runs a single update of the jumping state beside a drifting gravity point, once with the player
 * marked as inside it and once as outside, and reads the velocity the player's body is left with.
 */
#include "objects/GravityPoint.h"
#include "objects/ObjectTestSupport.h"
#include "player/Player.h"
#include "player/states/JumpingStateController.h"
#include "support/PlayReportProbe.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/box2d.h>

using namespace objecttest;

// A gravity point that drifts sideways takes a player jumping inside it along with a quarter of
// its speed; outside it the player's own motion is all there is.
TEST(JumpCarrierTest, AJumpInsideAMovingGravityPointRidesAQuarterOfItsVelocity)
{
	for (const bool inside : {true, false})
	{
		PlayReportProbe report;
		SceneBuilder scene;
		scene.setGravity(b2Vec2(0.0f, 0.0f));
		const int body = addObjectBody(scene, 1, b2Vec2(0.0f, 0.0f), "Gravity", 5, "Point");
		scene.addCircle(body, 6.0f)["isSensor"] = true;
		addPlayer(scene, b2Vec2(0.0f, 0.0f), false);
		Level level(scene, {}, "jump_carrier.json");
		auto* player = level.find<Player>("Player");
		auto* point = level.find<GravityPoint>("Point");
		ASSERT_NE(player, nullptr);
		ASSERT_NE(point, nullptr);
		ASSERT_NE(player->getMovementController(), nullptr);
		// A quarter of 4 is the 1.0 expected inside; outside, the expected speed is 0.
		point->getMainBody()->SetLinearVelocity(b2Vec2(4.0f, 0.0f));
		// Being inside is set by hand, so no sensor contact has to be stepped first.
		player->inGravityPoint = inside;
		player->gravityPoint = inside ? point : nullptr;
		player->setState(new JumpingStateController());
		// Cleared after the state is entered, so any sideways speed measured below comes from the
		// carrier.
		player->getMovementController()->velocity.SetZero();
		player->getMovementController()->horizontalInput = 0.0f;

		// Only the state is updated here, not the world, so the velocity is read just as the move
		// set it.
		player->getCurrentState()->update(1.0f / 60.0f);
		const b2Vec2 velocity = player->getMainBody()->GetLinearVelocity();
		EXPECT_NEAR(velocity.x, inside ? 1.0f : 0.0f, 0.05f) << (inside ? "inside" : "outside");
		EXPECT_TRUE(player->getMovementController()->carriers.empty()) << "the move empties the list";
		EXPECT_EQ(report.used("Point", PlayReport::kRode), inside);
	}
}
