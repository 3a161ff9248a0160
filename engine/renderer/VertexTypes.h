#pragma once

#include "engine/math/Color4B.h"
#include "engine/math/Vec3.h"

namespace engine {

/// A texture coordinate.
struct Tex2F {
    float u = 0.0f;
    float v = 0.0f;
};

/// The vertex every batched command uses: position, colour, texture coordinate.
struct V3F_C4B_T2F {
    Vec3 vertices;
    Color4B colors;
    Tex2F texCoords;
};

/// Four vertices of a sprite-like quad.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl;
    V3F_C4B_T2F bl;
    V3F_C4B_T2F tr;
    V3F_C4B_T2F br;
};

} // namespace engine
