#pragma once

#include "engine/base/Ref.h"
#include "engine/renderer/GLTypes.h"

#include <string>
#include <unordered_map>

namespace engine {

class Mat4;

/// A vertex and fragment shader pair linked into one GL program. Built from source text; without
/// a GL context the sources are kept and compiled once a context exists.
class GLProgram final : public Ref {
public:
    /// Fixed attribute slots, bound before linking.
    enum {
        VERTEX_ATTRIB_POSITION,
        VERTEX_ATTRIB_COLOR,
        VERTEX_ATTRIB_TEX_COORD,
        VERTEX_ATTRIB_MAX,
    };

    /// Built-in uniforms the engine fills for every draw.
    enum {
        UNIFORM_P_MATRIX,
        UNIFORM_MV_MATRIX,
        UNIFORM_MVP_MATRIX,
        UNIFORM_TIME,
        UNIFORM_SIN_TIME,
        UNIFORM_COS_TIME,
        UNIFORM_RANDOM01,
        UNIFORM_SAMPLER0,
        UNIFORM_SAMPLER1,
        UNIFORM_SAMPLER2,
        UNIFORM_SAMPLER3,
        UNIFORM_MAX,
    };

    /// An active uniform as GL reports it.
    struct Uniform {
        GLint location = -1;
        GLint size = 0;
        GLenum type = 0;
        std::string name;
    };

    static const char* SHADER_NAME_POSITION_TEXTURE_COLOR;
    static const char* SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    static const char* SHADER_NAME_POSITION_COLOR;
    static const char* SHADER_NAME_POSITION_COLOR_NO_MVP;
    static const char* SHADER_NAME_POSITION_U_COLOR;
    static const char* SHADER_NAME_POSITION_TEXTURE_U_COLOR;

    static const char* UNIFORM_NAME_P_MATRIX;
    static const char* UNIFORM_NAME_MV_MATRIX;
    static const char* UNIFORM_NAME_MVP_MATRIX;
    static const char* UNIFORM_NAME_TIME;
    static const char* UNIFORM_NAME_SIN_TIME;
    static const char* UNIFORM_NAME_COS_TIME;
    static const char* UNIFORM_NAME_RANDOM01;
    static const char* UNIFORM_NAME_SAMPLER0;
    static const char* UNIFORM_NAME_SAMPLER1;
    static const char* UNIFORM_NAME_SAMPLER2;
    static const char* UNIFORM_NAME_SAMPLER3;

    static const char* ATTRIBUTE_NAME_POSITION;
    static const char* ATTRIBUTE_NAME_COLOR;
    static const char* ATTRIBUTE_NAME_TEX_COORD;

    /// Compiles and links at once when a context exists: null (with the compiler's log) when a
    /// shader does not compile; a program that fails to link is returned with isLinked() false
    /// and its log written.
    static GLProgram* createWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray);

    GLProgram();
    ~GLProgram() override;

    bool initWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray);
    /// Links (binding the standard attributes first); false with a log line on failure.
    bool link();
    /// Reads the uniform locations after linking and points the samplers at units 0..3.
    void updateUniforms();
    /// Makes the program current (compiling first when it was made without a context).
    void use();
    /// Sets the built-in matrices from the director's stacks, and the time uniforms.
    void setUniformsForBuiltins();
    void setUniformsForBuiltins(const Mat4& modelView);

    void bindAttribLocation(const std::string& attributeName, GLuint index);
    GLint getAttribLocation(const std::string& attributeName) const;
    /// -1 when the program has no such active uniform (or is not compiled).
    GLint getUniformLocation(const std::string& uniformName) const;
    GLint getUniformLocationForName(const char* name) const { return getUniformLocation(name); }
    const Uniform* getUniform(const std::string& name) const;
    const std::unordered_map<std::string, Uniform>& getUniforms() const { return _uniforms; }
    GLint getBuiltinUniformLocation(int builtin) const { return _builtInUniforms[builtin]; }

    void setUniformLocationWith1i(GLint location, GLint i1);
    void setUniformLocationWith1f(GLint location, GLfloat f1);
    void setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2);
    void setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3);
    void setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4);
    void setUniformLocationWith2fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays);
    void setUniformLocationWith4fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays);
    void setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrixArray, unsigned int numberOfMatrices);

    GLuint getProgram() const { return _program; }
    bool isLinked() const { return _linked; }
    /// Whether compiling was tried and failed (the program then draws nothing).
    bool hasFailed() const { return _failed; }
    const std::string& getVertexSource() const { return _vertSource; }
    const std::string& getFragmentSource() const { return _fragSource; }
    /// Forgets the GL objects (the context went away); the next use() builds them again.
    void reset();

private:
    bool compileAndLink();
    bool compileShader(GLuint* shader, GLenum type, const std::string& source);

    std::string _vertSource;
    std::string _fragSource;
    GLuint _program = 0;
    unsigned int _generation = 0; ///< Context the program belongs to.
    bool _compiled = false;
    bool _linked = false;
    bool _failed = false;
    std::unordered_map<std::string, GLuint> _extraAttribs;
    std::unordered_map<std::string, Uniform> _uniforms;
    GLint _builtInUniforms[UNIFORM_MAX];
};

} // namespace engine
