/*
 * Turns a pair of shader sources into a linked GL program and feeds its uniforms. compileAndLink()
 * puts a preamble before each source, compiles both, then runs link(), which fills the uniform
 * table, and updateUniforms(), which looks the built-in locations up in that table, so the order
 * is fixed. The sources are kept, so use() can build late when there was no context, or rebuild
 * when the context generation has moved on. The uniform setters write to whichever program is
 * current in GL, so use() has to come before them.
 */
#include "engine/renderer/GLProgram.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/RandomHelper.h"
#include "engine/math/Mat4.h"
#include "engine/renderer/GLStateCache.h"

#include <GL/glew.h>

#include <cmath>
#include <vector>

namespace engine {

const char* GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
const char* GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
const char* GLProgram::SHADER_NAME_POSITION_COLOR = "ShaderPositionColor";
const char* GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP = "ShaderPositionColor_noMVP";
const char* GLProgram::SHADER_NAME_POSITION_U_COLOR = "ShaderPosition_uColor";
const char* GLProgram::SHADER_NAME_POSITION_TEXTURE_U_COLOR = "ShaderPositionTexture_uColor";

// These have to match the names in kBuiltins: a shader gets its declaration from there, and its
// location is looked up by these.
const char* GLProgram::UNIFORM_NAME_P_MATRIX = "CC_PMatrix";
const char* GLProgram::UNIFORM_NAME_MV_MATRIX = "CC_MVMatrix";
const char* GLProgram::UNIFORM_NAME_MVP_MATRIX = "CC_MVPMatrix";
const char* GLProgram::UNIFORM_NAME_TIME = "CC_Time";
const char* GLProgram::UNIFORM_NAME_SIN_TIME = "CC_SinTime";
const char* GLProgram::UNIFORM_NAME_COS_TIME = "CC_CosTime";
const char* GLProgram::UNIFORM_NAME_RANDOM01 = "CC_Random01";
const char* GLProgram::UNIFORM_NAME_SAMPLER0 = "CC_Texture0";
const char* GLProgram::UNIFORM_NAME_SAMPLER1 = "CC_Texture1";
const char* GLProgram::UNIFORM_NAME_SAMPLER2 = "CC_Texture2";
const char* GLProgram::UNIFORM_NAME_SAMPLER3 = "CC_Texture3";

const char* GLProgram::ATTRIBUTE_NAME_POSITION = "a_position";
const char* GLProgram::ATTRIBUTE_NAME_COLOR = "a_color";
const char* GLProgram::ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";

namespace {

struct BuiltinDecl {
    const char* type;
    const char* name;
};

// Declared in front of each shader that does not declare them itself. One left unused is not
// active after linking, gets location -1 and is skipped when values are set. A new built-in needs
// an entry here, in the enum and in the names table of updateUniforms().
const BuiltinDecl kBuiltins[] = {
    {"mat4", "CC_PMatrix"},     {"mat4", "CC_MVMatrix"},    {"mat4", "CC_MVPMatrix"},
    {"vec4", "CC_Time"},        {"vec4", "CC_SinTime"},     {"vec4", "CC_CosTime"},
    {"vec4", "CC_Random01"},    {"sampler2D", "CC_Texture0"}, {"sampler2D", "CC_Texture1"},
    {"sampler2D", "CC_Texture2"}, {"sampler2D", "CC_Texture3"},
};

/// GL logs span several lines; the engine log wants one.
std::string oneLine(const char* text)
{
    std::string out(text);
    // Trailing breaks go first so that they do not turn into trailing blanks: "a\nb\n" becomes "a
    // b".
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) {
        out.pop_back();
    }
    for (char& c : out) {
        if (c == '\n') {
            c = ' ';
        }
    }
    return out;
}

bool isIdentChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// Whether the source declares the uniform itself (then the preamble must not declare it again).
bool declaresUniform(const std::string& source, const char* name)
{
    std::string n(name);
    size_t pos = 0;
    while ((pos = source.find(n, pos)) != std::string::npos) {
        // The match must be a whole identifier: a search for CC_Time passes over CC_TimeScale,
        // because the S continues the name.
        bool startOk = pos == 0 || !isIdentChar(source[pos - 1]);
        bool endOk = pos + n.size() >= source.size() || !isIdentChar(source[pos + n.size()]);
        if (startOk && endOk) {
            size_t lineStart = source.rfind('\n', pos);
            lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
            // A mere use such as CC_Time.y does not count; the word uniform has to stand earlier
            // on the same line.
            if (source.substr(lineStart, pos - lineStart).find("uniform") != std::string::npos) {
                return true;
            }
        }
        pos += n.size();
    }
    return false;
}

/// The text given to GL: a "#version" line of the source stays first, then the preamble.
std::string withPreamble(const std::string& source)
{
    std::string version;
    std::string body = source;
    size_t firstNonSpace = body.find_first_not_of(" \t\r\n");
    // GLSL wants #version ahead of other code, so that line is split off and the preamble goes in
    // after it.
    if (firstNonSpace != std::string::npos && body.compare(firstNonSpace, 8, "#version") == 0) {
        size_t eol = body.find('\n', firstNonSpace);
        version = body.substr(0, eol == std::string::npos ? body.size() : eol + 1);
        body = eol == std::string::npos ? std::string() : body.substr(eol + 1);
    }
    std::string out = version;
    // ES precision qualifiers are defined to nothing outside ES, so one source can serve both.
    out += "#ifndef GL_ES\n#define lowp\n#define mediump\n#define highp\n#endif\n";
    for (const BuiltinDecl& b : kBuiltins) {
        if (!declaresUniform(body, b.name)) {
            out += "uniform ";
            out += b.type;
            out += ' ';
            out += b.name;
            out += ";\n";
        }
    }
    // Restarts the line numbering, so that compiler messages count from the body and not from the
    // preamble.
    out += "#line 1\n";
    out += body;
    return out;
}

} // namespace

GLProgram* GLProgram::createWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray)
{
    GLProgram* program = new GLProgram();
    if (!program->initWithByteArrays(vShaderByteArray, fShaderByteArray)) {
        delete program;
        return nullptr;
    }
    program->autorelease();
    return program;
}

GLProgram::GLProgram()
{
    // -1 is GL's answer for a missing uniform, so no built-in is set before a successful link.
    for (GLint& loc : _builtInUniforms) {
        loc = -1;
    }
}

GLProgram::~GLProgram()
{
    // A program name belongs to one context. After a context change the same number could name
    // another program, so it is deleted only while its own context is the live one.
    if (_program != 0 && GL::isContextReady() && _generation == GL::contextGeneration()) {
        GL::deleteProgram(_program);
    }
}

bool GLProgram::initWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray)
{
    _vertSource = vShaderByteArray != nullptr ? vShaderByteArray : "";
    _fragSource = fShaderByteArray != nullptr ? fShaderByteArray : "";
    // Without a context this counts as success: the sources wait for use(), and compile errors
    // surface only then.
    if (!GL::isContextReady()) {
        return true;
    }
    compileAndLink();
    // A link failure still gives a program (it draws nothing); a compile failure gives none.
    return _program != 0;
}

// Leaves the new handle in *shader even on failure, so the caller has to delete it. GL copies the
// source text, so the local string may go when this returns.
bool GLProgram::compileShader(GLuint* shader, GLenum type, const std::string& source)
{
    std::string text = withPreamble(source);
    const GLchar* sources[] = {text.c_str()};
    *shader = glCreateShader(type);
    glShaderSource(*shader, 1, sources, nullptr);
    glCompileShader(*shader);
    GLint status = GL_FALSE;
    glGetShaderiv(*shader, GL_COMPILE_STATUS, &status);
    if (status != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(*shader, GL_INFO_LOG_LENGTH, &length);
        // The minimum of 1 and the extra zeroed byte keep the text terminated even when GL reports
        // a log length of 0.
        std::vector<char> buffer(static_cast<size_t>(length > 0 ? length : 1) + 1, '\0');
        glGetShaderInfoLog(*shader, length, nullptr, buffer.data());
        log("GLProgram: %s shader does not compile: %s", type == GL_VERTEX_SHADER ? "vertex" : "fragment",
            oneLine(buffer.data()).c_str());
        return false;
    }
    return true;
}

bool GLProgram::link()
{
    if (_program == 0) {
        return false;
    }
    // Slot bindings take effect only at the next link, so they come before glLinkProgram. The
    // extra ones are bound last, so one that reuses a standard name overrides its slot.
    glBindAttribLocation(_program, VERTEX_ATTRIB_POSITION, ATTRIBUTE_NAME_POSITION);
    glBindAttribLocation(_program, VERTEX_ATTRIB_COLOR, ATTRIBUTE_NAME_COLOR);
    glBindAttribLocation(_program, VERTEX_ATTRIB_TEX_COORD, ATTRIBUTE_NAME_TEX_COORD);
    for (const auto& attrib : _extraAttribs) {
        glBindAttribLocation(_program, attrib.second, attrib.first.c_str());
    }
    glLinkProgram(_program);
    GLint status = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &status);
    _linked = status == GL_TRUE;
    if (!_linked) {
        GLint length = 0;
        glGetProgramiv(_program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> buffer(static_cast<size_t>(length > 0 ? length : 1) + 1, '\0');
        glGetProgramInfoLog(_program, length, nullptr, buffer.data());
        log("GLProgram: program %u does not link: %s", _program, oneLine(buffer.data()).c_str());
        // _program is kept, so initWithByteArrays() still reports success, while use() will not
        // make the program current.
        _failed = true;
        return false;
    }
    // Active uniforms, for states that set values by name.
    _uniforms.clear();
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    char name[256];
    for (GLint i = 0; i < count; ++i) {
        Uniform u;
        GLsizei len = 0;
        glGetActiveUniform(_program, static_cast<GLuint>(i), sizeof(name), &len, &u.size, &u.type, name);
        u.name.assign(name, static_cast<size_t>(len));
        // GL reports an array by its first element: u_offsets[0] is stored as u_offsets, with size
        // holding the element count. The bare name gives the location of element 0.
        size_t bracket = u.name.find('[');
        if (bracket != std::string::npos) {
            u.name.erase(bracket);
        }
        u.location = glGetUniformLocation(_program, u.name.c_str());
        _uniforms[u.name] = u;
    }
    return true;
}

void GLProgram::updateUniforms()
{
    // The order must follow the UNIFORM_ enum, because one index serves both arrays.
    static const char* names[UNIFORM_MAX] = {UNIFORM_NAME_P_MATRIX,  UNIFORM_NAME_MV_MATRIX, UNIFORM_NAME_MVP_MATRIX,
                                             UNIFORM_NAME_TIME,      UNIFORM_NAME_SIN_TIME,  UNIFORM_NAME_COS_TIME,
                                             UNIFORM_NAME_RANDOM01,  UNIFORM_NAME_SAMPLER0,  UNIFORM_NAME_SAMPLER1,
                                             UNIFORM_NAME_SAMPLER2,  UNIFORM_NAME_SAMPLER3};
    for (int i = 0; i < UNIFORM_MAX; ++i) {
        _builtInUniforms[i] = getUniformLocation(names[i]);
    }
    if (!_linked) {
        return;
    }
    // glUniform1i writes to the current program, so this one is bound first. The values stay with
    // the program until it is linked again, so one pass is enough: CC_Texture2 reads unit 2 from
    // then on.
    GL::useProgram(_program);
    for (int i = 0; i < 4; ++i) {
        if (_builtInUniforms[UNIFORM_SAMPLER0 + i] != -1) {
            glUniform1i(_builtInUniforms[UNIFORM_SAMPLER0 + i], i);
        }
    }
}

bool GLProgram::compileAndLink()
{
    _compiled = true;
    GLuint vert = 0;
    GLuint frag = 0;
    // If the vertex shader fails, the fragment shader is not created and frag stays 0, hence the
    // separate checks below.
    if (!compileShader(&vert, GL_VERTEX_SHADER, _vertSource) || !compileShader(&frag, GL_FRAGMENT_SHADER, _fragSource)) {
        if (vert != 0) {
            glDeleteShader(vert);
        }
        if (frag != 0) {
            glDeleteShader(frag);
        }
        _failed = true;
        return false;
    }
    _program = glCreateProgram();
    _generation = GL::contextGeneration();
    glAttachShader(_program, vert);
    glAttachShader(_program, frag);
    // Attached shaders are only flagged for deletion here; GL frees them once the program is
    // deleted.
    glDeleteShader(vert);
    glDeleteShader(frag);
    if (!link()) {
        return false;
    }
    updateUniforms();
    return true;
}

void GLProgram::use()
{
    if (!GL::isContextReady()) {
        return;
    }
    if (_compiled && _generation != GL::contextGeneration()) {
        reset();
    }
    if (!_compiled) {
        compileAndLink();
    }
    if (_linked) {
        GL::useProgram(_program);
    }
}

// Makes no GL call, so it works after the context is gone. The sources and _extraAttribs survive,
// which lets the rebuild bind the same slots.
void GLProgram::reset()
{
    _program = 0;
    _compiled = false;
    _linked = false;
    _failed = false;
    _uniforms.clear();
    for (GLint& loc : _builtInUniforms) {
        loc = -1;
    }
}

void GLProgram::setUniformsForBuiltins()
{
    setUniformsForBuiltins(Director::getInstance()->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW));
}

// Writes to GL's current program, so use() must come first. The projection is taken from the
// director; only the model view can be passed in.
void GLProgram::setUniformsForBuiltins(const Mat4& modelView)
{
    if (!_linked) {
        return;
    }
    Director* director = Director::getInstance();
    const Mat4& projection = director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    if (_builtInUniforms[UNIFORM_P_MATRIX] != -1) {
        setUniformLocationWithMatrix4fv(_builtInUniforms[UNIFORM_P_MATRIX], projection.m, 1);
    }
    if (_builtInUniforms[UNIFORM_MV_MATRIX] != -1) {
        setUniformLocationWithMatrix4fv(_builtInUniforms[UNIFORM_MV_MATRIX], modelView.m, 1);
    }
    if (_builtInUniforms[UNIFORM_MVP_MATRIX] != -1) {
        Mat4 mvp = projection * modelView;
        setUniformLocationWithMatrix4fv(_builtInUniforms[UNIFORM_MVP_MATRIX], mvp.m, 1);
    }
    if (_builtInUniforms[UNIFORM_TIME] != -1 || _builtInUniforms[UNIFORM_SIN_TIME] != -1 ||
        _builtInUniforms[UNIFORM_COS_TIME] != -1) {
        // Game time, so shader animation follows the frames the director ran.
        float time = static_cast<float>(director->getTotalFrames()) * director->getAnimationInterval();
        // With 120 frames at an interval of 1/60, time is 2 and CC_Time becomes (0.2, 2, 4, 8).
        if (_builtInUniforms[UNIFORM_TIME] != -1) {
            setUniformLocationWith4f(_builtInUniforms[UNIFORM_TIME], time / 10.0f, time, time * 2.0f, time * 4.0f);
        }
        // The slowest wave comes first: a time of 2 gives the sines of 0.25, 0.5, 1 and 2.
        if (_builtInUniforms[UNIFORM_SIN_TIME] != -1) {
            setUniformLocationWith4f(_builtInUniforms[UNIFORM_SIN_TIME], std::sin(time / 8.0f), std::sin(time / 4.0f),
                                     std::sin(time / 2.0f), std::sin(time));
        }
        if (_builtInUniforms[UNIFORM_COS_TIME] != -1) {
            setUniformLocationWith4f(_builtInUniforms[UNIFORM_COS_TIME], std::cos(time / 8.0f), std::cos(time / 4.0f),
                                     std::cos(time / 2.0f), std::cos(time));
        }
    }
    // Drawn anew at each call, so the values can differ between draws of one frame.
    if (_builtInUniforms[UNIFORM_RANDOM01] != -1) {
        setUniformLocationWith4f(_builtInUniforms[UNIFORM_RANDOM01], effects_rand_0_1(), effects_rand_0_1(), effects_rand_0_1(), effects_rand_0_1());
    }
}

// Stored as well as bound, so that a rebuild applies it again. On a program already linked, the
// new slot takes effect at the next link().
void GLProgram::bindAttribLocation(const std::string& attributeName, GLuint index)
{
    _extraAttribs[attributeName] = index;
    if (_program != 0) {
        glBindAttribLocation(_program, index, attributeName.c_str());
    }
}

GLint GLProgram::getAttribLocation(const std::string& attributeName) const
{
    if (_program == 0 || !GL::isContextReady()) {
        return -1;
    }
    return glGetAttribLocation(_program, attributeName.c_str());
}

// Answers from the table that link() filled, without a GL call, so it needs no context.
GLint GLProgram::getUniformLocation(const std::string& uniformName) const
{
    auto it = _uniforms.find(uniformName);
    return it == _uniforms.end() ? -1 : it->second.location;
}

// The pointer leads into the table and dangles once a new link or reset() clears it.
const GLProgram::Uniform* GLProgram::getUniform(const std::string& name) const
{
    auto it = _uniforms.find(name);
    return it == _uniforms.end() ? nullptr : &it->second;
}

// Like the setters below, it ignores a negative location, so the -1 of a missing uniform can be
// passed straight in. The value goes to the current program, which need not be this one.
void GLProgram::setUniformLocationWith1i(GLint location, GLint i1)
{
    if (location >= 0 && GL::isContextReady()) {
        glUniform1i(location, i1);
    }
}

void GLProgram::setUniformLocationWith1f(GLint location, GLfloat f1)
{
    if (location >= 0 && GL::isContextReady()) {
        glUniform1f(location, f1);
    }
}

void GLProgram::setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2)
{
    if (location >= 0 && GL::isContextReady()) {
        glUniform2f(location, f1, f2);
    }
}

void GLProgram::setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3)
{
    if (location >= 0 && GL::isContextReady()) {
        glUniform3f(location, f1, f2, f3);
    }
}

void GLProgram::setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4)
{
    if (location >= 0 && GL::isContextReady()) {
        glUniform4f(location, f1, f2, f3, f4);
    }
}

// numberOfArrays counts vec2 elements, not floats: 3 reads 6 floats.
void GLProgram::setUniformLocationWith2fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays)
{
    if (location >= 0 && GL::isContextReady()) {
        glUniform2fv(location, static_cast<GLsizei>(numberOfArrays), floats);
    }
}

void GLProgram::setUniformLocationWith4fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays)
{
    if (location >= 0 && GL::isContextReady()) {
        glUniform4fv(location, static_cast<GLsizei>(numberOfArrays), floats);
    }
}

// Each matrix is 16 floats in column order; GL_FALSE tells GL not to transpose them.
void GLProgram::setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrixArray, unsigned int numberOfMatrices)
{
    if (location >= 0 && GL::isContextReady()) {
        glUniformMatrix4fv(location, static_cast<GLsizei>(numberOfMatrices), GL_FALSE, matrixArray);
    }
}

} // namespace engine
