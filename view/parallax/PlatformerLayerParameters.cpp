/*
 * Builds a platformer layer's record from one JSON item, with the section's corners converted to
 * engine points.
 */
#include "view/parallax/PlatformerLayerParameters.h"

#include "view/parallax/ParallaxJson.h"

PlatformerLayerParameters PlatformerLayerParameters::fromJson(const Json::Value& item)
{
	using namespace parallaxjson;
	PlatformerLayerParameters p;
	p.name = readString(item, "Name");
	p.renderOrder = readInt(item, "RenderOrder");
	// The telescope overwrites the live factor and later glides back to the initial one, so both
	// start from the same reading.
	p.scaleFactor = p.initialScaleFactor = readFloat(item, "ScaleFactor");
	const engine::Vec2 start = readPointInPixels(item, "SectionStart");
	const engine::Vec2 end = readPointInPixels(item, "SectionEnd");
	p.sectionStartX = start.x;
	p.sectionStartY = start.y;
	p.sectionEndX = end.x;
	p.sectionEndY = end.y;
	p.xParallaxScale = p.initialXParallaxScale = readFloat(item, "SectionXParallaxScale");
	p.yParallaxScale = p.initialYParallaxScale = readFloat(item, "SectionYParallaxScale");
	return p;
}
