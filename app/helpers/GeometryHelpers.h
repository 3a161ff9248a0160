#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <string>

class b2Body;

namespace engine
{
class Node;
}

/// Radians to degrees and back, as the game has always converted.
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kDegreesToRadians = 0.017453292f;

/// Engine points to physics metres (one metre is the settings' pixels per metre).
engine::Vec2 pixelsToMeters(float x, float y);
/// Physics metres to engine points.
engine::Vec2 metersToPixels(float x, float y);
/// The turn from a to b in degrees, in [-180, 180].
float signedAngleDifference(float a, float b);
/// The body angle that turns the body's local y axis toward a point (metres), plus an offset,
/// taken within 3.14 of the body's current angle so the turn never goes the long way round.
float bodyAngleToPoint(const b2Body* body, const engine::Vec2& point, float offset);
/// A random point of the rectangle spanned by two corners (the engine's shared random engine).
engine::Vec2 randomPointInRect(const engine::Vec2& a, const engine::Vec2& b);
engine::Rect getBoundingBoxOf(const engine::Node* node);
/// Standard base64 with "=" padding and no line breaks.
std::string encodeBase64(const std::string& bytes);
