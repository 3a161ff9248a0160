/*
 * Keeps uniform values by name next to a retained program and sends them to GL at draw time. The
 * setters go through slot, which finds or adds an entry, and make no GL calls, so they work before
 * a context exists. apply makes the program current first and walks the entries second, because
 * glUniform calls write to the program in use. States come from create, one object per call, or
 * from a map keyed by program, where callers share one object and therefore its values.
 */
#include "engine/renderer/GLProgramState.h"

#include "engine/base/Log.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Texture2D.h"

#include <GL/glew.h>

#include <cstring>
#include <unordered_map>

namespace engine {

namespace {
// Borrowed from the map and not retained, so code that releases the map's states must clear this
// pointer as well.
GLProgramState* s_standardState = nullptr;

// The cache holds one reference to each shared state; what is still cached at exit is released.
struct SharedStates final {
    std::unordered_map<GLProgram*, GLProgramState*> states;
    ~SharedStates()
    {
        s_standardState = nullptr;
        for (auto& entry : states) {
            entry.second->release();
        }
    }
};

std::unordered_map<GLProgram*, GLProgramState*>& sharedStates()
{
    static SharedStates shared;
    return shared.states;
}
} // namespace

GLProgramState* GLProgramState::getStandardTextureColorState()
{
    // A failed lookup leaves the pointer null, so the next call tries again and succeeds once the
    // program is in the cache.
    if (s_standardState == nullptr) {
        s_standardState = getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    }
    return s_standardState;
}

GLProgramState* GLProgramState::create(GLProgram* glprogram)
{
    if (glprogram == nullptr) {
        return nullptr;
    }
    GLProgramState* state = new GLProgramState();
    state->setGLProgram(glprogram);
    // The creating reference goes to the autorelease pool: a caller that wants to keep the state
    // must retain it.
    state->autorelease();
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* glprogram)
{
    if (glprogram == nullptr) {
        return nullptr;
    }
    auto& states = sharedStates();
    // A state retains its program, so while it keeps that program the key's address cannot be
    // reused by a new one.
    auto it = states.find(glprogram);
    if (it != states.end()) {
        return it->second;
    }
    GLProgramState* state = new GLProgramState();
    state->setGLProgram(glprogram);
    // There is no autorelease here: the reference from new belongs to the map, and callers get a
    // borrowed pointer.
    states.emplace(glprogram, state);
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& glProgramName)
{
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(glProgramName);
    if (program == nullptr) {
        log("GLProgramState: no program named '%s'", glProgramName.c_str());
        return nullptr;
    }
    return getOrCreateWithGLProgram(program);
}

// Gives up only the map's own references. A state retained elsewhere lives on but is no longer
// found, and the next lookup for its program builds a fresh one without the old values.
void GLProgramState::purgeSharedStates()
{
    s_standardState = nullptr;
    auto& states = sharedStates();
    for (auto& entry : states) {
        entry.second->release();
    }
    states.clear();
}

GLProgramState::GLProgramState() = default;

GLProgramState::~GLProgramState()
{
    // Entries of other types hold a null texture, which the macro skips, so the type need not be
    // checked.
    for (auto& entry : _values) {
        CC_SAFE_RELEASE(entry.second.texture);
    }
    CC_SAFE_RELEASE(_glprogram);
}

void GLProgramState::setGLProgram(GLProgram* glprogram)
{
    if (glprogram == _glprogram) {
        return;
    }
    // Retaining comes before releasing, so the new program survives even if the old one held the
    // last other reference to it.
    CC_SAFE_RETAIN(glprogram);
    CC_SAFE_RELEASE(_glprogram);
    _glprogram = glprogram;
}

// Finds the entry for a name by linear search, or appends one, and gives it the requested type.
// The pointer leads into the vector, so it is good only until another name is added; the setters
// use it at once.
GLProgramState::UniformValue* GLProgramState::slot(const std::string& uniformName, UniformValue::Type type)
{
    for (auto& entry : _values) {
        if (entry.first == uniformName) {
            if (entry.second.type != type && entry.second.type == UniformValue::Type::TEXTURE) {
                // Setting the pointer to null matters as much as the release: setUniformTexture
                // and the destructor release whatever texture is still stored here.
                CC_SAFE_RELEASE_NULL(entry.second.texture);
            }
            entry.second.type = type;
            return &entry.second;
        }
    }
    _values.emplace_back(uniformName, UniformValue());
    _values.back().second.type = type;
    return &_values.back().second;
}

void GLProgramState::setUniformFloat(const std::string& uniformName, float value)
{
    slot(uniformName, UniformValue::Type::FLOAT)->floats[0] = value;
}

void GLProgramState::setUniformInt(const std::string& uniformName, int value)
{
    slot(uniformName, UniformValue::Type::INT)->intValue = value;
}

void GLProgramState::setUniformVec2(const std::string& uniformName, const Vec2& value)
{
    UniformValue* v = slot(uniformName, UniformValue::Type::VEC2);
    v->floats[0] = value.x;
    v->floats[1] = value.y;
}

void GLProgramState::setUniformVec3(const std::string& uniformName, const Vec3& value)
{
    UniformValue* v = slot(uniformName, UniformValue::Type::VEC3);
    v->floats[0] = value.x;
    v->floats[1] = value.y;
    v->floats[2] = value.z;
}

void GLProgramState::setUniformVec4(const std::string& uniformName, const Vec4& value)
{
    UniformValue* v = slot(uniformName, UniformValue::Type::VEC4);
    v->floats[0] = value.x;
    v->floats[1] = value.y;
    v->floats[2] = value.z;
    v->floats[3] = value.w;
}

void GLProgramState::setUniformMat4(const std::string& uniformName, const Mat4& value)
{
    // floats has room for 16 values, exactly one 4x4 matrix.
    std::memcpy(slot(uniformName, UniformValue::Type::MAT4)->floats, value.m, sizeof(value.m));
}

void GLProgramState::setUniformTexture(const std::string& uniformName, Texture2D* texture)
{
    // Must be worked out before slot runs, since slot adds the entry and sets its type to TEXTURE,
    // after which a new name looks like an old one.
    bool isNew = getUniformValue(uniformName) == nullptr ||
                 getUniformValue(uniformName)->type != UniformValue::Type::TEXTURE;
    UniformValue* v = slot(uniformName, UniformValue::Type::TEXTURE);
    if (isNew) {
        // A name keeps its unit while it stays a texture. With a on unit 1 and b on unit 2, a new
        // texture for a still uses 1; if a becomes a float and then a texture again, it gets 3.
        v->textureUnit = _nextTextureUnit++;
    }
    // Retained before the old one is released, so setting the same texture again cannot destroy it
    // in between.
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(v->texture);
    v->texture = texture;
}

// The result points into the vector, so adding a new name may invalidate it.
const GLProgramState::UniformValue* GLProgramState::getUniformValue(const std::string& uniformName) const
{
    for (const auto& entry : _values) {
        if (entry.first == uniformName) {
            return &entry.second;
        }
    }
    return nullptr;
}

float GLProgramState::getUniformFloat(const std::string& uniformName, float fallback) const
{
    const UniformValue* v = getUniformValue(uniformName);
    if (v == nullptr) {
        return fallback;
    }
    // An int of 3 comes back as 3.0; a vector gives its x component.
    return v->type == UniformValue::Type::INT ? static_cast<float>(v->intValue) : v->floats[0];
}

void GLProgramState::apply(const Mat4& modelView)
{
    applyGLProgram(modelView);
    applyUniforms();
}

void GLProgramState::applyGLProgram(const Mat4& modelView)
{
    if (_glprogram == nullptr) {
        return;
    }
    _glprogram->use();
    _glprogram->setUniformsForBuiltins(modelView);
}

void GLProgramState::applyUniforms()
{
    // Nothing is lost by returning here: the values stay stored and go out with a later call.
    if (_glprogram == nullptr || !_glprogram->isLinked() || !GL::isContextReady()) {
        return;
    }
    for (auto& entry : _values) {
        GLint loc = _glprogram->getUniformLocation(entry.first);
        // GL reports -1 for a name the linked program does not use, so a state may hold values
        // that its program ignores.
        if (loc < 0) {
            continue;
        }
        const UniformValue& v = entry.second;
        switch (v.type) {
        case UniformValue::Type::FLOAT:
            glUniform1f(loc, v.floats[0]);
            break;
        case UniformValue::Type::INT:
            glUniform1i(loc, v.intValue);
            break;
        case UniformValue::Type::VEC2:
            glUniform2f(loc, v.floats[0], v.floats[1]);
            break;
        case UniformValue::Type::VEC3:
            glUniform3f(loc, v.floats[0], v.floats[1], v.floats[2]);
            break;
        case UniformValue::Type::VEC4:
            glUniform4f(loc, v.floats[0], v.floats[1], v.floats[2], v.floats[3]);
            break;
        case UniformValue::Type::MAT4:
            // GL_FALSE means no transposing: the 16 floats must already be in column order.
            glUniformMatrix4fv(loc, 1, GL_FALSE, v.floats);
            break;
        case UniformValue::Type::TEXTURE:
            // A null texture binds name 0, which clears the unit instead of leaving an earlier
            // draw's texture there.
            GL::bindTexture2DN(v.textureUnit, v.texture != nullptr ? v.texture->getName() : 0);
            glUniform1i(loc, static_cast<GLint>(v.textureUnit));
            break;
        }
    }
    // Leave unit 0 active for the draw's own texture.
    GL::activeTexture(0);
}

} // namespace engine
