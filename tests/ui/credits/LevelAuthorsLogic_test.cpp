/*
 * Runs the credits level headlessly through its real parts: each test loads the level's content,
 * lets the credits row's scene factory build a scene from it and plays that scene on a frame
 * stepper. The pages, the hero and the sky painter are then reached through the level's logic
 * object. Order matters: the resources are loaded before the scene is built, and the view, the
 * hero and the painter are asked for once runScene has put the scene on. At the end the level is
 * stopped and the LevelsInfo singleton dropped, so that the next test starts from a new table.
 */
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

#include <utility>
#include <vector>

namespace
{
class LevelAuthorsLogicTest : public testing::Test, public MenuClockFixture
{
protected:
	// Advances the scene's frames; the menu clock that goes with the keys is moved separately by
	// advance().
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
	// Looked up before loadResources and before the scene is built, so both objects must come from
	// the loaded level data alone.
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

	// The two steps bracket the start of the pages at three seconds: 2.8 s is still short of it,
	// 2.8 + 0.4 = 3.2 s is past it.
	stepper.stepSeconds(2.8f);
	EXPECT_EQ(view->getPageState(), 3) << "not yet started";
	stepper.stepSeconds(0.4f);
	EXPECT_EQ(view->getPageState(), 1);
	// The credits level cannot be skipped.
	advance(1.0);
	// The menu clock has just moved a full second, so a key arriving too soon after another cannot
	// be why the page state stays at 1.
	key(GK_ESCAPE);
	EXPECT_EQ(view->getPageState(), 1);
	// The level lets go of the keys, so later tests of this program never reach it.
	logic->stopLevel();
	// The singleton would carry its rows over into the next test; row must not be used after this.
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
	// Five seconds is two past the start of the pages, so the second check falls after they have
	// begun.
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
	// 6 is the painter's state while the sky is white; the full run below ends in the same state.
	EXPECT_EQ(painter->getPainterState(), 6);
	// A missing or differently typed SkyBody gives a null sky, so the test fails at the assertion
	// instead of crashing on the lookup.
	auto* skyBody = dynamic_cast<DefaultWorldObject*>(content->findObjectByName("SkyBody"));
	SpriteBodyImage* sky = skyBody ? skyBody->findSprite("Sky1") : nullptr;
	ASSERT_NE(sky, nullptr);
	ASSERT_TRUE(painter->onColor);
	// The callback is called by hand instead of waiting for the painter's own step, which tests
	// just the path from the colour to the Sky1 sprite. The sprite is read after half a second of
	// frames.
	painter->onColor(255, 174, 176);
	stepper.stepSeconds(0.5f);
	EXPECT_EQ(sky->getColor(), engine::Color3B(255, 174, 176));
	logic->stopLevel();
	LevelsInfo::destroyInstance();
}
// The pages last as long as the painter works: each of its four steps recolours the sky (red,
// green, blue and white again) while a page still shows, and every page has shown before the
// credits end.
TEST_F(LevelAuthorsLogicTest, EveryPageAndEveryPainterStepRunBeforeTheCreditsEnd)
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
	AuthorsView* view = logic->getAuthorsView();
	Painter* painter = logic->getPainter();
	ASSERT_TRUE(view && painter);
	ASSERT_TRUE(painter->onColor);

	// Sets the resolution of all times below. 0.25 is exact in binary, so adding it up to 400
	// gathers no rounding error.
	constexpr float kChunk = 0.25f;
	float now = 0.0f;
	// Negative means still running. The callbacks read now before the loop adds the chunk, so each
	// time noted is the start of the chunk in which the event fell.
	float endedAt = -1.0f;
	std::vector<int> shownPages;
	std::vector<std::pair<float, engine::Color3B>> colours;
	// Copied before the member is replaced: the recorder below passes each colour on to it, so the
	// sky is still painted.
	const auto paint = painter->onColor;
	painter->onColor = [&](int red, int green, int blue) {
		colours.emplace_back(now, engine::Color3B(static_cast<GLubyte>(red), static_cast<GLubyte>(green),
		                                          static_cast<GLubyte>(blue)));
		paint(red, green, blue);
	};
	// The end is only noted: the way back to the menu is the level's own test.
	view->onFinished = [&]() { endedAt = now; };
	// The limit of 400 s, or 1600 chunks, turns credits that never end into a failed assertion
	// instead of an endless loop.
	while (endedAt < 0.0f && now < 400.0f)
	{
		stepper.stepSeconds(kChunk);
		now += kChunk;
		// A page stays up for many chunks but is noted only when it differs from the last one:
		// samples 0, 0, 1, 1, 2 give 0, 1, 2. A page coming back later would be noted again and
		// break the comparison.
		if (view->getPageState() == 1 && (shownPages.empty() || shownPages.back() != view->getCurrentPage()))
			shownPages.push_back(view->getCurrentPage());
	}
	ASSERT_GT(endedAt, 0.0f) << "the credits never ended";
	std::vector<int> everyPage(view->getPages().size());
	for (size_t i = 0; i < everyPage.size(); ++i)
		everyPage[i] = static_cast<int>(i);
	EXPECT_EQ(shownPages, everyPage) << "the pages ran out of order or were cut short";
	const engine::Color3B expected[] = {engine::Color3B(255, 174, 176), engine::Color3B(218, 255, 211),
	                                    engine::Color3B(205, 209, 255), engine::Color3B(255, 255, 255)};
	// An assertion, because the loop below indexes expected by the same i and a fifth colour would
	// read past its end.
	ASSERT_EQ(colours.size(), 4u) << "the credits ended at " << endedAt << " s, before the painter's steps";
	for (size_t i = 0; i < colours.size(); ++i)
	{
		SCOPED_TRACE(i);
		EXPECT_EQ(colours[i].second, expected[i]);
		// Strictly less: a colour that falls in the same quarter second as the end has an equal
		// time and fails.
		EXPECT_LT(colours[i].first, endedAt);
	}
	EXPECT_EQ(painter->getPainterState(), 6) << "the painter had not come back to white";
	logic->stopLevel();
	LevelsInfo::destroyInstance();
}
} // namespace
