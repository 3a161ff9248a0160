/*
 * Runs the full-screen shader effects headless and checks values and flags, never pixels. A value
 * goes into a CommonShaderEffectHelper by setValue, rampTo or a level tween, and an update carries
 * it on to the shader. A ContentLayer updates the helpers added to it and registers itself in
 * GameSettings as the current shader layer. Since those settings are shared by the whole process,
 * the fixture loads the shaders before each test and puts the graphics preset back after it.
 */
#include "../../level/LevelLogicTestSupport.h"

#include "app/state/GameSettings.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/renderer/GLProgramState.h"
#include "level/worlds/BasePlanetWorld.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "level/world/effects/ContentLayer.h"
#include "level/world/effects/EffectCommonShader.h"
#include "level/world/effects/EffectSprite.h"
#include "level/world/shaders/ShaderContent.h"
#include "world/entities/EntityManager.h"

#include <gtest/gtest.h>

using namespace leveltest;
using Parameter = CommonShaderEffectHelper::Parameter;

namespace shaderlayertest
{
constexpr float kStep = 1.0f / 60.0f;

/// The shader programs in the cache, as after start-up (headless: sources kept, built later).
void loadShaders()
{
	ShaderContent::getInstance()->preloadShaders();
	// No main loop runs in these tests, so functions queued for the engine's thread are carried
	// out here by hand.
	engine::Director::getInstance()->getScheduler()->runFunctionsToBePerformedInCocosThread();
}

// Reads the program state instead of the helper's own value, so a check also proves that an update
// passed the value on.
float uniform(CommonShaderEffectHelper& helper, const char* name)
{
	return helper.getCommonShader()->getGLProgramState()->getUniformFloat(name, -1.0f);
}

/// A helper that animates nothing full-screen.
struct PlainHelper final : EffectHelper
{
	int updates = 0;
	void init() override {}
	void update(float) override { ++updates; }
};

struct ShaderEffects : ::testing::Test
{
	// Overwritten in SetUp; holds the preset found there until TearDown, so a test that changes it
	// does not affect the next one.
	int presetBefore = 2;
	void SetUp() override
	{
		loadShaders();
		presetBefore = GameSettings::getInstance()->getGraphicsPreset();
	}
	void TearDown() override { GameSettings::getInstance()->setGraphicsPreset(presetBefore); }
};

TEST_F(ShaderEffects, BlurRampFromTheRiseBackToTheDefault)
{
	CommonShaderEffectHelper helper;
	helper.init();
	ASSERT_NE(helper.getCommonShader(), nullptr);
	helper.setValue(Parameter::Blur, 35.0f);
	helper.rampTo(Parameter::Blur, 3.0f, 1.5f);
	// 45 steps are 0.75 s, half of the 1.5 s ramp: 35 - 32 * 0.5 = 19.
	for (int i = 0; i < 45; ++i)
		helper.update(kStep);
	EXPECT_NEAR(uniform(helper, "blurValue"), 19.0f, 0.1f);
	for (int i = 0; i < 45; ++i)
		helper.update(kStep);
	EXPECT_FLOAT_EQ(uniform(helper, "blurValue"), 3.0f);
	helper.update(kStep);
	EXPECT_FLOAT_EQ(helper.getValue(Parameter::Blur), 3.0f) << "and stays there";

	// A value set at once shows after the next update and keeps.
	helper.setValue(Parameter::Vignette, 1.5f);
	helper.update(kStep);
	helper.update(kStep);
	EXPECT_FLOAT_EQ(uniform(helper, "vignetteSize"), 1.5f);
	// A frame that took no time moves no ramp and ends none.
	helper.rampTo(Parameter::Noise, 0.0f, 1.0f);
	helper.update(0.0f);
	EXPECT_FLOAT_EQ(helper.getValue(Parameter::Noise), 12.0f);
	// Half of the one-second ramp from 12 to 0, which gives 6 only if the zero step before it used
	// up no time.
	helper.update(0.5f);
	EXPECT_FLOAT_EQ(helper.getValue(Parameter::Noise), 6.0f);
}

TEST_F(ShaderEffects, GraphicsPresetSwitchesTheLiveLayerAndRenderNowRestoresTheFlag)
{
	GameSettings* settings = GameSettings::getInstance();
	// Set before the world is created, so its layer must start with the effects off without a call
	// to applyGraphicsPreset.
	settings->setGraphicsPreset(0);
	BasePlanetWorld* world = BasePlanetWorld::create(new WorldContent());
	ASSERT_NE(world, nullptr);
	// The pool holds the created world; the test's own reference is released at its end.
	world->retain();
	ContentLayer* content = world->getContentLayer();
	ASSERT_NE(content, nullptr);
	EXPECT_EQ(settings->getCurrentShaderLayer(), content);
	EXPECT_FALSE(content->isEffectsEnabled()) << "preset 0 draws the content directly";
	ASSERT_NE(world->getShaderEffectHelper(), nullptr) << "the helper is still there";
	EXPECT_FLOAT_EQ(world->getShaderEffectHelper()->getValue(Parameter::Blur), 3.0f);
	ASSERT_NE(content->getLastEffectSprite(), nullptr);

	content->renderNow();
	EXPECT_FALSE(content->isEffectsEnabled());

	settings->setGraphicsPreset(1);
	ShaderLayer::applyGraphicsPreset();
	EXPECT_TRUE(content->isEffectsEnabled());
	// Checked with the flag on as well as off: a renderNow that left one fixed state behind would
	// pass only one of the two.
	content->renderNow();
	EXPECT_TRUE(content->isEffectsEnabled());
	settings->setGraphicsPreset(0);
	ShaderLayer::applyGraphicsPreset();
	EXPECT_FALSE(content->isEffectsEnabled());

	// The helpers run while the effects are off; a disabled one does not.
	content->update(kStep);
	world->getShaderEffectHelper()->setEnabled(false);
	world->getShaderEffectHelper()->setValue(Parameter::Grayscale, 1.0f);
	content->update(kStep);
	// The shader's own field is read because setValue alone does not reach it; 0 shows that the
	// disabled helper's update was skipped.
	EXPECT_FLOAT_EQ(world->getShaderEffectHelper()->getCommonShader()->grayscale, 0.0f);
	world->release();
}

TEST_F(ShaderEffects, ADestroyedLayerClearsTheLiveLayerOnlyWhenItIsTheLiveOne)
{
	GameSettings* settings = GameSettings::getInstance();
	// The inner pool takes the references create() leaves to autorelease, and pop drops them. Only
	// the test's retains remain, so each release below destroys its layer at once.
	engine::PoolManager::getInstance()->push();
	ContentLayer* first = ContentLayer::create();
	first->retain();
	ContentLayer* second = ContentLayer::create();
	second->retain();
	engine::PoolManager::getInstance()->pop();
	EXPECT_EQ(settings->getCurrentShaderLayer(), second);
	first->release();
	EXPECT_EQ(settings->getCurrentShaderLayer(), second) << "the older layer leaves the live one alone";
	second->release();
	EXPECT_EQ(settings->getCurrentShaderLayer(), nullptr);
}

TEST_F(ShaderEffects, AHelperWithoutAnEffectIsUpdatedButNotDrawn)
{
	ContentLayer* layer = ContentLayer::create();
	layer->retain();
	auto* plain = new PlainHelper();
	layer->addEffectHelper(plain);
	layer->setEffectsEnabled(true);
	ASSERT_EQ(layer->getEntries().size(), 1u);
	EXPECT_EQ(layer->getLastEffectSprite(), nullptr);
	layer->update(kStep);
	EXPECT_EQ(plain->updates, 1);
	// No check follows: the call only has to get through with effects on and no effect sprite to
	// draw.
	layer->renderNow();
	layer->release();
}

TEST_F(ShaderEffects, LevelTweensMoveTheWorldsCommonEffect)
{
	EntityManager::destroyInstance();
	{
		TestLevel level;
		ASSERT_TRUE(level.world->init());
		TestLevelLogic* logic = level.makeLogic();
		logic->setupLevel();
		CommonShaderEffectHelper* helper = level.world->getShaderEffectHelper();
		ASSERT_NE(helper, nullptr);
		// The logic steps first, so a value its tween sets is taken up by the helper within the
		// same step.
		auto frame = [&](int steps) {
			for (int i = 0; i < steps; ++i)
			{
				logic->updateLogicHandlers(kStep);
				helper->update(kStep);
			}
		};
		helper->setValue(Parameter::Blur, 10.0f);
		// The hold counts from the start of the rise, as the script's sequence does.
		logic->runShaderParamRise(0.25f, 0.5f, 0.5f);
		frame(16);
		EXPECT_FLOAT_EQ(helper->getValue(Parameter::Blur), 35.0f);
		frame(10);
		EXPECT_FLOAT_EQ(helper->getValue(Parameter::Blur), 35.0f) << "held";
		// 66 steps so far, 1.1 s: past the end at 0.5 + 0.5 = 1.0 s. A hold counted from the end
		// of the rise would finish only at 1.25 s, and the blur would still be above 3.
		frame(40);
		EXPECT_FLOAT_EQ(helper->getValue(Parameter::Blur), 3.0f) << "back to the world's default, not the earlier 10";

		logic->runShaderParamsDip(0.0f, 0.3f, 0.2f, 0.5f);
		frame(1);
		EXPECT_FLOAT_EQ(helper->getValue(Parameter::Noise), 6.0f) << "a zero time jumps";
		EXPECT_FLOAT_EQ(helper->getValue(Parameter::Grayscale), 0.5f);
		EXPECT_LT(helper->getValue(Parameter::Vignette), 0.1f) << "the vignette still takes its second";
		// With the step before, 121 steps or just over 2 s, by when the slower vignette is back
		// too.
		frame(120);
		EXPECT_FLOAT_EQ(helper->getValue(Parameter::Noise), 12.0f);
		EXPECT_FLOAT_EQ(helper->getValue(Parameter::Grayscale), 0.0f);
		EXPECT_FLOAT_EQ(helper->getValue(Parameter::Vignette), 0.05f);
		// Released while its level still exists; the block then ends the level before the entity
		// manager is destroyed.
		logic->release();
	}
	EntityManager::destroyInstance();
}
} // namespace shaderlayertest
