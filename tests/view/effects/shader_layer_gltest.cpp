/*
 * Draws a content layer through the common shader effect in a GL window and checks the pixels read
 * back. drawContent() builds the layer, sets the effect values, renders and returns a Frame, so
 * the drawing tests differ only in the arguments they pass. It relies on the window, the shaders
 * and the autorelease pool that the fixture sets up first. The last test draws nothing and looks
 * at which programs reach the program cache.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/GLView.h"
#include "engine/platform/GLViewImpl.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "level/world/effects/ContentLayer.h"
#include "level/world/shaders/ShaderContent.h"
#include "support/GlTestWindow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using Parameter = CommonShaderEffectHelper::Parameter;

namespace shaderlayergltest
{
constexpr int kWidth = 160;
constexpr int kHeight = 120;

engine::GLViewImpl* drawingView()
{
	return openTestWindow("shader layer", kWidth, kHeight);
}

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
	texture->autorelease();
	return texture;
}

/// A content layer filled with one colour, drawn through the common effect with the values given.
struct Frame
{
	std::vector<uint8_t> pixels;
	// Red, green and blue of one pixel, without alpha. Rows count upwards from the bottom as node
	// positions do, so a sprite placed at (16, 104) is sampled at the same coordinates.
	std::vector<int> at(int x, int y) const
	{
		const uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
		return {p[0], p[1], p[2]};
	}
};

// With renderNow set, a forced pass runs before the normal draw, and picture, if given, receives
// that pass's texture. The returned Frame holds the normal draw alone.
Frame drawContent(bool effects, float grey, float vignette, bool renderNow = false, std::vector<uint8_t>* picture = nullptr)
{
	ContentLayer* layer = ContentLayer::create();
	layer->retain();
	engine::Sprite* fill = engine::Sprite::createWithTexture(solidTexture(200, 40, 20));
	// 16 px times 20 is 320 px, enough to cover the 160 by 120 window from its centre.
	fill->setScale(20.0f);
	fill->setPosition(engine::Vec2(kWidth * 0.5f, kHeight * 0.5f));
	layer->addChild(fill);
	// A white mark in the top-left corner shows which way up the picture comes out.
	engine::Sprite* mark = engine::Sprite::createWithTexture(solidTexture(255, 255, 255));
	mark->setPosition(engine::Vec2(16.0f, kHeight - 16.0f));
	layer->addChild(mark);
	auto* helper = new CommonShaderEffectHelper();
	helper->init();
	layer->addEffectHelper(helper);
	helper->setValue(Parameter::Noise, 0.0f);
	helper->setValue(Parameter::Blur, 0.0f);
	helper->setValue(Parameter::Grayscale, grey);
	helper->setValue(Parameter::Vignette, vignette);
	layer->update(1.0f / 60.0f);
	layer->setEffectsEnabled(effects);

	engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
	renderer->clear();
	if (renderNow)
	{
		layer->renderNow();
		renderer->render();
		// The forced pass must leave the effects switch as it was set above.
		EXPECT_EQ(layer->isEffectsEnabled(), effects);
		if (picture)
			layer->getLastRenderTexture()->readPixels(picture);
		// Wipes the window so that nothing from the forced pass can show up in the frame read
		// below.
		renderer->clear();
	}
	layer->visit(renderer, engine::Mat4::IDENTITY, 1);
	// visit() only queues draw commands; they run here, so the pixels have to be read afterwards.
	renderer->render();
	Frame frame;
	engine::GLView::readPixels(0, 0, kWidth, kHeight, &frame.pixels);
	layer->release();
	return frame;
}

struct ShaderLayerGL : ::testing::Test
{
	void SetUp() override
	{
		ASSERT_NE(drawingView(), nullptr) << "no GL window (run under xvfb-run)";
		ShaderContent::getInstance()->preloadShaders();
		engine::Director::getInstance()->getScheduler()->runFunctionsToBePerformedInCocosThread();
		// Textures and sprites autoreleased during a test land in this pool and are let go in
		// TearDown().
		engine::PoolManager::getInstance()->push();
	}
	void TearDown() override { engine::PoolManager::getInstance()->pop(); }
};

TEST_F(ShaderLayerGL, GreyScaleTurnsTheContentGrey)
{
	const Frame colour = drawContent(true, 0.0f, 0.0f);
	const std::vector<int> c = colour.at(kWidth / 2, kHeight / 2);
	EXPECT_NEAR(c[0], 200, 6);
	EXPECT_NEAR(c[1], 40, 6);
	EXPECT_NEAR(c[2], 20, 6);

	const std::vector<int> top = colour.at(16, kHeight - 16);
	// Green tells the mark from the fill: 255 against 40, where red would be 255 against 200.
	EXPECT_GT(top[1], 200) << "the picture is the right way up";

	const Frame grey = drawContent(true, 1.0f, 0.0f);
	const std::vector<int> g = grey.at(kWidth / 2, kHeight / 2);
	// 0.299 r + 0.587 g + 0.114 b of (200, 40, 20).
	EXPECT_NEAR(g[0], 86, 6);
	// Compared with red instead of a fixed number, which holds the channels closer together than
	// the brightness tolerance would.
	EXPECT_NEAR(g[1], g[0], 2);
	EXPECT_NEAR(g[2], g[0], 2);
}

TEST_F(ShaderLayerGL, VignetteDarkensTheCornersAgainstTheCentre)
{
	const Frame frame = drawContent(true, 0.0f, 0.1f);
	const std::vector<int> centre = frame.at(kWidth / 2, kHeight / 2);
	// The white mark covers x 8 to 24 and y 96 to 112, so the top-left sample at (1, 118) still
	// lies on the fill.
	for (const auto& corner : {frame.at(1, 1), frame.at(kWidth - 2, 1), frame.at(1, kHeight - 2),
	                           frame.at(kWidth - 2, kHeight - 2)})
	{
		EXPECT_LT(corner[0], centre[0] - 40) << "corner " << corner[0] << " centre " << centre[0];
		EXPECT_GT(corner[0], 0) << "darkened, not black";
	}
}

TEST_F(ShaderLayerGL, EffectsOffDrawTheContentDirectlyAndRenderNowStillMakesThePicture)
{
	std::vector<uint8_t> picture;
	// Full grey and a vignette are set although the effects are off, so either one leaking through
	// would change the colours.
	const Frame plain = drawContent(false, 1.0f, 0.1f, true, &picture);
	ASSERT_EQ(picture.size(), static_cast<size_t>(kWidth * kHeight * 4));
	const uint8_t* middle = &picture[(static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4];
	// Red would be near 86 if the grey scale had been applied to this picture.
	EXPECT_NEAR(middle[0], 200, 3) << "the forced pass drew the content into the chain's picture";
	const std::vector<int> centre = plain.at(kWidth / 2, kHeight / 2);
	const std::vector<int> corner = plain.at(1, 1);
	EXPECT_NEAR(centre[0], 200, 3) << "no grey without the effects";
	EXPECT_EQ(corner, centre) << "and no vignette";
}

TEST_F(ShaderLayerGL, AShaderThatDoesNotBuildStaysOutOfTheCache)
{
	ShaderContent* shaders = ShaderContent::getInstance();
	shaders->loadProgram("MissingForTest", "", "Shaders/no_such_shader_for_test.fsh");
	EXPECT_EQ(engine::GLProgramCache::getInstance()->getGLProgram("MissingForTest"), nullptr);

	// Compiles, but its varying does not match the standard vertex shader's: it does not link.
	const std::string path = ::testing::TempDir() + "mismatch_for_test.fsh";
	// The temporary stream closes at the end of this statement, so the file is complete before
	// loadProgram() reads it.
	std::ofstream(path) << "varying vec3 v_texCoord;\nvoid main() { gl_FragColor = vec4(v_texCoord, 1.0); }\n";
	shaders->loadProgram("MismatchForTest", "", path);
	EXPECT_EQ(engine::GLProgramCache::getInstance()->getGLProgram("MismatchForTest"), nullptr);
}
} // namespace shaderlayergltest
