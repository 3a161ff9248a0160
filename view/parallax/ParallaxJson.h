#pragma once

#include "engine/math/Vec2.h"

#include <json/value.h>

#include <string>

/// Readers of the level's parallax items: a missing key, or one of another type, gives the default.
namespace parallaxjson
{
float readFloat(const Json::Value& item, const char* key, float fallback = 0.0f);
int readInt(const Json::Value& item, const char* key, int fallback = 0);
std::string readString(const Json::Value& item, const char* key, const std::string& fallback = std::string());
/// A point [x, y] in metres, returned in engine points; (0, 0) when absent.
engine::Vec2 readPointInPixels(const Json::Value& item, const char* key);
} // namespace parallaxjson
