#include "content/WorldContent.h"
#include "content/WorldLoader.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/WorldObject.h"
#include "world/entities/EntityManager.h"
#include "world/physics/FixedTimeInterpolationTest.h"
#include "content/format/PhysicsWorld.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

// The developers' playground level: its boxes must land on the planet under the game's own
// collision filter and radial gravity, not fall through it.
TEST(TestLevelContent, BoxesComeToRestOnThePlanet)
{
	WorldLoader loader("", "level_data/lvlTest.json");
	ASSERT_TRUE(loader.load(0));
	std::unique_ptr<WorldContent> content(loader.getContent());
	ASSERT_NE(content, nullptr);
	PhysicsWorld* world = content->getPhysicsWorld();
	ASSERT_NE(world, nullptr);

	EntityManager entities;
	FixedTimeInterpolationTest driver(&entities, world, 60);
	ASSERT_TRUE(driver.init());
	for (int frame = 0; frame < 180; ++frame)
		driver.update(1.0f / 60.0f, 0);

	float planetRadius = 0.0f;
	b2Vec2 centre(0.0f, 0.0f);
	for (b2Body* body = world->GetBodyList(); body; body = body->GetNext())
		if (body->GetType() == b2_staticBody && body->GetFixtureList()
			&& body->GetFixtureList()->GetShape()->GetType() == b2Shape::e_circle)
		{
			planetRadius = body->GetFixtureList()->GetShape()->m_radius;
			centre = body->GetPosition();
		}
	ASSERT_GT(planetRadius, 0.0f);

	// The player stands among the boxes; it is not one of them.
	WorldObject* player = content->findObjectByName("Player");
	ASSERT_NE(player, nullptr);
	b2Body* playerBody = player->getBodyByTypeName("MainBody");
	ASSERT_NE(playerBody, nullptr);
	EXPECT_NEAR((playerBody->GetPosition() - centre).Length(), planetRadius + 0.8f, 0.1f);

	// The box to push rests on its ground plate, a little higher than the plain boxes.
	auto* pushBox = dynamic_cast<BaseWorldObject*>(content->findObjectByName("pushBox"));
	ASSERT_NE(pushBox, nullptr);
	b2Body* crate = pushBox->getMainBody();
	b2Body* plate = pushBox->getBodyByTypeName("GroundBody");
	ASSERT_NE(crate, nullptr);
	ASSERT_NE(plate, nullptr);
	EXPECT_NEAR((crate->GetPosition() - centre).Length(), planetRadius + 0.6f, 0.1f);
	EXPECT_LT(crate->GetLinearVelocity().Length(), 0.2f);

	// The other boxes have their ground plates too and rest the same way.
	int boxes = 0;
	for (int i = 0; i < 5; ++i)
	{
		auto* box = dynamic_cast<BaseWorldObject*>(content->findObjectByName("box" + std::to_string(i)));
		ASSERT_NE(box, nullptr) << "box " << i;
		b2Body* body = box->getMainBody();
		ASSERT_NE(body, nullptr);
		ASSERT_NE(box->getBodyByTypeName("GroundBody"), nullptr) << "box " << i;
		const auto* shape = dynamic_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
		ASSERT_NE(shape, nullptr);
		float half = 0.0f;
		for (int v = 0; v < shape->m_count; ++v)
			half = std::max(half, std::fabs(shape->m_vertices[v].y));
		const float distance = (body->GetPosition() - centre).Length();
		EXPECT_NEAR(distance, planetRadius + half + 0.05f, 0.1f) << "box " << i;
		EXPECT_LT(body->GetLinearVelocity().Length(), 0.2f) << "box " << i;
		++boxes;
	}
	EXPECT_EQ(boxes, 5);
}
