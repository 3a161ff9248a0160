/*
 * Reads typed values from JSON items, giving a fallback or the origin when the item is no object
 * or the value has the wrong type, so callers need no checks of their own.
 */
#include "view/parallax/ParallaxJson.h"

#include "app/state/GameSettings.h"

namespace parallaxjson
{
float readFloat(const Json::Value& item, const char* key, float fallback)
{
	if (!item.isObject())
		return fallback;
	const Json::Value& value = item[key];
	return value.isNumeric() ? value.asFloat() : fallback;
}

int readInt(const Json::Value& item, const char* key, int fallback)
{
	if (!item.isObject())
		return fallback;
	const Json::Value& value = item[key];
	if (value.isInt())
		return value.asInt();
	// The range is tested before the cast because converting an out-of-range double to int is
	// undefined: 3.7 becomes 3, while 3000000000 gives the fallback.
	if (value.isNumeric() && value.asDouble() >= -2147483648.0 && value.asDouble() <= 2147483647.0)
		return static_cast<int>(value.asDouble());
	return fallback;
}

std::string readString(const Json::Value& item, const char* key, const std::string& fallback)
{
	if (!item.isObject())
		return fallback;
	const Json::Value& value = item[key];
	return value.isString() ? value.asString() : fallback;
}

engine::Vec2 readPointInPixels(const Json::Value& item, const char* key)
{
	if (!item.isObject())
		return engine::Vec2();
	const Json::Value& value = item[key];
	// Extra elements are ignored. A malformed point gives the origin, so it cannot be told from
	// [0, 0].
	if (!value.isArray() || value.size() < 2 || !value[0].isNumeric() || !value[1].isNumeric())
		return engine::Vec2();
	const float pixelsPerMeter = static_cast<float>(GameSettings::getInstance()->getPixelsPerMeter());
	// At 100 pixels per metre, [2, 1.5] becomes (200, 150).
	return engine::Vec2(value[0].asFloat() * pixelsPerMeter, value[1].asFloat() * pixelsPerMeter);
}
} // namespace parallaxjson
