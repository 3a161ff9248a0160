/*
 * Supplies 2-D vector arithmetic as a small value type. Methods that return a Vec2 by value leave
 * the operands unchanged, while the void methods and compound assignments edit x and y in place.
 * Angles are in radians, and a rotation can be given either as an angle or as a cosine/sine pair
 * such as forAngle() returns.
 */
#pragma once

#include <cmath>

namespace engine {

/// A 2-D point or vector in points.
class Vec2 {
public:
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}

    void set(float xx, float yy) { x = xx; y = yy; }
    void setZero() { x = y = 0.0f; }
    // Exact test; rotate() uses it to skip the pivot shift.
    bool isZero() const { return x == 0.0f && y == 0.0f; }
    bool isOne() const { return x == 1.0f && y == 1.0f; }

    float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root, which is enough when only comparing lengths.
    float lengthSquared() const { return x * x + y * y; }
    float getLength() const { return length(); }
    float getLengthSq() const { return lengthSquared(); }
    float distance(const Vec2& v) const { return (*this - v).length(); }
    float distanceSquared(const Vec2& v) const { return (*this - v).lengthSquared(); }
    float getDistance(const Vec2& v) const { return distance(v); }
    float getDistanceSq(const Vec2& v) const { return distanceSquared(v); }

    /// Scales to unit length; a zero vector stays zero.
    void normalize();
    Vec2 getNormalized() const { Vec2 v(*this); v.normalize(); return v; }

    float dot(const Vec2& v) const { return x * v.x + y * v.y; }
    // Positive when v lies counter-clockwise of this vector: (1, 0) cross (0, 1) is 1.
    float cross(const Vec2& v) const { return x * v.y - y * v.x; }
    // Quarter turn counter-clockwise, (1, 0) to (0, 1); getRPerp() turns the other way.
    Vec2 getPerp() const { return Vec2(-y, x); }
    Vec2 getRPerp() const { return Vec2(y, -x); }
    Vec2 getMidpoint(const Vec2& v) const { return Vec2((x + v.x) * 0.5f, (y + v.y) * 0.5f); }
    // Alpha is not clamped, so values outside 0 to 1 extrapolate. From (0, 0) to (8, 4) at 0.25
    // gives (2, 1).
    Vec2 lerp(const Vec2& to, float alpha) const { return *this * (1.0f - alpha) + to * alpha; }

    /// Angle of the vector in radians, counter-clockwise from +x.
    float getAngle() const { return std::atan2(y, x); }
    /// Signed angle in radians from this vector to other.
    float getAngle(const Vec2& other) const;

    /// Rotates in place by the rotation whose cosine/sine are given by point.
    void rotate(const Vec2& point, float angle);
    // Multiplies the two as complex numbers: the angles add and the lengths multiply, so other
    // must have unit length for a pure rotation.
    Vec2 rotate(const Vec2& other) const { return Vec2(x * other.x - y * other.y, x * other.y + y * other.x); }
    // Multiplies by the conjugate of other, which undoes rotate() when other has unit length.
    Vec2 unrotate(const Vec2& other) const { return Vec2(x * other.x + y * other.y, y * other.x - x * other.y); }
    /// Rotated copy around pivot by angle radians (counter-clockwise).
    Vec2 rotateByAngle(const Vec2& pivot, float angle) const;
    static Vec2 forAngle(float a) { return Vec2(std::cos(a), std::sin(a)); }

    // A zero-length other yields the zero vector instead of a division by zero. Projecting (3, 4)
    // on (2, 0) scales other by 6 / 4, giving (3, 0).
    Vec2 project(const Vec2& other) const { float d = other.dot(other); return d == 0.0f ? Vec2() : other * (dot(other) / d); }
    bool equals(const Vec2& v) const { return x == v.x && y == v.y; }
    // Each axis is checked alone, so the tolerance is a square around v, not a circle.
    bool fuzzyEquals(const Vec2& v, float variance) const { return std::fabs(x - v.x) <= variance && std::fabs(y - v.y) <= variance; }

    void add(const Vec2& v) { x += v.x; y += v.y; }
    void subtract(const Vec2& v) { x -= v.x; y -= v.y; }
    void scale(float s) { x *= s; y *= s; }
    void negate() { x = -x; y = -y; }
    void clamp(const Vec2& min, const Vec2& max);

    Vec2 operator+(const Vec2& v) const { return Vec2(x + v.x, y + v.y); }
    Vec2 operator-(const Vec2& v) const { return Vec2(x - v.x, y - v.y); }
    Vec2 operator-() const { return Vec2(-x, -y); }
    Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
    Vec2& operator+=(const Vec2& v) { x += v.x; y += v.y; return *this; }
    Vec2& operator-=(const Vec2& v) { x -= v.x; y -= v.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    Vec2& operator/=(float s) { x /= s; y /= s; return *this; }
    bool operator==(const Vec2& v) const { return x == v.x && y == v.y; }
    bool operator!=(const Vec2& v) const { return !(*this == v); }
    // Orders by x, then by y, in step with the exact operator==, so vectors can be keys in ordered
    // containers.
    bool operator<(const Vec2& v) const { return x < v.x || (x == v.x && y < v.y); }

    static const Vec2 ZERO;
    static const Vec2 ONE;
    static const Vec2 UNIT_X;
    static const Vec2 UNIT_Y;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

// Free function because the left operand is a float.
inline Vec2 operator*(float s, const Vec2& v) { return Vec2(v.x * s, v.y * s); }

using Point = Vec2;

} // namespace engine
