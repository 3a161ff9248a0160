/*
 * Checks that a bell stroke of the church sends perched crows into flight. The scene is written to
 * a temporary file and read back by the loader, so the church and crows are built from scene data,
 * as in a real level. The logic then binds its reaction to the church's bell hook, and the test
 * calls the hook directly.
 */
#include "../LevelLogicTestSupport.h"

#include "content/WorldLoader.h"
#include "objects/cowardly/Church.h"
#include "objects/cowardly/Crow.h"
#include "support/SceneBuilder.h"

#include <gtest/gtest.h>

using namespace leveltest;

namespace
{
/// A church and three crows, loaded from a scene file like a level's.
WorldContent* churchAndCrows()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const int church = scene.addBody(0, b2Vec2(0.0f, 0.0f), "Church");
	SceneBuilder::setPart(scene.body(church), "Church", 1, "MainBody", "Church_1");
	for (int id = 1; id <= 3; ++id)
	{
		const std::string name = "Crow" + std::to_string(id);
		const int crow = scene.addBody(0, b2Vec2(2.0f * id, 4.0f), name);
		// The part name repeats the id, as in Crow2_2, while the tests look the crow up by its
		// body name, Crow2.
		SceneBuilder::setPart(scene.body(crow), "Crow", id, "MainBody", name + "_" + std::to_string(id));
	}
	const std::string path = ::testing::TempDir() + "church_crows.json";
	EXPECT_TRUE(scene.writeFile(path));
	WorldLoader loader("", path);
	EXPECT_TRUE(loader.load(0));
	return loader.getContent();
}
} // namespace

TEST(LevelLogicChurchCrows, EachBellStrokeSendsThePerchedCrowsOffAndLeavesFlyingOnesAlone)
{
	WorldContent* content = churchAndCrows();
	ASSERT_NE(content, nullptr);
	auto* world = new BaseLevelWorld(content);
	auto* logic = new TestLevelLogic(world);
	auto* church = dynamic_cast<Church*>(content->findObjectByName("Church"));
	auto* perched = dynamic_cast<Crow*>(content->findObjectByName("Crow1"));
	auto* flying = dynamic_cast<Crow*>(content->findObjectByName("Crow2"));
	auto* late = dynamic_cast<Crow*>(content->findObjectByName("Crow3"));
	ASSERT_NE(church, nullptr);
	ASSERT_NE(perched, nullptr);
	ASSERT_NE(flying, nullptr);
	ASSERT_NE(late, nullptr);
	perched->setState(2);
	flying->setState(0);
	late->setState(0);

	logic->setupChurchCrows();
	ASSERT_TRUE(church->onBellStroke);
	// This crow perches only after the binding. It still has to fly off, so the state must be read
	// at the stroke and not when the hook is set.
	late->setState(2);
	church->onBellStroke();
	EXPECT_EQ(perched->getCrowState(), 3) << "off its perch";
	EXPECT_EQ(flying->getCrowState(), 0) << "already in the air";
	EXPECT_EQ(late->getCrowState(), 3) << "every crow of the level is on the list";
	logic->release();
	world->release();
}

TEST(LevelLogicChurchCrows, WithoutAChurchNothingIsBound)
{
	TestLevel level;
	TestLevelLogic* logic = level.makeLogic();
	// There is no hook to look at here; the call just has to return when the search finds no
	// church.
	logic->setupChurchCrows();
	logic->release();
}
