#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"
#include "engine/renderer/GLTypes.h"

#include <string>
#include <vector>

namespace engine {

class GLProgram;
class Texture2D;

/// A program with its own uniform values: several nodes can draw one program with different
/// values. Values are set by name at any time (also without a GL context) and sent at draw time.
class GLProgramState final : public Ref {
public:
    /// One stored uniform value.
    struct UniformValue {
        enum class Type { FLOAT, INT, VEC2, VEC3, VEC4, MAT4, TEXTURE };
        Type type = Type::FLOAT;
        float floats[16] = {};
        int intValue = 0;
        Texture2D* texture = nullptr; ///< Retained.
        GLuint textureUnit = 0;
    };

    /// A new state of its own.
    static GLProgramState* create(GLProgram* glprogram);
    /// The shared state of a program, for nodes that set no uniforms of their own.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* glprogram);
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& glProgramName);
    /// The shared state of the standard textured program without MVP, which sprites, labels,
    /// layers and particles draw with (looked up once, no string work per frame).
    static GLProgramState* getStandardTextureColorState();
    /// Drops the shared states (shutdown, tests).
    static void purgeSharedStates();

    ~GLProgramState() override;

    GLProgram* getGLProgram() const { return _glprogram; }
    void setGLProgram(GLProgram* glprogram);

    void setUniformFloat(const std::string& uniformName, float value);
    void setUniformInt(const std::string& uniformName, int value);
    void setUniformVec2(const std::string& uniformName, const Vec2& value);
    void setUniformVec3(const std::string& uniformName, const Vec3& value);
    void setUniformVec4(const std::string& uniformName, const Vec4& value);
    void setUniformMat4(const std::string& uniformName, const Mat4& value);
    /// Binds the texture to a unit of its own (1, 2, … in the order names are first set).
    void setUniformTexture(const std::string& uniformName, Texture2D* texture);

    /// The stored value, or null when the name was never set.
    const UniformValue* getUniformValue(const std::string& uniformName) const;
    /// The stored float (or int) value, or fallback.
    float getUniformFloat(const std::string& uniformName, float fallback = 0.0f) const;
    size_t getUniformCount() const { return _values.size(); }

    /// Uses the program, sets the built-ins for modelView and sends the stored values.
    void apply(const Mat4& modelView);
    void applyGLProgram(const Mat4& modelView);
    void applyUniforms();

private:
    GLProgramState();
    UniformValue* slot(const std::string& uniformName, UniformValue::Type type);

    GLProgram* _glprogram = nullptr; ///< Retained.
    std::vector<std::pair<std::string, UniformValue>> _values;
    GLuint _nextTextureUnit = 1;
};

} // namespace engine
