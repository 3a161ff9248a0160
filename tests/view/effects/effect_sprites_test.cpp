/*
 * Steps two animated sprites by hand with chosen frame times and checks the values their effects
 * then hold. The blur sprite runs through ramps with a counter on its finish callback, the
 * flickering one through a single turn of its clock. Nothing is drawn.
 */
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "view/effects/BlurSprite.h"
#include "view/effects/EffectBlur.h"
#include "view/effects/EffectFlickering.h"
#include "view/effects/FlickeringSprite.h"
#include "level/world/shaders/ShaderContent.h"

#include <gtest/gtest.h>

#include <vector>

namespace effectspritestest
{
engine::Texture2D* picture()
{
	std::vector<uint8_t> pixels(8 * 8 * 4, 255);
	auto* texture = new engine::Texture2D();
	texture->initWithData(pixels.data(), static_cast<ssize_t>(pixels.size()), engine::Texture2D::PixelFormat::RGBA8888, 8,
	                      8, engine::Size(8.0f, 8.0f));
	texture->autorelease();
	return texture;
}

struct EffectSprites : ::testing::Test
{
	void SetUp() override
	{
		ShaderContent::getInstance()->preloadShaders();
		engine::Director::getInstance()->getScheduler()->runFunctionsToBePerformedInCocosThread();
	}
};

TEST_F(EffectSprites, BlurRampsFromWhereItIsAndCallsBackOncePerRamp)
{
	BlurSprite* sprite = BlurSprite::create(picture());
	ASSERT_NE(sprite, nullptr);
	ASSERT_NE(sprite->getBlur(), nullptr);
	int finished = 0;
	sprite->setOnFinished([&]() { ++finished; });
	sprite->update(0.016f);
	EXPECT_EQ(finished, 1) << "the initial ramp ends at once";
	EXPECT_FLOAT_EQ(sprite->getBlur()->getBlurRadius(), 0.0f);

	sprite->rampBlurTo(1.0f, 10.0f);
	sprite->update(0.5f);
	EXPECT_FLOAT_EQ(sprite->getBlur()->getBlurRadius(), 5.0f);
	// Replaces the ramp to 10 halfway, at 5. The replaced ramp never calls back, so the count is
	// still 1 here.
	sprite->rampBlurTo(0.5f, 0.0f);
	sprite->update(0.25f);
	EXPECT_FLOAT_EQ(sprite->getBlur()->getBlurRadius(), 2.5f) << "the new ramp starts where the old one stood";
	// This update completes the 0.5 s ramp and brings the count to 2; the next one runs past its
	// end and must not call back again.
	sprite->update(0.25f);
	sprite->update(0.25f);
	EXPECT_EQ(finished, 2);
	sprite->rampBlurTo(1.0f, 0.0f);
	sprite->update(0.016f);
	EXPECT_EQ(finished, 3) << "a ramp to where it stands ends at the next update";
}

TEST_F(EffectSprites, FlickerRunsASawToothOfOneSecond)
{
	EXPECT_EQ(FlickeringSprite::create("effect_sprites_test/missing.png"), nullptr) << "a missing picture makes no sprite";
	std::vector<unsigned char> pixels(4 * 4 * 4, 255);
	auto* image = new engine::Image();
	image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 4, 4, 4);
	engine::TextureCache::getInstance()->addImage(image, "effect_sprites_test/flicker.png");
	// Drops the test's own reference; create() below finds the texture in the cache by its name.
	image->release();
	FlickeringSprite* sprite = FlickeringSprite::create("effect_sprites_test/flicker.png");
	ASSERT_NE(sprite, nullptr);
	EffectFlickering* flicker = sprite->getFlickering();
	ASSERT_NE(flicker, nullptr);
	EXPECT_FLOAT_EQ(flicker->getCTime(), 8.0f) << "the first values hold until the first update";
	EXPECT_FLOAT_EQ(flicker->getColor().y, 0.0f);
	sprite->update(0.4f);
	EXPECT_FLOAT_EQ(flicker->getCTime(), 0.4f);
	EXPECT_FLOAT_EQ(flicker->getGTime(), 1.0f);
	EXPECT_FLOAT_EQ(flicker->getColor().y, 1.0f);
	sprite->update(0.7f);
	EXPECT_FLOAT_EQ(flicker->getCTime(), 1.1f) << "a long frame passes above one second once";
	// The clock stands at 1.1, past one second, so it restarts from zero before the step is added:
	// 0.1, not 1.2 and not 0.2.
	sprite->update(0.1f);
	EXPECT_FLOAT_EQ(flicker->getCTime(), 0.1f);
}
} // namespace effectspritestest
