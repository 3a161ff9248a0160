#pragma once

#include "engine/math/Mat4.h"
#include "engine/renderer/BlendFunc.h"
#include "engine/renderer/GLTypes.h"
#include "engine/renderer/RenderCommand.h"
#include "engine/renderer/VertexTypes.h"

namespace engine {

class GLProgramState;
class Texture2D;

/// Textured, coloured triangles in node space. Consecutive commands with the same texture,
/// program (state) and blend func are drawn by the renderer in one call.
class TrianglesCommand : public RenderCommand {
public:
    /// Vertices and indices stay owned by the node and must live until the frame is rendered.
    struct Triangles {
        V3F_C4B_T2F* verts = nullptr;
        unsigned short* indices = nullptr;
        int vertCount = 0;
        int indexCount = 0;
    };

    TrianglesCommand();

    void init(float globalOrder, GLuint textureID, GLProgramState* glProgramState, const BlendFunc& blendType,
              const Triangles& triangles, const Mat4& mv, uint32_t flags);
    /// Same, taking the texture object (its name is read now).
    void init(float globalOrder, Texture2D* texture, GLProgramState* glProgramState, const BlendFunc& blendType,
              const Triangles& triangles, const Mat4& mv, uint32_t flags);

    GLuint getTextureID() const { return _textureID; }
    GLProgramState* getGLProgramState() const { return _glProgramState; }
    const BlendFunc& getBlendType() const { return _blendType; }
    const Triangles& getTriangles() const { return _triangles; }
    const V3F_C4B_T2F* getVertices() const { return _triangles.verts; }
    int getVertexCount() const { return _triangles.vertCount; }
    const unsigned short* getIndices() const { return _triangles.indices; }
    int getIndexCount() const { return _triangles.indexCount; }
    const Mat4& getModelView() const { return _mv; }
    /// Whether both can go into one draw call.
    bool sameMaterial(const TrianglesCommand& other) const;

protected:
    GLuint _textureID = 0;
    GLProgramState* _glProgramState = nullptr;
    /// Program or state the material is keyed on (states with uniforms of their own never share).
    const void* _materialKey = nullptr;
    BlendFunc _blendType;
    Triangles _triangles;
    Mat4 _mv;
};

} // namespace engine
