/*
 * Builds whole levels through the table's scene factories and through a scene builder used
 * directly, and checks how scene, world and logic are linked. Each level gets its content from a
 * test scene or an empty WorldContent, and a frame stepper runs it where motion or teardown
 * matters. With the preview driver as the builder's third type, the world has no level logic and
 * the driver is one of its children. The fixture clears the entity registry around each test,
 * after the running level has been replaced.
 */
#include "../LevelWorldTestSupport.h"

#include "content/WorldContent.h"
#include "engine/nodes/DrawNode.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/logic/PlanetLevelLogic.h"
#include "level/logic/PlatformerLevelLogic.h"
#include "level/scenes/BaseGameScene.h"
#include "level/scenes/LevelGameScene.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelPreviewDriver.h"
#include "level/scenes/LevelSceneBuilder.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "level/worlds/BasePlanetWorld.h"
#include "level/world/LayerNames.h"
#include "support/FrameStepper.h"
#include "world/display/SpriteBodyImage.h"
#include "world/entities/EntityManager.h"
#include "world/objects/DefaultWorldObject.h"
#include "world/physics/FixedTimeInterpolationTest.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>
#include <gtest/gtest.h>

using namespace leveltest;

namespace levelscenebuildertest
{
class LevelSceneBuilderTest : public ::testing::Test
{
protected:
	void SetUp() override { EntityManager::destroyInstance(); }
	void TearDown() override
	{
		_frames.runScene(); // the level goes before the entity registry does
		EntityManager::destroyInstance();
	}

	static BaseGameScene* buildRow(LevelSceneInfo* row, WorldContent* content)
	{
		engine::Scene* scene = row->getSceneFactory()->build(content, row->getLevelInfo());
		// Null when the factory gave a plain scene, as it does for content that is no level, so
		// callers check the result before using it.
		return dynamic_cast<BaseGameScene*>(scene);
	}

	static LevelPreviewDriver* driverOf(BaseLevelWorld* world)
	{
		// The driver is not registered as the world's logic, so it has to be found by type among
		// the children.
		for (engine::Node* child : world->getChildren())
			if (auto* driver = dynamic_cast<LevelPreviewDriver*>(child))
				return driver;
		return nullptr;
	}

	static DefaultWorldObject* crateOf(WorldContent* content)
	{
		for (WorldObject* object : content->getObjects())
			if (auto* withPicture = dynamic_cast<DefaultWorldObject*>(object))
				if (!withPicture->getSprites().empty())
					return withPicture;
		return nullptr;
	}

	FrameStepper _frames;
};

TEST_F(LevelSceneBuilderTest, FirstLevelBuildsSceneWorldAndLogicLinked)
{
	LevelSceneInfo* first = LevelsInfo::getInstance()->getFirstLevel();
	ASSERT_NE(first, nullptr);
	WorldContent* content = loadContent(crateScene());
	BaseGameScene* scene = buildRow(first, content);
	ASSERT_NE(scene, nullptr);

	BaseLevelWorld* world = scene->getWorld();
	ASSERT_NE(world, nullptr);
	// The world can be reached both by its getter and by its tag, and it is the scene's sole
	// child.
	EXPECT_EQ(scene->getChildByTag(BaseGameScene::kWorldTag), world);
	EXPECT_EQ(world->getParent(), scene);
	EXPECT_EQ(world->getLocalZOrder(), 2);
	EXPECT_EQ(world->getTag(), 1);
	EXPECT_EQ(scene->getChildrenCount(), 1);
	EXPECT_EQ(scene->getDebugViewKey(), 0);
	EXPECT_EQ(world->getWorldContent(), content);
	EXPECT_EQ(world->getName(), "BasePlanetWorld");

	BaseLevelLogic* logic = world->getLevelLogic();
	ASSERT_NE(logic, nullptr);
	EXPECT_NE(dynamic_cast<PlanetLevelLogic*>(logic), nullptr);
	EXPECT_EQ(logic->getParent(), world);
	// The logic carries the very record the factory was given, not a copy of it.
	EXPECT_EQ(logic->getLevelInfo(), first->getLevelInfo());
	EXPECT_EQ(logic->getWorld(), world);
}

// A level without a script of its own runs on the preview driver.
TEST_F(LevelSceneBuilderTest, PreviewDriverStepsPhysicsAndPicturesFollowBodies)
{
	WorldContent* content = loadContent(crateScene());
	// Used directly, not through a table row, so that the driver takes the place of a level logic.
	LevelSceneBuilder<LevelGameScene, BasePlanetWorld, LevelPreviewDriver> preview;
	LevelInfo* info = LevelsInfo::getInstance()->getTestLevel()->getLevelInfo();
	auto* scene = dynamic_cast<BaseGameScene*>(preview.build(content, info));
	ASSERT_NE(scene, nullptr);
	DefaultWorldObject* crate = crateOf(content);
	ASSERT_NE(crate, nullptr);
	b2Body* body = crate->getMainBody();
	ASSERT_NE(body, nullptr);
	engine::Node* picture = crate->getSprites().front().first;
	LevelPreviewDriver* driver = driverOf(scene->getWorld());
	ASSERT_NE(driver, nullptr);
	EXPECT_EQ(driver->getLevelInfo(), info);
	EXPECT_EQ(scene->getWorld()->getLevelLogic(), nullptr);

	_frames.runScene(scene);
	// Read after the scene starts and before any explicit step, so the fall is measured from here.
	const float startY = body->GetPosition().y;
	_frames.stepSeconds(0.5f);
	EXPECT_LT(body->GetPosition().y, startY - 0.5f); // falling under gravity

	const BodyUserData* data = BodyUserData::of(body);
	ASSERT_NE(data, nullptr);
	// Pictures follow the rendered position kept with the body, at 20 units per metre: a renderedY
	// of 1.0 puts the picture at 20. The body's own position is not used for comparison, because
	// the drawn one can lie between two physics steps.
	EXPECT_NEAR(picture->getPositionX(), data->renderedX * 20.0f, 1e-3f);
	EXPECT_NEAR(picture->getPositionY(), data->renderedY * 20.0f, 1e-3f);
	// The body's stand-in shape goes with it too.
	engine::DrawNode* shape = driver->getBodyShape(body);
	ASSERT_NE(shape, nullptr);
	EXPECT_EQ(shape->getParent(), scene->getWorld()->getMainLayer());
	EXPECT_NEAR(shape->getPositionY(), data->renderedY * 20.0f, 1e-3f);

	// It lands on the floor (top at 0.5 m) and stays there.
	_frames.stepSeconds(3.0f);
	// The floor's top is at 0.5 m and the body's position settles at 1.0 m, half a metre above it.
	// The tolerance leaves room for the small overlap or gap of a resting contact.
	EXPECT_NEAR(body->GetPosition().y, 1.0f, 0.05f);
}

TEST_F(LevelSceneBuilderTest, RestartBuildsAFreshTriple)
{
	LevelSceneInfo* first = LevelsInfo::getInstance()->getFirstLevel();
	BaseGameScene* one = buildRow(first, loadContent(crateScene()));
	ASSERT_NE(one, nullptr);
	// The extra reference keeps the first scene alive while the second is built and compared, so
	// equal addresses could not come from reused memory. It is given back at the end.
	one->retain();
	BaseGameScene* two = buildRow(first, loadContent(crateScene()));
	ASSERT_NE(two, nullptr);
	EXPECT_NE(one, two);
	EXPECT_NE(one->getWorld(), two->getWorld());
	EXPECT_NE(one->getWorld()->getWorldContent(), two->getWorld()->getWorldContent());
	EXPECT_NE(one->getWorld()->getLevelLogic(), two->getWorld()->getLevelLogic());
	one->release();
}

TEST_F(LevelSceneBuilderTest, EveryRowAndThePlaygroundBuildALevel)
{
	LevelsInfo* levels = LevelsInfo::getInstance();
	// A copy again, so adding the playground does not put it in the table, which the loop at the
	// end confirms.
	std::vector<LevelSceneInfo*> rows = levels->getLevels();
	ASSERT_NE(levels->getTestLevel(), nullptr);
	rows.push_back(levels->getTestLevel());
	for (LevelSceneInfo* row : rows)
	{
		const std::string name = row->getLevelInfo()->getName();
		// Content without objects is enough: a row's scene, world and logic must build even when
		// there is nothing in the level to find.
		BaseGameScene* scene = buildRow(row, new WorldContent());
		ASSERT_NE(scene, nullptr) << name;
		// The two hospital rows are expected to be platformer levels, and the remaining rows and
		// the playground planet levels. A new flat level would have to be added to this condition.
		const bool flat = name == "Hospital 1" || name == "Hospital 2";
		EXPECT_EQ(scene->getWorld()->getName(), flat ? "BasePlatformerWorld" : "BasePlanetWorld") << name;
		// The playground runs a script of its own, a planet level's.
		BaseLevelLogic* logic = scene->getWorld()->getLevelLogic();
		ASSERT_NE(logic, nullptr) << name;
		EXPECT_EQ(logic->getLevelInfo(), row->getLevelInfo()) << name;
		if (flat)
		{
			EXPECT_NE(dynamic_cast<PlatformerLevelLogic*>(logic), nullptr) << name;
		}
		else
		{
			EXPECT_NE(dynamic_cast<PlanetLevelLogic*>(logic), nullptr) << name;
		}
	}
	// The playground stays out of the table and its saves.
	for (LevelSceneInfo* row : levels->getLevels())
		EXPECT_NE(row, levels->getTestLevel());
	EXPECT_EQ(levels->getTestLevel()->getLevelInfo()->getWorldPath(), "level_data/lvlTest.json");
}

TEST_F(LevelSceneBuilderTest, ContentThatIsNoLevelGivesAnEmptySceneAndIsFreed)
{
	struct Watched final : ResourceContent
	{
		explicit Watched(bool* deleted) : deleted(deleted) {}
		~Watched() override { *deleted = true; }
		bool* deleted;
	};
	LevelSceneBuilder<LevelGameScene, BasePlanetWorld, LevelPreviewDriver> builder;
	bool deleted = false;
	// The record is null as well, so refusing the content must not depend on it.
	engine::Scene* scene = builder.build(new Watched(&deleted), nullptr);
	ASSERT_NE(scene, nullptr);
	// The result is a plain scene without a level world, which a caller can still show.
	EXPECT_EQ(dynamic_cast<BaseGameScene*>(scene), nullptr);
	EXPECT_TRUE(deleted);
	// Null content also yields a scene, not a null pointer.
	EXPECT_NE(builder.build(nullptr, nullptr), nullptr);
}

TEST_F(LevelSceneBuilderTest, LeavingTheLevelStopsTheDriverBeforeTheContentGoes)
{
	BaseGameScene* scene = buildRow(LevelsInfo::getInstance()->getFirstLevel(), loadContent(crateScene()));
	ASSERT_NE(scene, nullptr);
	_frames.runScene(scene);
	// Some frames have to run first, so that the level is truly stepping when it is replaced.
	_frames.step(10);
	// Replacing the scene deletes world, content and driver; a driver outliving the physics
	// world would reach into freed memory here (the sanitiser build sees it).
	_frames.runScene();
	// Anything of the old level still scheduled would be called during these two frames.
	_frames.step(2);
	// There is no value to compare; getting here without a crash is the result.
	SUCCEED();
}
} // namespace levelscenebuildertest
