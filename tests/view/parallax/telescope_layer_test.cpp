/*
 * Steps telescope records at 60 updates a second and checks the values they write into a
 * platformer layer's live parameters. A zoom in blends to the record's targets and a zoom out
 * blends back. A record with a pulse time goes on to swing between its targets and its pulse
 * values.
 */
#include "view/parallax/PlatformerLayerParameters.h"
#include "view/parallax/TelescopeLayerParameters.h"

#include <json/reader.h>
#include <json/value.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr float kStep = 1.0f / 60.0f;

// The caller owns the record, which writes through the layer pointer, so the layer parameters have
// to outlive it. Null leaves the record unbound.
std::unique_ptr<TelescopeLayerParameters> record(const char* text, PlatformerLayerParameters* layer)
{
	Json::Value item;
	Json::Reader().parse(text, item);
	std::unique_ptr<TelescopeLayerParameters> parameters(TelescopeLayerParameters::load(item));
	parameters->setLayerParameters(layer);
	return parameters;
}

void run(TelescopeLayerParameters& parameters, float seconds)
{
	// Adding 0.5 rounds to the nearest whole step, so 0.75 seconds is 45 updates.
	for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
		parameters.update(kStep);
}
} // namespace

TEST(TelescopeLayer, ZoomsInAndOutWithoutJumps)
{
	PlatformerLayerParameters layer;
	auto parameters = record(R"({"LayerName": "Far", "SectionXParallaxScale": -0.8, "ScaleFactor": 1})", &layer);
	EXPECT_EQ(parameters->getLayerName(), "Far");
	parameters->startZoomIn(2.0f);
	run(*parameters, 1.0f);
	EXPECT_NEAR(layer.xParallaxScale, -0.4f, 1e-3f);
	// Breaks off the zoom in after 60 of its 120 steps, where the factor is half of -0.8.
	parameters->startZoomOut(1.0f);
	parameters->update(kStep);
	EXPECT_NEAR(layer.xParallaxScale, -0.4f, 0.01f) << "the way back starts where the zoom stood";
	run(*parameters, 1.0f);
	EXPECT_FLOAT_EQ(layer.xParallaxScale, 0.0f);

	parameters->startZoomIn(2.0f);
	parameters->update(kStep);
	EXPECT_NEAR(layer.xParallaxScale, -0.8f / 120.0f, 1e-4f) << "a second zoom starts from the level's values";
	run(*parameters, 2.0f);
	EXPECT_FLOAT_EQ(layer.xParallaxScale, -0.8f);
	run(*parameters, 1.0f);
	EXPECT_FLOAT_EQ(layer.xParallaxScale, -0.8f) << "no pulsing without a pulse time";

	parameters->startZoomIn(0.0f);
	parameters->update(kStep);
	EXPECT_FLOAT_EQ(layer.xParallaxScale, -0.8f) << "no time: the next update writes the end values";
}

TEST(TelescopeLayer, PulsesBetweenTheTargetsAndThePulseValues)
{
	PlatformerLayerParameters layer;
	auto parameters = record(R"({"ScaleFactor": 1.0, "PulseScale": 0.2, "PulseTime": 1.5})", &layer);
	parameters->startZoomIn(0.5f);
	run(*parameters, 0.5f);
	EXPECT_FLOAT_EQ(layer.scaleFactor, 1.0f);
	parameters->update(kStep); // the leg to the targets has nothing to do
	run(*parameters, 0.75f);
	// Half of the 1.5 second leg from 1 to 0.2 gives 0.6.
	EXPECT_NEAR(layer.scaleFactor, 0.6f, 0.02f);
	run(*parameters, 0.75f);
	EXPECT_NEAR(layer.scaleFactor, 0.2f, 0.02f);
	run(*parameters, 1.5f);
	EXPECT_NEAR(layer.scaleFactor, 1.0f, 0.02f) << "and back";

	// Without a layer there is nowhere to write, and both zooms must still run through.
	auto unbound = record(R"({"LayerName": "None", "PulseTime": 0})", nullptr);
	unbound->startZoomIn(1.0f);
	unbound->startZoomOut(0.5f);
	run(*unbound, 1.0f);
	EXPECT_EQ(unbound->getLayerParameters(), nullptr);
}
