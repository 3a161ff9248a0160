/*
 * Keeps GL programs by name, holding one reference to each. The first getInstance() call creates
 * the cache and builds the standard programs. Other programs go in through the same
 * addGLProgram(), and a lookup gives out the stored pointer without a further retain, so a caller
 * that needs one beyond its removal must retain it.
 */
#include "engine/renderer/GLProgramCache.h"

#include "engine/renderer/GLProgram.h"
#include "engine/renderer/Shaders.h"

namespace engine {

namespace {
GLProgramCache* s_instance = nullptr;
}

GLProgramCache* GLProgramCache::getInstance()
{
    if (s_instance == nullptr) {
        s_instance = new GLProgramCache();
        s_instance->loadDefaultGLPrograms();
    }
    return s_instance;
}

void GLProgramCache::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

GLProgramCache::GLProgramCache() = default;

GLProgramCache::~GLProgramCache()
{
    for (auto& entry : _programs) {
        if (entry.second != nullptr) {
            entry.second->release();
        }
    }
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key)
{
    auto it = _programs.find(key);
    if (it != _programs.end()) {
        // Adding the same program again must stop here: releasing it first could destroy it before
        // the retain below.
        if (it->second == program) {
            return;
        }
        if (it->second != nullptr) {
            it->second->release();
        }
        _programs.erase(it);
    }
    // A null program therefore just removes the key.
    if (program == nullptr) {
        return;
    }
    program->retain();
    _programs.emplace(key, program);
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const
{
    auto it = _programs.find(key);
    return it == _programs.end() ? nullptr : it->second;
}

void GLProgramCache::loadDefaultGLPrograms()
{
    struct Standard {
        const char* name;
        const char* vert;
        const char* frag;
    };
    const Standard standards[] = {
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, ccPositionTextureColor_vert, ccPositionTextureColor_frag},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, ccPositionTextureColor_noMVP_vert,
         ccPositionTextureColor_noMVP_frag},
        {GLProgram::SHADER_NAME_POSITION_COLOR, ccPositionColor_vert, ccPositionColor_frag},
        {GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP, ccPositionColor_noMVP_vert, ccPositionColor_frag},
        {GLProgram::SHADER_NAME_POSITION_U_COLOR, ccPosition_uColor_vert, ccPosition_uColor_frag},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_U_COLOR, ccPositionTexture_uColor_vert, ccPositionTexture_uColor_frag},
    };
    for (const Standard& s : standards) {
        GLProgram* existing = getGLProgram(s.name);
        if (existing != nullptr) {
            // Rebuilt in place, so pointers handed out earlier stay valid and see the new build.
            existing->reset();
            existing->initWithByteArrays(s.vert, s.frag);
            continue;
        }
        GLProgram* program = new GLProgram();
        program->initWithByteArrays(s.vert, s.frag);
        addGLProgram(program, s.name);
        // Gives up the reference from new; the cache's own retain keeps the program alive.
        program->release();
    }
}

void GLProgramCache::reloadAllGLPrograms()
{
    // Only forgets the GL handles; the compiling is left to each program's next use().
    for (auto& entry : _programs) {
        if (entry.second != nullptr) {
            entry.second->reset();
        }
    }
}

} // namespace engine
