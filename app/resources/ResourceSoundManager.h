#pragma once

class GameSoundEngine;

// Preloads the sounds of the sound list into the sound engine at start-up; two of them run on
// two threads at once, each taking every second sound.
class ResourceSoundManager
{
public:
    explicit ResourceSoundManager(GameSoundEngine* engine) : _engine(engine) {}
    virtual ~ResourceSoundManager() = default;
    ResourceSoundManager(const ResourceSoundManager&) = delete;
    ResourceSoundManager& operator=(const ResourceSoundManager&) = delete;

    /// The number of listed sounds.
    virtual int stepCount();
    /// Preloads the listed sounds firstIndex, firstIndex + stride, ...; always true.
    bool preloadSounds(int stride, int firstIndex);

private:
    GameSoundEngine* _engine;
};
