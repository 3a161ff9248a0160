#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/math/Mat4.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "level/world/effects/ContentLayer.h"
#include "level/world/shaders/ShaderContent.h"
#include "support/GlTestWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

using Parameter = CommonShaderEffectHelper::Parameter;

namespace commonshaderblurgltest
{
// A level's picture at 720 lines, drawn off screen (the test window is smaller).
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// A level's resting blur (BaseLevelWorld::defaultBlur).
constexpr float kRestBlur = 3.0f;

// A white block on black, small against the strongest blur, so that a repeat of it at one tap's
// offset would stand apart from it.
constexpr int kBlockX = 320;
constexpr int kBlockSize = 20;
// A large white square: its left edge shows how sharp the picture is.
constexpr int kSquareLeft = 760;
constexpr int kSquareSize = 200;

/// The whole scene as one picture of the layer's size: a sprite is left out when it lies beyond the
/// (small) test window, and this one covers it.
engine::Sprite* scene(bool greyField)
{
	std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4, 0);
	auto fill = [&](int x0, int x1, int y0, int y1, uint8_t grey) {
		for (int y = y0; y < y1; ++y)
			for (int x = x0; x < x1; ++x)
			{
				uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
				p[0] = p[1] = p[2] = grey;
			}
	};
	if (greyField)
		fill(0, kWidth, 0, kHeight, 128);
	else
	{
		fill(kBlockX - kBlockSize / 2, kBlockX + kBlockSize / 2, kHeight / 2 - kBlockSize / 2, kHeight / 2 + kBlockSize / 2,
		     255);
		fill(kSquareLeft, kSquareLeft + kSquareSize, kHeight / 2 - kSquareSize / 2, kHeight / 2 + kSquareSize / 2, 255);
	}
	for (size_t i = 3; i < pixels.size(); i += 4)
		pixels[i] = 255;
	auto* texture = new engine::Texture2D();
	texture->initWithData(pixels.data(), static_cast<ssize_t>(pixels.size()), engine::Texture2D::PixelFormat::RGBA8888,
	                      kWidth, kHeight, engine::Size(kWidth, kHeight));
	texture->autorelease();
	engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
	sprite->setPosition(engine::Vec2(kWidth * 0.5f, kHeight * 0.5f));
	return sprite;
}

struct Picture
{
	std::vector<uint8_t> rgba;
	int at(int x, int y) const { return rgba[(static_cast<size_t>(y) * kWidth + x) * 4]; }
	// The mean over the middle rows, where both shapes sit, across x0..x1.
	std::vector<double> rowProfile(int x0, int x1) const
	{
		std::vector<double> profile;
		for (int x = x0; x <= x1; ++x)
		{
			double sum = 0.0;
			for (int y = kHeight / 2 - 30; y <= kHeight / 2 + 30; ++y)
				sum += at(x, y);
			profile.push_back(sum / 61.0);
		}
		return profile;
	}
};

/// The shapes (or a grey field filling the picture) drawn through a level's common effect
/// at the blur and grain given, with no grey scale nor vignette.
Picture drawThroughEffect(float blur, float noise, bool greyField = false)
{
	ContentLayer* layer = ContentLayer::create();
	layer->retain();
	layer->setContentSize(engine::Size(kWidth, kHeight));
	layer->addChild(scene(greyField));
	auto* helper = new CommonShaderEffectHelper();
	helper->init();
	layer->addEffectHelper(helper);
	helper->setValue(Parameter::Noise, noise);
	helper->setValue(Parameter::Blur, blur);
	helper->setValue(Parameter::Grayscale, 0.0f);
	helper->setValue(Parameter::Vignette, 0.0f);
	layer->update(1.0f / 60.0f);
	layer->setEffectsEnabled(true);

	engine::RenderTexture* target = engine::RenderTexture::create(kWidth, kHeight);
	target->retain();
	engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
	target->beginWithClear(0.0f, 0.0f, 0.0f, 1.0f);
	layer->visit(renderer, engine::Mat4::IDENTITY, 1);
	target->end();
	renderer->render();
	Picture picture;
	target->readPixels(&picture.rgba);
	target->release();
	layer->release();
	return picture;
}

/// The picture's autocorrelation around the block along x (or y), at lags 0 up to maxLag: the mean
/// product of pixels that far apart, over the mean square. Lines across the block's blurred
/// footprint carry it all; the black beyond adds nothing.
std::vector<double> autocorrelation(const Picture& picture, bool alongX, int maxLag)
{
	const int along0 = (alongX ? kBlockX : kHeight / 2) - 128;
	const int across0 = (alongX ? kHeight / 2 : kBlockX) - 40;
	std::vector<double> result;
	for (int lag = 0; lag <= maxLag; ++lag)
	{
		double sum = 0.0;
		int pairs = 0;
		for (int across = across0; across < across0 + 80; ++across)
			for (int along = along0; along + lag < along0 + 256; ++along)
			{
				const int first = alongX ? picture.at(along, across) : picture.at(across, along);
				const int second = alongX ? picture.at(along + lag, across) : picture.at(across, along + lag);
				sum += static_cast<double>(first) * second;
				++pairs;
			}
		result.push_back(sum / pairs);
	}
	const double meanSquare = result[0];
	for (double& value : result)
		value /= meanSquare;
	return result;
}

/// How many columns of the square's left edge are neither black nor white (10 % to 90 %).
int softEdgeWidth(const Picture& picture)
{
	int soft = 0;
	for (double value : picture.rowProfile(kSquareLeft - 60, kSquareLeft + 60))
		if (value > 0.1 * 255.0 && value < 0.9 * 255.0)
			++soft;
	return soft;
}

struct CommonShaderBlurGL : ::testing::Test
{
	void SetUp() override
	{
		// The size the other window tests of this program ask for: whichever opens it, all share it.
		ASSERT_NE(openTestWindow("shader layer", 160, 120), nullptr) << "no GL window (run under xvfb-run)";
		ShaderContent::getInstance()->preloadShaders();
		engine::Director::getInstance()->getScheduler()->runFunctionsToBePerformedInCocosThread();
		engine::PoolManager::getInstance()->push();
	}
	void TearDown() override { engine::PoolManager::getInstance()->pop(); }
};

TEST_F(CommonShaderBlurGL, AtRestThePictureKeepsItsOutlines)
{
	const Picture picture = drawThroughEffect(kRestBlur, 0.0f);
	ASSERT_EQ(picture.rgba.size(), static_cast<size_t>(kWidth) * kHeight * 4);
	EXPECT_LE(softEdgeWidth(picture), 1);
	const int y = kHeight / 2;
	EXPECT_GT(picture.at(kSquareLeft + 1, y) - picture.at(kSquareLeft - 2, y), 240) << "a step within three pixels";
	EXPECT_GT(picture.at(kBlockX, y), 250) << "the small block keeps its full white";
	EXPECT_LT(picture.at(kBlockX - kBlockSize, y), 5) << "and leaves nothing beside it";
	EXPECT_LT(picture.at(kBlockX, y - kBlockSize), 5);
}

TEST_F(CommonShaderBlurGL, EveryStrengthBlursWithoutOffsetCopies)
{
	int lastWidth = 0;
	for (float blur : {12.0f, 20.0f, 28.0f, 35.0f, 40.0f})
	{
		const Picture picture = drawThroughEffect(blur, 0.0f);
		for (bool alongX : {true, false})
		{
			// A repeat of the block shows as a second rise of the profile, at the repeat's offset.
			const std::vector<double> profile = autocorrelation(picture, alongX, 100);
			for (size_t lag = 1; lag < profile.size(); ++lag)
				ASSERT_LE(profile[lag], profile[lag - 1] + 0.01)
					<< "blur " << blur << (alongX ? " along x" : " along y") << ": rises at lag " << lag;
			EXPECT_LT(profile.back(), 0.05) << "blur " << blur << ": nothing of the block 100 px away";
		}
		const int width = softEdgeWidth(picture);
		EXPECT_GE(width, lastWidth) << "blur " << blur << " is no sharper than a weaker one";
		lastWidth = width;
	}
	EXPECT_GE(lastWidth, 16) << "the strongest blur spreads the edge";
}

TEST_F(CommonShaderBlurGL, TheRestingGrainLeavesAStillPictureCalm)
{
	// The level's own grain strength.
	const Picture picture = drawThroughEffect(kRestBlur, 12.0f, true);
	long long sum = 0;
	int count = 0;
	int furthest = 0;
	for (int y = 0; y < kHeight; y += 3)
		for (int x = 0; x < kWidth; x += 3)
		{
			const int value = picture.at(x, y);
			sum += value;
			++count;
			furthest = std::max(furthest, std::abs(value - 128));
		}
	const double mean = static_cast<double>(sum) / count;
	EXPECT_NEAR(mean, 128.0, 1.5);
	EXPECT_LE(furthest, 7) << "a few levels of grain at most";
}
} // namespace commonshaderblurgltest
