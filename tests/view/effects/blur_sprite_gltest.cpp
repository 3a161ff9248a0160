#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/math/Mat4.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "level/world/shaders/ShaderContent.h"
#include "support/GlTestWindow.h"
#include "view/effects/BlurSprite.h"
#include "view/effects/EffectBlur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace blurspritegltest
{
// The window size every window test of this program asks for (they share one window).
constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr int kDot = 8;

/// An 8 px white dot in the middle of black.
engine::Texture2D* dotPicture()
{
	std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4, 0);
	for (int y = 0; y < kHeight; ++y)
		for (int x = 0; x < kWidth; ++x)
		{
			uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
			const bool inDot = std::abs(2 * x + 1 - kWidth) < kDot && std::abs(2 * y + 1 - kHeight) < kDot;
			p[0] = p[1] = p[2] = inDot ? 255 : 0;
			p[3] = 255;
		}
	auto* texture = new engine::Texture2D();
	texture->initWithData(pixels.data(), static_cast<ssize_t>(pixels.size()), engine::Texture2D::PixelFormat::RGBA8888,
	                      kWidth, kHeight, engine::Size(kWidth, kHeight));
	texture->autorelease();
	return texture;
}

/// The pause backdrop's sprite over the dot, drawn at the radius given; red of each pixel.
std::vector<int> drawBlurred(float radius)
{
	BlurSprite* sprite = BlurSprite::create(dotPicture());
	EXPECT_NE(sprite, nullptr);
	EXPECT_NE(sprite ? sprite->getBlur() : nullptr, nullptr);
	if (!sprite || !sprite->getBlur())
		return {};
	sprite->getBlur()->setBlurRadius(radius);
	sprite->setPosition(engine::Vec2(kWidth * 0.5f, kHeight * 0.5f));
	engine::RenderTexture* target = engine::RenderTexture::create(kWidth, kHeight);
	target->retain();
	engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
	target->beginWithClear(0.0f, 0.0f, 0.0f, 1.0f);
	sprite->visit(renderer, engine::Mat4::IDENTITY, 1);
	target->end();
	renderer->render();
	std::vector<uint8_t> rgba;
	target->readPixels(&rgba);
	target->release();
	std::vector<int> red;
	for (size_t i = 0; i < rgba.size(); i += 4)
		red.push_back(rgba[i]);
	return red;
}

/// The mean of the pixels 6 to 9 px from the dot's centre whose direction lies within 15 degrees
/// of the diagonals (or of the axes).
double ringMean(const std::vector<int>& red, bool diagonals)
{
	double sum = 0.0;
	int count = 0;
	for (int y = 0; y < kHeight; ++y)
		for (int x = 0; x < kWidth; ++x)
		{
			const double dx = x + 0.5 - kWidth * 0.5;
			const double dy = y + 0.5 - kHeight * 0.5;
			const double distance = std::hypot(dx, dy);
			if (distance < 6.0 || distance > 9.0)
				continue;
			// 0 on an axis, 45 on a diagonal.
			const double degrees = std::atan2(std::min(std::abs(dx), std::abs(dy)), std::max(std::abs(dx), std::abs(dy))) *
			                       180.0 / 3.14159265358979;
			if (diagonals ? degrees < 30.0 : degrees > 15.0)
				continue;
			sum += red[static_cast<size_t>(y) * kWidth + x];
			++count;
		}
	return count ? sum / count : 0.0;
}

struct BlurSpriteGL : ::testing::Test
{
	void SetUp() override
	{
		ASSERT_NE(openTestWindow("shader layer", kWidth, kHeight), nullptr) << "no GL window (run under xvfb-run)";
		ShaderContent::getInstance()->preloadShaders();
		engine::Director::getInstance()->getScheduler()->runFunctionsToBePerformedInCocosThread();
		engine::PoolManager::getInstance()->push();
	}
	void TearDown() override { engine::PoolManager::getInstance()->pop(); }
};

TEST_F(BlurSpriteGL, TheBackdropStartsSharpAndBlursRound)
{
	const std::vector<int> sharp = drawBlurred(0.0f);
	ASSERT_EQ(sharp.size(), static_cast<size_t>(kWidth) * kHeight);
	EXPECT_EQ(sharp[static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2], 255);
	EXPECT_EQ(ringMean(sharp, false), 0.0) << "nothing outside the dot";

	// The backdrop's full radius: a cross of taps leaves the diagonals dark and streaks the axes.
	const std::vector<int> blurred = drawBlurred(10.0f);
	ASSERT_EQ(blurred.size(), sharp.size());
	const double axes = ringMean(blurred, false);
	const double diagonals = ringMean(blurred, true);
	EXPECT_GT(axes, 15.0) << "the dot spreads";
	EXPECT_GT(diagonals, 0.6 * axes) << "as much along the diagonals as along the axes";
	EXPECT_LT(diagonals, 1.6 * axes);
	EXPECT_LT(blurred[static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2], 200) << "and leaves its centre";
}
} // namespace blurspritegltest
