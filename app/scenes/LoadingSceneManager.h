#pragma once

class AbstractSceneFactory;
class LevelInfo;
class ResourceLoadManager;
class ResourceUnloadManager;

/// The kind of a scene change; it chooses the loading scene. Other values act as LevelChange.
enum SceneTransition : int
{
    LevelChange = 0, ///< the next level, or one chosen in the level select
    RetryLevel = 1,  ///< the running level again from its scene file
    ToMenu = 2,      ///< the main menu, the developer level list, the credits
    FromLogo = 3,    ///< the first scene after the logo
};

// What a loading scene needs to reach the next scene: its load and unload managers, its factory
// and its level record. The loading scene deletes the managers when it no longer needs them;
// this object frees only itself.
class LoadingSceneManager
{
public:
    LoadingSceneManager() = default;
    virtual ~LoadingSceneManager() = default;
    LoadingSceneManager(const LoadingSceneManager&) = delete;
    LoadingSceneManager& operator=(const LoadingSceneManager&) = delete;

    ResourceLoadManager* loadManager = nullptr;     ///< may be null
    ResourceUnloadManager* unloadManager = nullptr; ///< null when nothing is left to release
    AbstractSceneFactory* sceneFactory = nullptr;   ///< not owned
    LevelInfo* levelInfo = nullptr;                 ///< not owned; null for scenes that are not levels
};
