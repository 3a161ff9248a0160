#pragma once

#include "engine/renderer/GLTypes.h"

namespace engine {

/// GL blend factors as plain numbers, so that no GL header is needed to name them.
namespace blend {
constexpr GLenum ZERO = 0;
constexpr GLenum ONE = 1;
constexpr GLenum SRC_COLOR = 0x0300;
constexpr GLenum ONE_MINUS_SRC_COLOR = 0x0301;
constexpr GLenum SRC_ALPHA = 0x0302;
constexpr GLenum ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr GLenum DST_ALPHA = 0x0304;
constexpr GLenum ONE_MINUS_DST_ALPHA = 0x0305;
constexpr GLenum DST_COLOR = 0x0306;
constexpr GLenum ONE_MINUS_DST_COLOR = 0x0307;
} // namespace blend

/// Source and destination blend factors of a drawn node.
struct BlendFunc {
    GLenum src = blend::ONE;
    GLenum dst = blend::ONE_MINUS_SRC_ALPHA;

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
    bool operator<(const BlendFunc& o) const { return src < o.src || (src == o.src && dst < o.dst); }

    /// Blending off: {ONE, ZERO}.
    static const BlendFunc DISABLE;
    /// {ONE, ONE_MINUS_SRC_ALPHA}: textures with premultiplied alpha.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    /// {SRC_ALPHA, ONE_MINUS_SRC_ALPHA}.
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    /// {SRC_ALPHA, ONE}.
    static const BlendFunc ADDITIVE;
};

} // namespace engine
