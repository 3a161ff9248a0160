/*
 * Holds a width and height as a plain value whose arithmetic returns new sizes and leaves the
 * operands alone.
 */
#pragma once

#include "engine/math/Vec2.h"

namespace engine {

/// A width and height in points.
class Size {
public:
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    explicit Size(const Vec2& v) : width(v.x), height(v.y) {}

    void setSize(float w, float h) { width = w; height = h; }
    // Exact float comparison, so sizes that differ only by rounding are unequal.
    bool equals(const Size& s) const { return width == s.width && height == s.height; }
    // Implicit, so a Size can be passed where a Vec2 is expected; the reverse conversion is
    // explicit and must be written out.
    operator Vec2() const { return Vec2(width, height); }

    Size operator+(const Size& s) const { return Size(width + s.width, height + s.height); }
    Size operator-(const Size& s) const { return Size(width - s.width, height - s.height); }
    Size operator*(float a) const { return Size(width * a, height * a); }
    Size operator/(float a) const { return Size(width / a, height / a); }
    bool operator==(const Size& s) const { return equals(s); }
    bool operator!=(const Size& s) const { return !equals(s); }

    static const Size ZERO;
};

} // namespace engine
