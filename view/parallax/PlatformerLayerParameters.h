#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

/// One platformer parallax layer as the level describes it: the section in which it follows the
/// camera and its parallax and zoom factors (live ones, which the telescope may change, and the
/// ones read from the level). Lengths in engine points.
struct PlatformerLayerParameters
{
	/// Reads one item of the level's "Layers" list; lengths come in metres.
	static PlatformerLayerParameters fromJson(const Json::Value& item);

	std::string name;
	float sectionStartX = 0.0f;
	float sectionEndX = 0.0f;
	float sectionStartY = 0.0f;
	float sectionEndY = 0.0f;
	float xParallaxScale = 0.0f;
	float yParallaxScale = 0.0f;
	int32_t renderOrder = 0;
	float scaleFactor = 0.0f;
	float initialXParallaxScale = 0.0f;
	float initialYParallaxScale = 0.0f;
	float initialScaleFactor = 0.0f;
};
