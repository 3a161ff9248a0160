/*
 * Plays one sound through an audio event instance, which it releases when destroyed. The instance
 * may be null: playback calls then do nothing and queries answer false or 0, while the position is
 * still kept here.
 */
#include "media/sound/FModSound.h"

#include "platform/audio/AudioEventInstance.h"

FModSound::FModSound(audio::AudioEventInstance* instance) : _instance(instance)
{
    // y stays 0 because setPosition() skips it: after (3, 5, 7), getPosition() gives (3, 0, 7).
    _attributes.position = {0.0f, 0.0f, 2.0f};
    if (_instance != nullptr)
        _instance->set3DAttributes(_attributes);
}

FModSound::~FModSound()
{
    if (_instance != nullptr)
        _instance->release();
}

void FModSound::start()
{
    if (_instance == nullptr)
        return;
    // Marked only past the null check, so hasStarted() stays false for a sound that cannot play.
    markStarted();
    _instance->start();
}

void FModSound::setPaused(bool paused)
{
    if (_instance != nullptr)
        _instance->setPaused(paused);
}

void FModSound::stop()
{
    if (_instance != nullptr)
        _instance->stop(audio::StopMode::AllowFadeOut);
}

bool FModSound::isStopped()
{
    return _instance != nullptr && _instance->getPlaybackState() == audio::PlaybackState::Stopped;
}

bool FModSound::isPaused()
{
    return _instance != nullptr && _instance->getPaused();
}

bool FModSound::isPlaying()
{
    // Compares with Playing alone, so during a fade-out both this and isStopped() can be false.
    return _instance != nullptr && _instance->getPlaybackState() == audio::PlaybackState::Playing;
}

void FModSound::setPosition(engine::Vec3 position)
{
    _attributes.position.x = position.x;
    _attributes.position.z = position.z;
    if (_instance != nullptr)
        _instance->set3DAttributes(_attributes);
}

engine::Vec3 FModSound::getPosition()
{
    return engine::Vec3(_attributes.position.x, _attributes.position.y, _attributes.position.z);
}

void FModSound::setParameterValue(std::string name, float value)
{
    if (_instance != nullptr)
        _instance->setParameterValue(name, value);
}

float FModSound::getParameterValue(std::string)
{
    return 0.0f;
}

void FModSound::setTimelinePosition(int milliseconds)
{
    if (_instance != nullptr)
        _instance->setTimelinePosition(milliseconds);
}

int FModSound::getTimelinePosition()
{
    return _instance != nullptr ? _instance->getTimelinePosition() : 0;
}
