#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class GLProgram;

/// Programs by name: the engine's standard ones and those the game adds (its effect shaders).
class GLProgramCache final {
public:
    /// The process-wide cache, with the standard programs loaded.
    static GLProgramCache* getInstance();
    static void destroyInstance();

    GLProgramCache();
    ~GLProgramCache();
    GLProgramCache(const GLProgramCache&) = delete;
    GLProgramCache& operator=(const GLProgramCache&) = delete;

    /// Keeps program under key (retained); a program already there is replaced.
    void addGLProgram(GLProgram* program, const std::string& key);
    /// Null when there is no program under key.
    GLProgram* getGLProgram(const std::string& key) const;
    size_t getProgramCount() const { return _programs.size(); }
    /// Builds the standard programs (again), e.g. after a new context.
    void loadDefaultGLPrograms();
    /// Makes every program build its GL objects again at its next use (new context).
    void reloadAllGLPrograms();

private:
    std::unordered_map<std::string, GLProgram*> _programs; ///< Retained.
};

} // namespace engine
