/*
 * Drops the player onto a larva with solid parts and checks that it falls through to the floor;
 * with sensor parts the test would pass whatever the larva did.
 */
#include "LarvaTestScene.h"

#include <box2d/b2_body.h>

using namespace bosstest;

// The larva never pushes the player: the player drops through its head onto the floor below.
TEST(LarvaContactsTest, ThePlayerPassesThroughTheLarvasBody)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addLarva(scene, std::string(), true);
	addFloor(scene, true, 1, b2Vec2(0.0f, -8.0f));
	addPlayer(scene, b2Vec2(20.0f, 20.0f));
	Level level(scene);
	auto* larva = level.find<BossLarva>("Larva");
	b2Body* player = level.body("Player");
	ASSERT_NE(larva, nullptr);
	ASSERT_NE(player, nullptr);
	larva->setStateById(1);
	// One step turns the facing chain on and puts the head at its bone, so its position can be
	// read.
	level.steps(1);
	b2Body* head = larva->getPart(1, BossLarva::Head);
	ASSERT_TRUE(head->IsEnabled());
	const b2Vec2 top = head->GetPosition();
	player->SetTransform(top + b2Vec2(0.0f, 1.5f), 0.0f);
	// Moving a body does not wake it in Box2D, and a sleeping one would hang in the air.
	player->SetAwake(true);
	bool passed = false;
	for (int step = 0; step < 120; ++step)
	{
		level.steps(1);
		passed = passed || player->GetPosition().y < top.y - 1.0f;
	}
	EXPECT_TRUE(passed) << "the head did not stop the player";
	EXPECT_NEAR(player->GetPosition().y, -7.0f, 0.2f) << "the floor did";
}
