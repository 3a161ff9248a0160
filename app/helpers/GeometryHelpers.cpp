/*
 * Converts between physics metres and engine points, works out shortest turns, picks random points
 * and encodes base64. The conversions ask the settings for the scale on each call, so no copy of
 * it is kept here. Degree and radian helpers are separate: one wraps at 360, the other at the
 * rounded 6.28.
 */
#include "app/helpers/GeometryHelpers.h"

#include "app/state/GameSettings.h"
#include "engine/base/RandomHelper.h"
#include "engine/nodes/Node.h"

#include <box2d/box2d.h>

#include <cmath>

namespace
{
float pixelsPerMeter()
{
    return static_cast<float>(GameSettings::getInstance()->getPixelsPerMeter());
}

// Brings an angle into 0 to 360; -30 gives 330, while -360 gives 360 itself, which the caller's
// second fmod absorbs.
double normaliseDegrees(double v)
{
    return v >= 0.0 ? std::fmod(v, 360.0) : 360.0 - std::fmod(-v, 360.0);
}

// The game's own constants, not pi: stored angles and tuned scripts rely on them.
float wrapNearZero(float t)
{
    while (t < -3.14f)
        t += 6.28f;
    while (t > 3.14f)
        t -= 6.28f;
    return t;
}
} // namespace

engine::Vec2 pixelsToMeters(float x, float y)
{
    const float ppm = pixelsPerMeter();
    return engine::Vec2(x / ppm, y / ppm);
}

engine::Vec2 metersToPixels(float x, float y)
{
    const float ppm = pixelsPerMeter();
    return engine::Vec2(ppm * x, ppm * y);
}

float signedAngleDifference(float a, float b)
{
    const double d = std::fmod(normaliseDegrees(b) - normaliseDegrees(a), 360.0);
    // More than half a turn is replaced by the shorter way round: from 350 to 10 the difference is
    // -340, which becomes +20, and from 10 to 350 it is 340, which becomes -20.
    if (std::fabs(d) > 180.0)
    {
        const double turn = 360.0 - std::fabs(d);
        return static_cast<float>(d > 180.0 ? -turn : turn);
    }
    return static_cast<float>(d);
}

float bodyAngleToPoint(const b2Body* body, const engine::Vec2& point, float offset)
{
    const b2Vec2 centre = body->GetWorldCenter();
    const float direction = (point - engine::Vec2(centre.x, centre.y)).getAngle();
    const float current = body->GetAngle();
    float t = static_cast<float>(double(direction) - 1.57 + double(offset));
    t = wrapNearZero(t);
    // The difference is wrapped, not the angle, and the current angle is added back, so a body
    // that has already spun several turns gets a target close to its present angle.
    t = wrapNearZero(t - current);
    return t + current;
}

engine::Vec2 randomPointInRect(const engine::Vec2& a, const engine::Vec2& b)
{
    std::mt19937& random = engine::RandomHelper::getEngine();
    // The factor is 1 / 2^32, which scales the generator's 32-bit output to between 0 and 1. The
    // first draw goes to y, so swapping the two lines changes the points a given seed produces.
    const float u1 = static_cast<float>(random()) * 2.3283064e-10f;
    const float u2 = static_cast<float>(random()) * 2.3283064e-10f;
    const float y = a.y + (b.y - a.y) * u1;
    const float x = a.x + (b.x - a.x) * u2;
    return engine::Vec2(x, y);
}

engine::Rect getBoundingBoxOf(const engine::Node* node)
{
    return node->getBoundingBox();
}

std::string encodeBase64(const std::string& bytes)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3)
    {
        // The uint8_t casts matter where char is signed: a byte of 0x80 or more would otherwise
        // extend its sign over the rest of the group.
        const uint32_t group = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) |
                               uint32_t(uint8_t(bytes[i + 2]));
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += kAlphabet[(group >> 6) & 63];
        out += kAlphabet[group & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0)
    {
        // One byte left gives two characters and "==", two give three and "=": "M" becomes "TQ=="
        // and "Ma" becomes "TWE=".
        uint32_t group = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2)
            group |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}
