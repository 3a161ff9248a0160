/*
 * Answers overlap and containment queries and builds unions from the min/max getters, with borders
 * counted as inside.
 */
#include "engine/math/Rect.h"

#include <algorithm>

namespace engine {

const Size Size::ZERO(0.0f, 0.0f);
const Rect Rect::ZERO(0.0f, 0.0f, 0.0f, 0.0f);

bool Rect::containsPoint(const Vec2& p) const
{
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& r) const
{
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
}

bool Rect::intersectsCircle(const Vec2& center, float radius) const
{
    // Clamping the centre gives the rectangle's nearest point. For a 10x10 rectangle at the
    // origin, centre (13, 14) gives (10, 10), and 9 + 16 just reaches a radius of 5.
    float cx = std::max(getMinX(), std::min(center.x, getMaxX()));
    float cy = std::max(getMinY(), std::min(center.y, getMaxY()));
    float dx = center.x - cx;
    float dy = center.y - cy;
    return dx * dx + dy * dy <= radius * radius;
}

Rect Rect::unionWithRect(const Rect& r) const
{
    // An empty rectangle still counts: ZERO joined with (5, 5, 1, 1) gives (0, 0, 6, 6).
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

} // namespace engine
