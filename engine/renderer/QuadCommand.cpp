/*
 * Presents an array of quads to TrianglesCommand as plain vertices plus an index list. The
 * vertices are used in place, while the indices come from one table shared by all quad commands,
 * since their pattern depends only on a quad's position in the run.
 */
#include "engine/renderer/QuadCommand.h"

#include "engine/renderer/Texture2D.h"

#include <vector>

namespace engine {

namespace {

/// Indices for quads laid out tl, bl, tr, br: shared by every command, grown once.
unsigned short* sharedIndices(ssize_t quadCount)
{
    static std::vector<unsigned short> indices;
    size_t needed = static_cast<size_t>(quadCount) * 6;
    if (indices.size() < needed) {
        size_t quads = static_cast<size_t>(quadCount);
        size_t old = indices.size() / 6;
        indices.resize(quads * 6);
        // Quad 0 gets 0, 1, 2, 3, 2, 1 and quad 1 gets 4, 5, 6, 7, 6, 5: two triangles with the
        // same winding that share the edge from bl to tr. At MAX_QUADS the last index is 16383 * 4
        // + 3 = 65535, the largest a 16-bit index can hold.
        for (size_t i = old; i < quads; ++i) {
            unsigned short base = static_cast<unsigned short>(i * 4);
            unsigned short* idx = &indices[i * 6];
            idx[0] = base;
            idx[1] = static_cast<unsigned short>(base + 1);
            idx[2] = static_cast<unsigned short>(base + 2);
            idx[3] = static_cast<unsigned short>(base + 3);
            idx[4] = static_cast<unsigned short>(base + 2);
            idx[5] = static_cast<unsigned short>(base + 1);
        }
    }
    return indices.data();
}

} // namespace

QuadCommand::QuadCommand()
{
    _type = Type::QUAD_COMMAND;
}

void QuadCommand::init(float globalOrder, GLuint textureID, GLProgramState* glProgramState, const BlendFunc& blendType,
                       V3F_C4B_T2F_Quad* quads, ssize_t quadCount, const Mat4& mv, uint32_t flags)
{
    if (quadCount > MAX_QUADS) {
        quadCount = MAX_QUADS;
    }
    if (quadCount < 0) {
        quadCount = 0;
    }
    _quads = quads;
    _quadCount = quadCount;
    Triangles triangles;
    // Relies on a quad being exactly four vertices in the order tl, bl, tr, br, with no padding.
    triangles.verts = reinterpret_cast<V3F_C4B_T2F*>(quads);
    triangles.vertCount = static_cast<int>(quadCount * 4);
    // Grown to the full size at once so the pointer stays valid for the whole frame.
    triangles.indices = sharedIndices(MAX_QUADS);
    triangles.indexCount = static_cast<int>(quadCount * 6);
    TrianglesCommand::init(globalOrder, textureID, glProgramState, blendType, triangles, mv, flags);
    // Set after the base init, so that the quad type is the one that stands.
    _type = Type::QUAD_COMMAND;
}

void QuadCommand::init(float globalOrder, Texture2D* texture, GLProgramState* glProgramState, const BlendFunc& blendType,
                       V3F_C4B_T2F_Quad* quads, ssize_t quadCount, const Mat4& mv, uint32_t flags)
{
    // The texture's name is read now; if it changes later, the command needs another init.
    init(globalOrder, texture != nullptr ? texture->getName() : 0, glProgramState, blendType, quads, quadCount, mv,
         flags);
}

} // namespace engine
