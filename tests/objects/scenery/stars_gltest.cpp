/*
 * Draws the masked star sprite into a real window and reads the pixels back, to show that the
 * mask's alpha decides where stars appear. The fixture opens the window and loads the shaders, the
 * scene supplies generated pictures, and the test moves the sprite out of its scene to draw it
 * alone. A second scene without the mask checks that no effect is made.
 */
#include "../ObjectTestSupport.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/GLView.h"
#include "engine/platform/GLViewImpl.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/Renderer.h"
#include "objects/scenery/StarsShaderObject.h"
#include "view/effects/EffectStarsBack.h"
#include "level/world/shaders/ShaderContent.h"
#include "support/GlTestWindow.h"

using namespace objecttest;

namespace starsgltest
{
constexpr int kWidth = 160;
constexpr int kHeight = 120;

engine::GLViewImpl* drawingView()
{
	return openTestWindow("stars", kWidth, kHeight);
}

/// A 32 x 32 picture: white stars everywhere, or a mask opaque on its left half only.
std::string picture(const std::string& name, bool leftHalfOnly)
{
	const std::string path = resourceFolder() + "/" + name + ".png";
	// Filling with 255 gives opaque white. The mask clears just the alpha byte of x 16 to 31, so
	// its colour stays white and the halves differ in alpha alone; the first byte cleared is 16 *
	// 4 + 3 = 67.
	std::vector<unsigned char> pixels(32 * 32 * 4, 255);
	if (leftHalfOnly)
		for (int y = 0; y < 32; ++y)
			for (int x = 16; x < 32; ++x)
				pixels[static_cast<size_t>((y * 32 + x) * 4 + 3)] = 0;
	stbi_write_png(path.c_str(), 32, 32, 4, pixels.data(), 32 * 4);
	return path;
}

SceneBuilder starsScene(bool withMask)
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "StarsShaderObject", 1, "Stars");
	scene.addCircle(body, 0.1f)["isSensor"] = true;
	SceneBuilder::setPart(scene.addImage(body, picture("stars", false), 1.0f, "StarsImage"), "StarsShaderObject", 1,
	                      "Image");
	if (withMask)
	{
		// The mask is told from the star picture by its part name, "Texture2D" against "Image",
		// under the same key and number.
		Json::Value& mask = scene.addImage(body, picture("stars_mask", true), 1.0f, "StarsMask");
		SceneBuilder::setPart(mask, "StarsShaderObject", 1, "Texture2D");
	}
	return scene;
}

struct StarsGL : ::testing::Test
{
	void SetUp() override
	{
		// The window comes first because shader programs can be built only with a current GL
		// context.
		ASSERT_NE(drawingView(), nullptr) << "no GL window (run under xvfb-run)";
		ShaderContent::getInstance()->preloadShaders();
		// Runs the functions queued for the engine thread, as no main loop does it here.
		engine::Director::getInstance()->getScheduler()->runFunctionsToBePerformedInCocosThread();
		// Objects autoreleased during the test go into this pool and are released by the pop in
		// TearDown.
		engine::PoolManager::getInstance()->push();
	}
	void TearDown() override { engine::PoolManager::getInstance()->pop(); }
};

TEST_F(StarsGL, StarsShowOnlyInsideTheMask)
{
	ASSERT_NE(engine::GLProgramCache::getInstance()->getGLProgram("StarsBack"), nullptr) << "the star program builds";
	Level level(starsScene(true));
	auto* stars = level.find<StarsShaderObject>("Stars");
	ASSERT_NE(stars, nullptr);
	EXPECT_EQ(stars->getType(), 227);
	ASSERT_NE(stars->findSprite("StarsImage"), nullptr);
	ASSERT_NE(stars->findTexture("StarsMask"), nullptr);
	ASSERT_NE(stars->getEffect(), nullptr);
	engine::Sprite* sprite = stars->getStarsSprite();
	ASSERT_NE(sprite, nullptr);
	EXPECT_EQ(sprite->getGLProgramState(), stars->getEffect()->getGLProgramState());

	// Drawn alone, filling the window.
	engine::Node* parent = sprite->getParent();
	// The parent may hold the last reference, so the sprite is retained before it is removed; the
	// release at the end matches this.
	sprite->retain();
	sprite->removeFromParentAndCleanup(false);
	sprite->setRotation(0.0f);
	// 160 / 32 = 5 and 120 / 32 = 3.75 stretch the picture over the whole window, with its centre
	// at (80, 60).
	sprite->setScale(kWidth / 32.0f, kHeight / 32.0f);
	sprite->setPosition(engine::Vec2(kWidth * 0.5f, kHeight * 0.5f));
	engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
	renderer->clear();
	// visit queues the draw commands and render carries them out, so the pixels can be read only
	// after both.
	sprite->visit(renderer, engine::Mat4::IDENTITY, 1);
	renderer->render();
	std::vector<uint8_t> pixels;
	engine::GLView::readPixels(0, 0, kWidth, kHeight, &pixels);
	auto red = [&](int x, int y) { return static_cast<int>(pixels[(static_cast<size_t>(y) * kWidth + x) * 4]); };
	for (int y : {10, kHeight / 2, kHeight - 10})
	{
		// Column 40 falls on picture column 8, in the opaque half, and column 120 on 24, in the
		// clear half. The wide gap between the limits leaves room for the star shader's own
		// shading.
		EXPECT_GT(red(kWidth / 4, y), 120) << "inside the mask at y " << y;
		EXPECT_LT(red(3 * kWidth / 4, y), 10) << "outside the mask at y " << y;
	}
	// The sprite goes back into its tree before the Level is torn down.
	if (parent)
		parent->addChild(sprite);
	sprite->release();
}

TEST_F(StarsGL, WithoutItsMaskTheObjectStaysInert)
{
	Level level(starsScene(false));
	auto* stars = level.find<StarsShaderObject>("Stars");
	ASSERT_NE(stars, nullptr);
	EXPECT_EQ(stars->getEffect(), nullptr);
}
} // namespace starsgltest
