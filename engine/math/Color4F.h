/*
 * Holds a four-channel float colour and its conversions from the byte colours. The constructor
 * stores values as given, without clamping them to 0..1.
 */
#pragma once

namespace engine {

struct Color3B;
struct Color4B;

/// An RGBA colour in floats 0..1 (clear colour, draw-node colours).
struct Color4F {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float rr, float gg, float bb, float aa) : r(rr), g(gg), b(bb), a(aa) {}
    Color4F(const Color3B& color, float alpha);
    explicit Color4F(const Color4B& color);

    // Exact float comparison with no tolerance: colours that differ by rounding are unequal, and a
    // NaN channel never matches.
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4F& o) const { return !(*this == o); }

    static const Color4F WHITE;
    static const Color4F YELLOW;
    static const Color4F BLUE;
    static const Color4F GREEN;
    static const Color4F RED;
    static const Color4F MAGENTA;
    static const Color4F BLACK;
    static const Color4F ORANGE;
    static const Color4F GRAY;
};

} // namespace engine
