/*
 * Checks the shader programs on a real GL context: those in the shader table must link, and the
 * greyscale one must turn a red square grey. The drawing goes straight through the renderer,
 * without a scene, and one pixel from the middle of the window is read back and judged. The window
 * has to be open before any program is loaded or drawn with.
 */
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/GLView.h"
#include "engine/platform/GLViewImpl.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "level/world/shaders/ShaderContent.h"
#include "support/GlTestWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{
constexpr int kWidth = 160;
constexpr int kHeight = 120;

engine::GLViewImpl* drawingView()
{
	return openTestWindow("shader tests", kWidth, kHeight);
}

// Makes a 16 by 16 texture of one opaque colour, four bytes per pixel and so 1024 bytes in all.
engine::Texture2D* solidTexture(uint8_t r, uint8_t g, uint8_t b)
{
	std::vector<uint8_t> pixels(16 * 16 * 4);
	for (size_t i = 0; i < pixels.size(); i += 4)
	{
		pixels[i] = r;
		pixels[i + 1] = g;
		pixels[i + 2] = b;
		pixels[i + 3] = 255;
	}
	auto* texture = new engine::Texture2D();
	texture->initWithData(pixels.data(), static_cast<ssize_t>(pixels.size()), engine::Texture2D::PixelFormat::RGBA8888,
						  16, 16, engine::Size(16.0f, 16.0f));
	// The caller gets no reference of its own and must hand the texture on, as drawRedThrough does
	// with the sprite, or retain it.
	texture->autorelease();
	return texture;
}

// Draws a red square through the named program (with one float uniform) and reads the middle.
std::vector<int> drawRedThrough(const std::string& program, const char* uniform, float value)
{
	engine::Node* root = engine::Node::create();
	// Matched by the release after the pixels are read, which lets the root and its sprite go.
	root->retain();
	engine::Sprite* sprite = engine::Sprite::createWithTexture(solidTexture(255, 0, 0));
	// 16 pixels times 4 make a square of 64, centred at (80, 60). It covers x from 48 to 112 and y
	// from 28 to 92, so the pixel read in the middle lies well inside.
	sprite->setScale(4.0f);
	sprite->setPosition(engine::Vec2(kWidth * 0.5f, kHeight * 0.5f));
	engine::GLProgramState* state =
		engine::GLProgramState::create(engine::GLProgramCache::getInstance()->getGLProgram(program));
	state->setUniformFloat(uniform, value);
	sprite->setGLProgramState(state);
	root->addChild(sprite);

	engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
	renderer->clear();
	// Visiting only queues the draw commands, and render carries them out, so the pixels may be
	// read only after both.
	root->visit(renderer, engine::Mat4::IDENTITY, 0);
	renderer->render();
	std::vector<uint8_t> pixels;
	engine::GLView::readPixels(0, 0, kWidth, kHeight, &pixels);
	root->release();
	// Row 60, column 80: (60 * 160 + 80) * 4 = 38720 is the offset of that pixel's red byte.
	const uint8_t* p = &pixels[(static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4];
	return {p[0], p[1], p[2]};
}

TEST(StartShadersGL, EveryTableProgramLinksAndGreyScaleDrawsGrey)
{
	ASSERT_NE(drawingView(), nullptr) << "no GL window (run under xvfb-run)";
	ShaderContent* shaders = ShaderContent::getInstance();
	shaders->preloadShaders();
	// Runs the work queued for the main thread now, since no frame loop is running in this test to
	// do it before the programs are looked up.
	engine::Director::getInstance()->getScheduler()->runFunctionsToBePerformedInCocosThread();
	for (const ShaderInfo& row : shaders->getShaders())
	{
		engine::GLProgram* program = engine::GLProgramCache::getInstance()->getGLProgram(row.name);
		ASSERT_NE(program, nullptr) << row.name;
		EXPECT_NE(program->getProgram(), 0u) << row.name;
		EXPECT_TRUE(program->isLinked()) << row.name;
	}

	// With the uniform at 0 the red must come through almost unchanged. This shows that the grey
	// below comes from the uniform and not from the program as such.
	const std::vector<int> colour = drawRedThrough("GrayscaleSmooth", "u_grayscale", 0.0f);
	EXPECT_GT(colour[0], 240);
	EXPECT_LT(colour[1], 10);
	const std::vector<int> grey = drawRedThrough("GrayscaleSmooth", "u_grayscale", 1.0f);
	// Equal values in the three channels make a grey. The tolerance of 3 accepts 73 to 79 and
	// leaves room for rounding.
	EXPECT_NEAR(grey[0], 76, 3);
	EXPECT_NEAR(grey[1], 76, 3);
	EXPECT_NEAR(grey[2], 76, 3);
	ShaderContent::destroyInstance();
}
} // namespace
