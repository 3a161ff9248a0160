/*
 * Loads the test level, builds its scene, draws one frame into a 320 x 240 GL window and judges
 * the picture from pixels read back. The window must open first, every load step must pass before
 * the result is taken, and the content's resources are loaded before the scene is built from it.
 * An empty scene is drawn and measured the same way, as a black baseline.
 */
#include "content/ResourceContent.h"
#include "support/TestTempFolder.h"
#include "content/ResourceLoadManager.h"
#include "engine/base/Director.h"
#include "engine/math/Mat4.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/GLView.h"
#include "engine/platform/GLViewImpl.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/TextureCache.h"
#include "level/scenes/BaseGameScene.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "world/entities/EntityManager.h"
#include "support/GlTestWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
constexpr int kWidth = 320;
constexpr int kHeight = 240;

engine::GLViewImpl* drawingView()
{
	return openTestWindow("level gl tests", kWidth, kHeight);
}

std::vector<uint8_t> drawFrame(engine::Node* root)
{
	engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
	renderer->clear();
	root->visit(renderer, engine::Mat4::IDENTITY, 0);
	renderer->render();
	std::vector<uint8_t> pixels;
	EXPECT_TRUE(engine::GLView::readPixels(0, 0, kWidth, kHeight, &pixels));
	// A failed read is only a non-fatal EXPECT, so the resize guarantees 320 * 240 * 4 = 307200
	// bytes and later indexing stays in bounds.
	pixels.resize(static_cast<size_t>(kWidth) * kHeight * 4);
	return pixels;
}

// Alpha is ignored and the channel sum must exceed 60: (20, 20, 20) is dark, (21, 20, 20) is lit.
int litPixels(const std::vector<uint8_t>& pixels)
{
	int lit = 0;
	for (size_t i = 0; i + 3 < pixels.size(); i += 4)
		if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 60)
			++lit;
	return lit;
}
} // namespace

TEST(LevelScenePlaygroundGlTest, PlaygroundLevelShowsItsPlanetAndBoxes)
{
	// A home already set is kept; if no temporary folder can be made, the variable stays unset.
	if (!std::getenv("QUILLMOOR_HOME"))
	{
		const std::string home = makeTestTempFolder("quillmoor-levelgl");
		if (!home.empty())
			setenv("QUILLMOOR_HOME", home.c_str(), 1);
	}
	ASSERT_NE(drawingView(), nullptr);
	EntityManager::destroyInstance();

	LevelSceneInfo* playground = LevelsInfo::getInstance()->getTestLevel();
	ASSERT_NE(playground, nullptr);
	std::unique_ptr<ResourceLoadManager> loader(playground->createLoadManager());
	ASSERT_NE(loader, nullptr);
	for (int step = 0; step < loader->stepCount(); ++step)
		ASSERT_TRUE(loader->load(step)) << "the playground scene file must load";
	ResourceContent* content = loader->getResult();
	ASSERT_NE(content, nullptr);
	content->loadResources();

	engine::Scene* built = playground->getSceneFactory()->build(content, playground->getLevelInfo());
	auto* scene = dynamic_cast<BaseGameScene*>(built);
	ASSERT_NE(scene, nullptr);
	// Held until the release below; the checks between are EXPECTs, so a failure cannot return
	// early and skip it.
	scene->retain();

	// Nothing but the clear colour before the level; the planet and its boxes after.
	engine::Director::getInstance()->getRenderer()->setClearColor(engine::Color4F(0.0f, 0.0f, 0.0f, 1.0f));
	std::vector<uint8_t> empty = drawFrame(engine::Scene::create());
	EXPECT_EQ(litPixels(empty), 0);
	std::vector<uint8_t> pixels = drawFrame(scene);
	// More than 7680 of the 76800 pixels must be lit.
	EXPECT_GT(litPixels(pixels), kWidth * kHeight / 10);
	// The camera frames the level: the planet (at the origin) fills the window's middle.
	const uint8_t* middle = &pixels[(static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4];
	// Row 120, column 160 is pixel 38560, so its red byte is at 154240.
	EXPECT_GT(middle[0] + middle[1] + middle[2], 60);

	EXPECT_EQ(scene->getWorld()->getLocalZOrder(), BaseGameScene::kWorldZOrder);
	scene->release();
	EntityManager::destroyInstance();
}
