#pragma once

#include "media/sound/GameSoundEngine.h"

// The engine of "-noaudio": every sound it makes is silent.
class EmptySoundEngine final : public GameSoundEngine
{
public:
    void setBusVolume(std::string, float) override {}
    void preload(SoundResourceInfo*) override {}
    void unload(SoundResourceInfo*) override {}
    BaseSound* createSound(std::string id) override;
    void update(float) override {}
    void init() override {}
    void release() override {}
};
