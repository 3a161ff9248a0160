/*
 * Checks the grabbed state on a small scene holding only a moon and a real player, by comparing
 * the player's body with the moon's right arm after each step and its collision filter before,
 * during and after the grab.
 */
#include "bosses/moon/MoonTestScene.h"

#include "bosses/moon/BossMoon.h"
#include "levels/chapter1/level7/Level7GrabbedState.h"
#include "player/Player.h"
#include "player/states/CustomStateController.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <gtest/gtest.h>

using namespace objecttest;
using namespace bosstest;

// Held in the moon's right hand: the player touches nothing, rides the arm without drifting, and
// gets its exact filter back when the grab ends.
TEST(Level7GrabbedStateTest, PinsThePlayerToTheRightArmAndGivesItsFilterBack)
{
	SceneBuilder scene;
	addMoon(scene);
	addRealPlayer(scene, b2Vec2(4.0f, 2.0f));
	Level level(scene);
	auto* moon = level.find<BossMoon>("BossMoon");
	auto* player = level.find<Player>("Player");
	ASSERT_NE(moon, nullptr);
	ASSERT_NE(player, nullptr);
	b2Fixture* fixture = player->getMainFixture();
	ASSERT_NE(fixture, nullptr);
	// All three values differ from Box2D's defaults and from the zeros expected during the grab,
	// so a field left unrestored shows up at the end.
	b2Filter own;
	own.categoryBits = 0x0024;
	own.maskBits = 0x00f3;
	own.groupIndex = -3;
	fixture->SetFilterData(own);
	// Starts the player moving, so the zero speed checked below has to come from the grab.
	player->getMainBody()->SetLinearVelocity(b2Vec2(3.0f, -2.0f));

	moon->startFlying();
	player->setState(Level7GrabbedState::create(player, moon));
	// With group 0 Box2D's default rule falls back to the bits, and zero bits match nothing.
	EXPECT_EQ(fixture->GetFilterData().categoryBits, 0);
	EXPECT_EQ(fixture->GetFilterData().maskBits, 0);
	EXPECT_EQ(fixture->GetFilterData().groupIndex, 0);

	for (int i = 0; i < 30; ++i)
	{
		level.steps(1);
		// Read anew after each step, since the arm may have moved.
		const b2Vec2 arm = moon->getArmRightBody()->GetPosition();
		const b2Vec2 at = player->getMainBody()->GetPosition();
		ASSERT_NEAR(at.x, arm.x, 1e-4f) << "step " << i;
		ASSERT_NEAR(at.y, arm.y, 1e-4f) << "step " << i;
		ASSERT_EQ(player->getMainBody()->GetLinearVelocity().LengthSquared(), 0.0f) << "step " << i;
		const BodyUserData* data = BodyUserData::of(player->getMainBody());
		ASSERT_NE(data, nullptr);
		ASSERT_NEAR(data->previousX, at.x, 1e-4f);
	}

	// Replacing the state ends the grab; no step follows, so the filter must be back as soon as
	// setState returns.
	player->setState(new CustomStateController());
	EXPECT_EQ(fixture->GetFilterData().categoryBits, own.categoryBits);
	EXPECT_EQ(fixture->GetFilterData().maskBits, own.maskBits);
	EXPECT_EQ(fixture->GetFilterData().groupIndex, own.groupIndex);
}

TEST(Level7GrabbedStateTest, NothingToHoldGivesNoState)
{
	EXPECT_EQ(Level7GrabbedState::create(nullptr, nullptr), nullptr);
}
