#include "content/WorldContent.h"
#include "content/WorldLoader.h"
#include "level/scenes/AbstractSceneFactory.h"
#include "level/scenes/BaseGameScene.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "objects/setpieces/Painter.h"
#include "player/Player.h"
#include "support/FrameStepper.h"
#include "ui/credits/AuthorsView.h"
#include "ui/credits/LevelAuthorsLogic.h"
#include "ui/menu/MenuTestSupport.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/display/SpriteBodyImage.h"
#include "world/objects/DefaultWorldObject.h"

#include <gtest/gtest.h>

namespace
{
class LevelAuthorsLogicTest : public testing::Test, public MenuClockFixture
{
protected:
	FrameStepper stepper;
};

TEST_F(LevelAuthorsLogicTest, TheCreditsRowBuildsItsPlanetAndStartsThePagesAfterThreeSeconds)
{
	LevelSceneInfo* row = LevelsInfo::getInstance()->getCreditsLevel();
	ASSERT_NE(row, nullptr);
	WorldLoader loader("levelAuthors.xml", "level_data/lvlAuthors.json");
	ASSERT_TRUE(loader.load(0));
	auto* content = dynamic_cast<WorldContent*>(loader.getContent());
	ASSERT_NE(content, nullptr);
	EXPECT_NE(content->findObjectByName("Telecope13"), nullptr);
	EXPECT_NE(content->findObjectByName("SkyBody"), nullptr);
	content->loadResources();
	auto* scene = dynamic_cast<BaseGameScene*>(row->getSceneFactory()->build(content, row->getLevelInfo()));
	ASSERT_NE(scene, nullptr);
	ASSERT_NE(scene->getWorld(), nullptr);
	auto* logic = dynamic_cast<LevelAuthorsLogic*>(scene->getWorld()->getLevelLogic());
	ASSERT_NE(logic, nullptr);
	stepper.runScene(scene);
	AuthorsView* view = logic->getAuthorsView();
	ASSERT_NE(view, nullptr);
	ASSERT_FALSE(view->getPages().empty());

	stepper.stepSeconds(2.8f);
	EXPECT_EQ(view->getPageState(), 3) << "not yet started";
	stepper.stepSeconds(0.4f);
	EXPECT_EQ(view->getPageState(), 1);
	// The credits level cannot be skipped.
	advance(1.0);
	key(GK_ESCAPE);
	EXPECT_EQ(view->getPageState(), 1);
	// The level lets go of the keys, so later tests of this program never reach it.
	logic->stopLevel();
	LevelsInfo::destroyInstance();
}

TEST_F(LevelAuthorsLogicTest, TheHeroStaysHiddenAndTheLevelHasItsVideoScene)
{
	LevelSceneInfo* row = LevelsInfo::getInstance()->getCreditsLevel();
	ASSERT_NE(row, nullptr);
	WorldLoader loader("levelAuthors.xml", "level_data/lvlAuthors.json");
	ASSERT_TRUE(loader.load(0));
	auto* content = dynamic_cast<WorldContent*>(loader.getContent());
	ASSERT_NE(content, nullptr);
	content->loadResources();
	auto* scene = dynamic_cast<BaseGameScene*>(row->getSceneFactory()->build(content, row->getLevelInfo()));
	ASSERT_NE(scene, nullptr);
	auto* logic = dynamic_cast<LevelAuthorsLogic*>(scene->getWorld()->getLevelLogic());
	ASSERT_NE(logic, nullptr);
	stepper.runScene(scene);
	EXPECT_NE(logic->getVideoScene(), nullptr);
	Player* player = logic->getPlayer();
	ASSERT_NE(player, nullptr);
	ASSERT_NE(player->getSkeleton(), nullptr);
	EXPECT_FALSE(player->getSkeleton()->isVisible());
	stepper.stepSeconds(5.0f);
	EXPECT_FALSE(player->getSkeleton()->isVisible()) << "still hidden once the pages run";
	logic->stopLevel();
	LevelsInfo::destroyInstance();
}

TEST_F(LevelAuthorsLogicTest, ThePainterStartsWhiteAndTintsTheSkyWithItsColours)
{
	LevelSceneInfo* row = LevelsInfo::getInstance()->getCreditsLevel();
	ASSERT_NE(row, nullptr);
	WorldLoader loader("levelAuthors.xml", "level_data/lvlAuthors.json");
	ASSERT_TRUE(loader.load(0));
	auto* content = dynamic_cast<WorldContent*>(loader.getContent());
	ASSERT_NE(content, nullptr);
	content->loadResources();
	auto* scene = dynamic_cast<BaseGameScene*>(row->getSceneFactory()->build(content, row->getLevelInfo()));
	ASSERT_NE(scene, nullptr);
	auto* logic = dynamic_cast<LevelAuthorsLogic*>(scene->getWorld()->getLevelLogic());
	ASSERT_NE(logic, nullptr);
	stepper.runScene(scene);

	Painter* painter = logic->getPainter();
	ASSERT_NE(painter, nullptr);
	EXPECT_NE(painter->getSkeleton(), nullptr);
	EXPECT_EQ(painter->getPainterState(), 6);
	auto* skyBody = dynamic_cast<DefaultWorldObject*>(content->findObjectByName("SkyBody"));
	SpriteBodyImage* sky = skyBody ? skyBody->findSprite("Sky1") : nullptr;
	ASSERT_NE(sky, nullptr);
	ASSERT_TRUE(painter->onColor);
	painter->onColor(255, 174, 176);
	stepper.stepSeconds(0.5f);
	EXPECT_EQ(sky->getColor(), engine::Color3B(255, 174, 176));
	logic->stopLevel();
	LevelsInfo::destroyInstance();
}
} // namespace
