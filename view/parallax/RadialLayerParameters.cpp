/*
 * Builds a radial layer's record and derives its angular section from two points seen from the
 * centre. Reading from JSON brings all lengths to engine points first, then the constructor
 * computes both angles once. The fields are public and the angles are not refreshed, so a later
 * change to the centre or a section point must update them too.
 */
#include "view/parallax/RadialLayerParameters.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/state/GameSettings.h"
#include "view/parallax/ParallaxJson.h"

#include <cmath>
#include <utility>

namespace
{
float angleAbout(const engine::Vec2& centre, const engine::Vec2& point)
{
	// For centre (100, 100) and point (100, 300), dx is 0 and dy is 200, which gives 90 degrees. A
	// point on the centre gives 0.
	const float dx = point.x - centre.x;
	const float dy = point.y - centre.y;
	return static_cast<float>(std::atan2(static_cast<double>(dy), static_cast<double>(dx))) * kRadiansToDegrees;
}
} // namespace

RadialLayerParameters::RadialLayerParameters(std::string name_, const engine::Vec2& worldCenter_,
                                             const engine::Vec2& sectionAngleStartPoint_,
                                             const engine::Vec2& sectionAngleEndPoint_, float sectionDistanceStart_,
                                             float sectionDistanceEnd_, float sectionParallaxScale_,
                                             float sectionSmoothing_, float distanceParallaxScale_,
                                             float distanceSmoothing_, int32_t renderOrder_, float scaleFactor_)
	: name(std::move(name_))
	, worldCenter(worldCenter_)
	, sectionAngleStartPoint(sectionAngleStartPoint_)
	, sectionAngleEndPoint(sectionAngleEndPoint_)
	, sectionAngleStart(angleAbout(worldCenter_, sectionAngleStartPoint_))
	, sectionAngleEnd(angleAbout(worldCenter_, sectionAngleEndPoint_))
	, sectionDistanceStart(sectionDistanceStart_)
	, sectionDistanceEnd(sectionDistanceEnd_)
	, sectionParallaxScale(sectionParallaxScale_)
	, sectionSmoothing(sectionSmoothing_)
	, distanceParallaxScale(distanceParallaxScale_)
	, distanceSmoothing(distanceSmoothing_)
	, renderOrder(renderOrder_)
	, scaleFactor(scaleFactor_)
{
}

// Absent section points both read as (0, 0) and so give equal angles, which the radial layer
// treats as no angular limit.
RadialLayerParameters RadialLayerParameters::fromJson(const Json::Value& item)
{
	using namespace parallaxjson;
	const float pixelsPerMeter = static_cast<float>(GameSettings::getInstance()->getPixelsPerMeter());
	// The points arrive already converted, but the two distances are raw metres and are scaled
	// here: at 50 pixels per metre, 4 becomes 200. The arguments are positional and mostly floats,
	// so a swapped pair would still compile.
	return RadialLayerParameters(
		readString(item, "Name"), readPointInPixels(item, "WorldCenter"), readPointInPixels(item, "SectionAngleStart"),
		readPointInPixels(item, "SectionAngleEnd"), readFloat(item, "SectionDistanceStart") * pixelsPerMeter,
		readFloat(item, "SectionDistanceEnd") * pixelsPerMeter, readFloat(item, "SectionParallaxScale"),
		readFloat(item, "SectionSmoothing"), readFloat(item, "DistanceParallaxScale"),
		readFloat(item, "DistanceSmoothing"), readInt(item, "RenderOrder"), readFloat(item, "ScaleFactor"));
}
