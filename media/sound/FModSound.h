#pragma once

#include "media/sound/BaseSound.h"
#include "platform/audio/AudioTypes.h"

namespace audio {
class AudioEventInstance;
}

// A sound played by one event instance of the sound system; without an instance it is silent.
class FModSound final : public BaseSound
{
public:
    /// Takes the instance (null: a silent sound) and places it ahead of the listener.
    explicit FModSound(audio::AudioEventInstance* instance);
    ~FModSound() override;

    void start() override;
    void setPaused(bool paused) override;
    void stop() override;
    bool isStopped() override;
    bool isPaused() override;
    bool isPlaying() override;
    void setPosition(engine::Vec3 position) override;
    engine::Vec3 getPosition() override;
    void setParameterValue(std::string name, float value) override;
    float getParameterValue(std::string name) override;
    void setTimelinePosition(int milliseconds) override;
    int getTimelinePosition() override;

    audio::AudioEventInstance* getInstance() const { return _instance; }

private:
    audio::AudioEventInstance* _instance;
    audio::Attributes3D _attributes;
};
