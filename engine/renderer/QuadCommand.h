#pragma once

#include "engine/renderer/TrianglesCommand.h"

#include <sys/types.h>

namespace engine {

/// A run of quads (sprites, glyphs, particles) drawn as triangles with shared index data.
class QuadCommand final : public TrianglesCommand {
public:
    /// Most quads one command draws (16-bit indices).
    static constexpr ssize_t MAX_QUADS = 16384;

    QuadCommand();

    /// quads stay owned by the node until the frame is rendered; counts above MAX_QUADS are cut.
    void init(float globalOrder, GLuint textureID, GLProgramState* glProgramState, const BlendFunc& blendType,
              V3F_C4B_T2F_Quad* quads, ssize_t quadCount, const Mat4& mv, uint32_t flags);
    void init(float globalOrder, Texture2D* texture, GLProgramState* glProgramState, const BlendFunc& blendType,
              V3F_C4B_T2F_Quad* quads, ssize_t quadCount, const Mat4& mv, uint32_t flags);

    V3F_C4B_T2F_Quad* getQuads() const { return _quads; }
    ssize_t getQuadCount() const { return _quadCount; }

private:
    V3F_C4B_T2F_Quad* _quads = nullptr;
    ssize_t _quadCount = 0;
};

} // namespace engine
