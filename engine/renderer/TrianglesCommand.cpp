/*
 * Records one batch of textured triangles for the renderer and works out the key that decides
 * whether neighbouring commands can be merged. The overload taking a texture object reads its name
 * and hands over to the other init, which fills every field that sameMaterial later compares.
 */
#include "engine/renderer/TrianglesCommand.h"

#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

TrianglesCommand::TrianglesCommand()
{
    _type = Type::TRIANGLES_COMMAND;
}

void TrianglesCommand::init(float globalOrder, GLuint textureID, GLProgramState* glProgramState,
                            const BlendFunc& blendType, const Triangles& triangles, const Mat4& mv, uint32_t flags)
{
    RenderCommand::init(globalOrder, flags);
    _textureID = textureID;
    _glProgramState = glProgramState;
    _blendType = blendType;
    _triangles = triangles;
    _mv = mv;
    // Keys are compared by address: a state with uniforms merges only with commands using that
    // same state object, while states without uniforms merge whenever their program is the same.
    if (glProgramState == nullptr) {
        _materialKey = nullptr;
    } else if (glProgramState->getUniformCount() > 0) {
        _materialKey = glProgramState;
    } else {
        _materialKey = glProgramState->getGLProgram();
    }
}

void TrianglesCommand::init(float globalOrder, Texture2D* texture, GLProgramState* glProgramState,
                            const BlendFunc& blendType, const Triangles& triangles, const Mat4& mv, uint32_t flags)
{
    init(globalOrder, texture != nullptr ? texture->getName() : 0, glProgramState, blendType, triangles, mv, flags);
}

bool TrianglesCommand::sameMaterial(const TrianglesCommand& other) const
{
    return _textureID == other._textureID && _materialKey == other._materialKey && _blendType == other._blendType;
}

} // namespace engine
