/*
 * Rasterises simple shapes into an RGBA byte buffer and saves it as a PNG. Discs, rings and
 * polygons multiply their coordinates by the current scale, then hand a bounding box and an inside
 * test to fillShape, which measures how much of each pixel is covered and passes that to blend.
 * Shapes therefore layer in call order, later ones over earlier ones, and a scale change affects
 * only what is drawn after it. Pasting skips this path and copies pixels directly.
 */
#include "Canvas.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSamples = 4; // per axis, for smooth edges

} // namespace

// Sizes below 1 are raised to 1, so the buffer is never empty; it starts fully transparent.
Canvas::Canvas(int width, int height) :
    _width(std::max(1, width)), _height(std::max(1, height)), _pixels(static_cast<size_t>(_width) * _height * 4, 0)
{
}

Canvas Canvas::finer(int width, int height, float fine)
{
    // The pixel size is truncated, so 33 units at 1.5 give 49 pixels, not 49.5.
    Canvas c(static_cast<int>(width * fine), static_cast<int>(height * fine));
    c.setScale(fine);
    return c;
}

void Canvas::blend(int x, int y, uint32_t rgba, float coverage)
{
    if (x < 0 || y < 0 || x >= _width || y >= _height || coverage <= 0.0f) {
        return;
    }
    uint8_t* pixel = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    // Source-over with straight alpha: an opaque colour at half coverage over an empty pixel keeps
    // its full colour and stores alpha 128.
    const float sourceAlpha = static_cast<float>(rgba & 0xff) / 255.0f * coverage;
    const float destinationAlpha = pixel[3] / 255.0f;
    const float outAlpha = sourceAlpha + destinationAlpha * (1.0f - sourceAlpha);
    const float source[3] = {static_cast<float>((rgba >> 24) & 0xff), static_cast<float>((rgba >> 16) & 0xff),
                             static_cast<float>((rgba >> 8) & 0xff)};
    for (int c = 0; c < 3; ++c) {
        // Dividing by the resulting alpha undoes the weighting; the test avoids 0/0 when both
        // sides are transparent.
        const float mixed = outAlpha > 0.0f
                                ? (source[c] * sourceAlpha + pixel[c] * destinationAlpha * (1.0f - sourceAlpha)) / outAlpha
                                : 0.0f;
        pixel[c] = static_cast<uint8_t>(std::clamp(mixed + 0.5f, 0.0f, 255.0f));
    }
    pixel[3] = static_cast<uint8_t>(std::clamp(outAlpha * 255.0f + 0.5f, 0.0f, 255.0f));
}

template <typename Inside>
void Canvas::fillShape(float left, float top, float right, float bottom, uint32_t rgba, Inside inside)
{
    // Clipping the box to the picture keeps the loops short, and a shape wholly outside leaves
    // them empty.
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(_width - 1, static_cast<int>(std::ceil(right)));
    const int y1 = std::min(_height - 1, static_cast<int>(std::ceil(bottom)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of a 4 x 4 grid, at 0.125, 0.375, 0.625 and 0.875
                    // of the pixel.
                    const float px = x + (sx + 0.5f) / kSamples;
                    const float py = y + (sy + 0.5f) / kSamples;
                    hits += inside(px, py) ? 1 : 0;
                }
            }
            blend(x, y, rgba, static_cast<float>(hits) / (kSamples * kSamples));
        }
    }
}

void Canvas::fillCircle(float x, float y, float radius, uint32_t rgba)
{
    x *= _scale;
    y *= _scale;
    radius *= _scale;
    // The test captures copies, so the scaling above has to come first.
    fillShape(x - radius, y - radius, x + radius, y + radius, rgba, [=](float px, float py) {
        return (px - x) * (px - x) + (py - y) * (py - y) <= radius * radius;
    });
}

void Canvas::fillRing(float x, float y, float inner, float outer, uint32_t rgba, float startDegrees, float sweepDegrees)
{
    x *= _scale;
    y *= _scale;
    inner *= _scale;
    outer *= _scale;
    fillShape(x - outer, y - outer, x + outer, y + outer, rgba, [=](float px, float py) {
        const float d2 = (px - x) * (px - x) + (py - y) * (py - y);
        if (d2 > outer * outer || d2 < inner * inner) {
            return false;
        }
        if (sweepDegrees >= 360.0f) {
            return true;
        }
        // Taking y - py turns the downward y axis over, so angles run counter-clockwise from the
        // right.
        float angle = std::atan2(y - py, px - x) * 57.29578f - startDegrees;
        // Adding 720 keeps fmod from going negative: with a start of 350 and a sweep of 20, a
        // point at 5 degrees gives -345, then 375, then 15, which is inside.
        angle = std::fmod(angle + 720.0f, 360.0f);
        return angle <= sweepDegrees;
    });
}

void Canvas::fillPolygon(const std::vector<float>& unscaled, uint32_t rgba)
{
    // Fewer than three points enclose nothing.
    if (unscaled.size() < 6) {
        return;
    }
    std::vector<float> points(unscaled);
    for (float& value : points) {
        value *= _scale;
    }
    float left = points[0], right = points[0], top = points[1], bottom = points[1];
    for (size_t i = 0; i + 1 < points.size(); i += 2) {
        left = std::min(left, points[i]);
        right = std::max(right, points[i]);
        top = std::min(top, points[i + 1]);
        bottom = std::max(bottom, points[i + 1]);
    }
    const size_t count = points.size() / 2;
    fillShape(left, top, right, bottom, rgba, [&](float px, float py) {
        bool inside = false;
        // Starting j at the last point closes the outline without repeating the first.
        for (size_t i = 0, j = count - 1; i < count; j = i++) {
            const float xi = points[i * 2], yi = points[i * 2 + 1];
            const float xj = points[j * 2], yj = points[j * 2 + 1];
            // Even-odd rule: each edge crossed to the right of the sample flips the result. The
            // first condition also rules out horizontal edges, so yj - yi is never zero here.
            if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) {
                inside = !inside;
            }
        }
        return inside;
    });
}

void Canvas::fillRect(float x, float y, float width, float height, uint32_t rgba)
{
    // Coordinates go on unscaled, because fillPolygon applies the scale; doing it here too would
    // apply it twice.
    fillPolygon({x, y, x + width, y, x + width, y + height, x, y + height}, rgba);
}

void Canvas::paste(const Canvas& other, int x, int y)
{
    for (int row = 0; row < other._height; ++row) {
        for (int column = 0; column < other._width; ++column) {
            const int tx = x + column;
            const int ty = y + row;
            if (tx < 0 || ty < 0 || tx >= _width || ty >= _height) {
                continue;
            }
            const uint8_t* source = &other._pixels[(static_cast<size_t>(row) * other._width + column) * 4];
            uint8_t* target = &_pixels[(static_cast<size_t>(ty) * _width + tx) * 4];
            // All four channels are replaced, so transparent source pixels erase what was there.
            std::copy(source, source + 4, target);
        }
    }
}

bool Canvas::writePng(const std::string& path) const
{
    return stbi_write_png(path.c_str(), _width, _height, 4, _pixels.data(), _width * 4) != 0;
}
