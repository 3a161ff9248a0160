/*
 * Builds one dust object per graphics preset and checks that only preset 2 makes it ask for its
 * shader. The preset lives in the shared GameSettings, so the value found at the start is put back
 * at the end for later tests.
 */
#include "app/state/GameSettings.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "view/effects/DustShaderObject.h"
#include "view/effects/EffectDust.h"
#include "level/world/shaders/ShaderContent.h"
#include "world/properties/BodyProperties.h"

#include <box2d/box2d.h>

#include <gtest/gtest.h>

namespace
{
const char* const kDust = R"({"Noise1Path": "a.png", "Layer1Speed": 0.5, "Cloud2SpeedY": -1})";

DustShaderObject* makeDust(b2World& world)
{
	b2BodyDef def;
	auto* properties =
		new BodyProperties("Mist", "DustShaderObject", "MainBody", kDust, 0, 1, false, false, "MAIN_LAYER", "", "", "");
	auto* dust = new DustShaderObject();
	dust->addBody(world.CreateBody(&def), properties);
	dust->setMainProperties(properties);
	dust->init();
	dust->createView();
	return dust;
}
} // namespace

TEST(DustShaderObject, OnlyTheHighestPresetUsesTheShader)
{
	ShaderContent::getInstance()->preloadShaders();
	engine::Director::getInstance()->getScheduler()->runFunctionsToBePerformedInCocosThread();
	GameSettings* settings = GameSettings::getInstance();
	const int before = settings->getGraphicsPreset();
	b2World world(b2Vec2(0.0f, 0.0f));
	for (int preset : {0, 1, 2})
	{
		// Set before makeDust(), so that init() and createView() already run under this preset.
		settings->setGraphicsPreset(preset);
		DustShaderObject* dust = makeDust(world);
		EXPECT_EQ(dust->usesShader(), preset == 2) << preset;
		// Without a picture named "Image" there is nothing to put the effect on.
		EXPECT_EQ(dust->getDustEffect(), nullptr) << preset;
		// There is no effect to write to here; the call only has to return.
		dust->applyEffectValues();
		delete dust;
	}
	settings->setGraphicsPreset(before);
}
