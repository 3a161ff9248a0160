/*
 * Holds a three-byte colour that starts as black and compares channel by channel. Conversions from
 * the four-channel colours are explicit, since the result has no field for their alpha.
 */
#pragma once

#include "engine/renderer/GLTypes.h"

namespace engine {

struct Color4B;
struct Color4F;

/// An RGB colour in bytes, the node colour.
struct Color3B {
    GLubyte r = 0;
    GLubyte g = 0;
    GLubyte b = 0;

    constexpr Color3B() = default;
    constexpr Color3B(GLubyte rr, GLubyte gg, GLubyte bb) : r(rr), g(gg), b(bb) {}
    explicit Color3B(const Color4B& color);
    explicit Color3B(const Color4F& color);

    bool equals(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator==(const Color3B& o) const { return equals(o); }
    bool operator!=(const Color3B& o) const { return !equals(o); }

    // Only declared here, because a struct is still incomplete inside its own body.
    static const Color3B WHITE;
    static const Color3B YELLOW;
    static const Color3B BLUE;
    static const Color3B GREEN;
    static const Color3B RED;
    static const Color3B MAGENTA;
    static const Color3B BLACK;
    static const Color3B ORANGE;
    static const Color3B GRAY;
};

} // namespace engine
