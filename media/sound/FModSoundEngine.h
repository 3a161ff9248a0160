#pragma once

#include "media/sound/GameSoundEngine.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace audio {
class AudioEventDescription;
class AudioSystem;
}

// The engine that plays the events of the game's sound banks through the sound system.
class FModSoundEngine final : public GameSoundEngine
{
public:
    /// The banks the game loads, in this order.
    static const char* const kBankFile;
    static const char* const kStringsBankFile;

    FModSoundEngine();
    ~FModSoundEngine() override;

    void setBusVolume(std::string bus, float volume) override;
    void preload(SoundResourceInfo* info) override;
    void unload(SoundResourceInfo* info) override;
    BaseSound* createSound(std::string id) override;
    void update(float dt) override;
    /// Opens the sound system with the default device and loads both banks.
    void init() override;
    void release() override;

    /// The system behind the engine (null before init and after release).
    audio::AudioSystem* getSystem() const { return _system.get(); }
    /// Initialises without opening a device (tests, tools); the banks are read as given.
    void initSilent();

private:
    void initSystem(bool openDevice);

    std::unique_ptr<audio::AudioSystem> _system;
    std::mutex _systemLock;
    std::mutex _cacheLock;
    std::map<std::string, audio::AudioEventDescription*> _descriptions;
};
