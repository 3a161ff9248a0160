#pragma once

#include "engine/math/Vec2.h"

#include <json/value.h>

#include <cstdint>
#include <string>

/// One radial parallax layer as the level describes it: the centre its children orbit, the
/// angular section and distance band in which it follows the camera, and its factors. Lengths in
/// engine points, angles in degrees.
struct RadialLayerParameters
{
	RadialLayerParameters() = default;
	/// Works out the section's angles from its points.
	RadialLayerParameters(std::string name, const engine::Vec2& worldCenter, const engine::Vec2& sectionAngleStartPoint,
	                      const engine::Vec2& sectionAngleEndPoint, float sectionDistanceStart,
	                      float sectionDistanceEnd, float sectionParallaxScale, float sectionSmoothing,
	                      float distanceParallaxScale, float distanceSmoothing, int32_t renderOrder,
	                      float scaleFactor);

	/// Reads one item of the level's "Layers" list; lengths come in metres.
	static RadialLayerParameters fromJson(const Json::Value& item);

	const engine::Vec2& getWorldCenter() const { return worldCenter; }

	std::string name;
	engine::Vec2 worldCenter;
	engine::Vec2 sectionAngleStartPoint;
	engine::Vec2 sectionAngleEndPoint;
	/// Angle of the start point about the centre, in (-180, 180].
	float sectionAngleStart = 0.0f;
	float sectionAngleEnd = 0.0f;
	float sectionDistanceStart = 0.0f;
	float sectionDistanceEnd = 0.0f;
	float sectionParallaxScale = 0.0f;
	/// Kept from the level; nothing uses it.
	float sectionSmoothing = 0.0f;
	float distanceParallaxScale = 0.0f;
	/// Kept from the level; nothing uses it.
	float distanceSmoothing = 0.0f;
	int32_t renderOrder = 0;
	float scaleFactor = 0.0f;
};
