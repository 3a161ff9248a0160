#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// An RGBA picture drawn in code, with smooth edges, for the generated skeletons' atlases.
class Canvas final {
public:
    Canvas(int width, int height);
    /// A canvas width x height layout units large whose shapes are drawn `fine` times finer.
    static Canvas finer(int width, int height, float fine);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    /// Every later shape is drawn this many times larger, so that a picture laid out in small
    /// coordinates comes out at a finer resolution (paste stays in pixels).
    void setScale(float scale) { _scale = scale; }

    /// Fills a disc (x, y: centre in pixels, y down) blending colour over what is there.
    void fillCircle(float x, float y, float radius, uint32_t rgba);
    /// Fills a ring between two radii, optionally only the arc from startDegrees over sweepDegrees.
    void fillRing(float x, float y, float inner, float outer, uint32_t rgba, float startDegrees = 0.0f,
                  float sweepDegrees = 360.0f);
    /// Fills a convex or concave polygon (x, y pairs).
    void fillPolygon(const std::vector<float>& points, uint32_t rgba);
    void fillRect(float x, float y, float width, float height, uint32_t rgba);
    /// Copies another canvas in at (x, y).
    void paste(const Canvas& other, int x, int y);
    bool writePng(const std::string& path) const;

private:
    /// Blends colour at a pixel with a coverage of 0..1.
    void blend(int x, int y, uint32_t rgba, float coverage);
    template <typename Inside>
    void fillShape(float left, float top, float right, float bottom, uint32_t rgba, Inside inside);

    int _width;
    int _height;
    float _scale = 1.0f;
    std::vector<uint8_t> _pixels;
};
