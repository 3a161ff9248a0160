/*
 * Holds a four-byte colour with alpha, compared on all four channels. Its conversions need only
 * forward declarations of the other colour types, which keeps the colour headers from including
 * each other.
 */
#pragma once

#include "engine/renderer/GLTypes.h"

namespace engine {

struct Color3B;
struct Color4F;

/// An RGBA colour in bytes (vertex colours, layer colours).
struct Color4B {
    GLubyte r = 0;
    GLubyte g = 0;
    GLubyte b = 0;
    GLubyte a = 0;

    // Alpha starts at 0 as well, so an opaque colour needs 255 passed explicitly.
    constexpr Color4B() = default;
    constexpr Color4B(GLubyte rr, GLubyte gg, GLubyte bb, GLubyte aa) : r(rr), g(gg), b(bb), a(aa) {}
    Color4B(const Color3B& color, GLubyte alpha);
    explicit Color4B(const Color4F& color);

    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE;
    static const Color4B YELLOW;
    static const Color4B BLUE;
    static const Color4B GREEN;
    static const Color4B RED;
    static const Color4B MAGENTA;
    static const Color4B BLACK;
    static const Color4B ORANGE;
    static const Color4B GRAY;
};

} // namespace engine
