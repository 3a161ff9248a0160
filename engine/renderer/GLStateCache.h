#pragma once

#include "engine/renderer/GLTypes.h"

#include <cstdint>

namespace engine {

/// Small cache of GL state shared by every drawing path, so that bindings the renderer made are
/// not repeated and custom draw code can rely on the same view of the state.
namespace GL {

enum {
    VERTEX_ATTRIB_FLAG_NONE = 0,
    VERTEX_ATTRIB_FLAG_POSITION = 1 << 0,
    VERTEX_ATTRIB_FLAG_COLOR = 1 << 1,
    VERTEX_ATTRIB_FLAG_TEX_COORD = 1 << 2,
    VERTEX_ATTRIB_FLAG_POS_COLOR_TEX = VERTEX_ATTRIB_FLAG_POSITION | VERTEX_ATTRIB_FLAG_COLOR | VERTEX_ATTRIB_FLAG_TEX_COORD,
};

/// Whether a GL context exists and this is the thread it is current on (set by the view).
bool isContextReady();
/// Called by the view when it has made its context current, and with false before it goes.
void setContextReady(bool ready);
/// Counts contexts made so far: GL names from an older context are no longer valid.
unsigned int contextGeneration();

/// Forgets the cached state (after a new context or foreign GL code).
void invalidateStateCache();
void useProgram(GLuint program);
void deleteProgram(GLuint program);
void bindTexture2D(GLuint textureId);
void bindTexture2DN(GLuint textureUnit, GLuint textureId);
/// Makes GL_TEXTURE0 + unit the active unit.
void activeTexture(GLuint unit);
void deleteTexture(GLuint textureId);
/// Enables blending with the factors, or disables it for {GL_ONE, GL_ZERO}.
void blendFunc(GLenum sfactor, GLenum dfactor);
void blendResetToCache();
/// Enables exactly the attributes in flags (position 0, colour 1, texture coordinate 2).
void enableVertexAttribs(uint32_t flags);

} // namespace GL

} // namespace engine
