/*
 * Defines the shared vector constants and the longer Vec2 operations; the in-place methods
 * overwrite x and y, while the const ones work on copies.
 */
#include "engine/math/Vec2.h"

#include "engine/math/MathUtil.h"

namespace engine {

const Vec2 Vec2::ZERO(0.0f, 0.0f);
const Vec2 Vec2::ONE(1.0f, 1.0f);
const Vec2 Vec2::UNIT_X(1.0f, 0.0f);
const Vec2 Vec2::UNIT_Y(0.0f, 1.0f);
// Anchors are fractions of a width and height with y pointing up, so top is 1 and bottom is 0.
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0.0f, 1.0f);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1.0f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT(1.0f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT(0.0f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_TOP(0.5f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM(0.5f, 0.0f);

void Vec2::normalize()
{
    float n = x * x + y * y;
    // Unit vectors need no work, and very short ones stay unchanged so the division cannot blow
    // up. For (3, 4), n is 25 and the result (0.6, 0.8).
    if (n == 1.0f || n < MATH_TOLERANCE) {
        return;
    }
    n = 1.0f / std::sqrt(n);
    x *= n;
    y *= n;
}

float Vec2::getAngle(const Vec2& other) const
{
    Vec2 a = getNormalized();
    Vec2 b = other.getNormalized();
    // Cross and dot act as sine and cosine, giving a signed angle: from (1, 0) to (0, 1) is +pi/2,
    // the reverse -pi/2.
    float angle = std::atan2(a.cross(b), a.dot(b));
    if (std::fabs(angle) < MATH_EPSILON) {
        return 0.0f;
    }
    return angle;
}

// Turns this point counter-clockwise about point by angle radians: (2, 1) about (1, 1) by pi/2
// becomes (1, 2).
void Vec2::rotate(const Vec2& point, float angle)
{
    float s = std::sin(angle);
    float c = std::cos(angle);
    if (point.isZero()) {
        // The new x waits in tx because the y line still needs the old one.
        float tx = x * c - y * s;
        y = y * c + x * s;
        x = tx;
    } else {
        float tx = x - point.x;
        float ty = y - point.y;
        x = tx * c - ty * s + point.x;
        y = ty * c + tx * s + point.y;
    }
}

Vec2 Vec2::rotateByAngle(const Vec2& pivot, float angle) const
{
    Vec2 r(*this);
    r.rotate(pivot, angle);
    return r;
}

void Vec2::clamp(const Vec2& min, const Vec2& max)
{
    x = MathUtil::clamp(x, min.x, max.x);
    y = MathUtil::clamp(y, min.y, max.y);
}

} // namespace engine
