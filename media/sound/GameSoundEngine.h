#pragma once

#include <string>

class BaseSound;
class SoundResourceInfo;

// The game's sound engine: bus volumes, preloading of events, sounds by id and a per-frame update.
class GameSoundEngine
{
public:
    /// The process-wide engine, made and initialised on first use: silent under "-noaudio",
    /// otherwise backed by the sound system. The sound manager takes ownership of it.
    static GameSoundEngine* getInstance();

    GameSoundEngine() = default;
    virtual ~GameSoundEngine();
    GameSoundEngine(const GameSoundEngine&) = delete;
    GameSoundEngine& operator=(const GameSoundEngine&) = delete;

    /// "MainBus", "MusicBus" or "SFXBus"; other names do nothing.
    virtual void setBusVolume(std::string bus, float volume) = 0;
    /// Loads the event of the record's path and remembers it under the record's id.
    /// Safe from several threads at once; the record is not kept.
    virtual void preload(SoundResourceInfo* info) = 0;
    virtual void unload(SoundResourceInfo* info) = 0;
    /// A new sound owned by the caller; silent for an id that was never preloaded. Never null.
    virtual BaseSound* createSound(std::string id) = 0;
    virtual void update(float dt) = 0;
    virtual void init() = 0;
    virtual void release() = 0;
};
