/*
 * Remembers the program, active unit, textures, blending and vertex attributes last set, and skips
 * GL calls that would change nothing. Callers on a thread without the context are turned away
 * before the cache is touched, so it records only calls that were really made. It holds true only
 * while all GL changes of this state pass through here; after foreign GL code,
 * invalidateStateCache makes the next calls go through again.
 */
#include "engine/renderer/GLStateCache.h"

#include <GL/glew.h>

#include <thread>

namespace engine {
namespace GL {

namespace {

constexpr int kMaxTextureUnits = 16;
constexpr int kMaxAttributes = 16;

bool s_contextReady = false;
std::thread::id s_contextThread;
unsigned int s_generation = 0;
GLuint s_program = static_cast<GLuint>(-1);
GLuint s_activeUnit = static_cast<GLuint>(-1);
GLuint s_boundTextures[kMaxTextureUnits];
GLenum s_blendSrc = static_cast<GLenum>(-1);
GLenum s_blendDst = static_cast<GLenum>(-1);
uint32_t s_attribFlags = 0;
bool s_cacheValid = false;

// Fills the cache with values no caller normally passes, meaning unknown, so the next request for
// each state differs and reaches GL.
void resetCache()
{
    s_program = static_cast<GLuint>(-1);
    s_activeUnit = static_cast<GLuint>(-1);
    for (GLuint& t : s_boundTextures) {
        t = static_cast<GLuint>(-1);
    }
    s_blendSrc = static_cast<GLenum>(-1);
    s_blendDst = static_cast<GLenum>(-1);
    s_attribFlags = 0xffffffffu;
    s_cacheValid = true;
}

} // namespace

bool isContextReady()
{
    // Only the thread that owns the context may call GL; others keep pixels for a later upload.
    return s_contextReady && std::this_thread::get_id() == s_contextThread;
}

unsigned int contextGeneration()
{
    return s_generation;
}

// Must be called on the thread that has the context current, because that thread's id is what
// isContextReady compares with.
void setContextReady(bool ready)
{
    // Every new context starts empty, even one opened while another is still alive: names made
    // in the old one mean nothing (or something else) in the new one.
    if (ready) {
        ++s_generation;
    }
    s_contextReady = ready;
    s_contextThread = std::this_thread::get_id();
    resetCache();
}

void invalidateStateCache()
{
    resetCache();
}

void useProgram(GLuint program)
{
    if (!isContextReady()) {
        return;
    }
    if (program != s_program) {
        s_program = program;
        glUseProgram(program);
    }
}

void deleteProgram(GLuint program)
{
    if (!isContextReady() || program == 0) {
        return;
    }
    // GL may give a deleted name to a new program; a stale entry would then make useProgram skip a
    // call it needs.
    if (program == s_program) {
        s_program = static_cast<GLuint>(-1);
    }
    glDeleteProgram(program);
}

void bindTexture2D(GLuint textureId)
{
    bindTexture2DN(0, textureId);
}

void bindTexture2DN(GLuint textureUnit, GLuint textureId)
{
    if (!isContextReady() || textureUnit >= kMaxTextureUnits) {
        return;
    }
    // When the texture is already bound, the active unit is left as it was, so a caller that needs
    // this unit active must also call activeTexture.
    if (s_boundTextures[textureUnit] != textureId) {
        s_boundTextures[textureUnit] = textureId;
        if (s_activeUnit != textureUnit) {
            s_activeUnit = textureUnit;
            glActiveTexture(GL_TEXTURE0 + textureUnit);
        }
        glBindTexture(GL_TEXTURE_2D, textureId);
    }
}

void activeTexture(GLuint unit)
{
    if (!isContextReady()) {
        return;
    }
    if (s_activeUnit != unit) {
        s_activeUnit = unit;
        glActiveTexture(GL_TEXTURE0 + unit);
    }
}

void deleteTexture(GLuint textureId)
{
    if (!isContextReady() || textureId == 0) {
        return;
    }
    // Deleting a texture unbinds it in GL and frees its name for reuse, so every unit that
    // remembers it must forget it.
    for (GLuint& t : s_boundTextures) {
        if (t == textureId) {
            t = static_cast<GLuint>(-1);
        }
    }
    glDeleteTextures(1, &textureId);
}

void blendFunc(GLenum sfactor, GLenum dfactor)
{
    if (!isContextReady()) {
        return;
    }
    if (sfactor == s_blendSrc && dfactor == s_blendDst) {
        return;
    }
    s_blendSrc = sfactor;
    s_blendDst = dfactor;
    // Source times one plus destination times zero is a plain overwrite, which needs no blending.
    if (sfactor == GL_ONE && dfactor == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(sfactor, dfactor);
    }
}

void blendResetToCache()
{
    if (!isContextReady()) {
        return;
    }
    glBlendEquation(GL_FUNC_ADD);
    GLenum src = s_blendSrc;
    GLenum dst = s_blendDst;
    // Forgetting the pair first keeps blendFunc from seeing it as already set and returning early.
    // If no pair was known, only the equation is restored.
    s_blendSrc = s_blendDst = static_cast<GLenum>(-1);
    if (src != static_cast<GLenum>(-1)) {
        blendFunc(src, dst);
    }
}

// Compares wanted and cached bits one attribute at a time. Going from 7 to 1 disables attributes 1
// and 2 and leaves 0 alone; after a reset, flags 1 enables 0 and disables the other fifteen.
void enableVertexAttribs(uint32_t flags)
{
    if (!isContextReady()) {
        return;
    }
    for (int i = 0; i < kMaxAttributes; ++i) {
        uint32_t bit = 1u << i;
        bool wanted = (flags & bit) != 0;
        bool had = (s_attribFlags & bit) != 0;
        if (wanted != had || s_attribFlags == 0xffffffffu) {
            if (wanted) {
                glEnableVertexAttribArray(i);
            } else if (i < 3 || had) {
                glDisableVertexAttribArray(i);
            }
        }
    }
    s_attribFlags = flags;
}

} // namespace GL
} // namespace engine
