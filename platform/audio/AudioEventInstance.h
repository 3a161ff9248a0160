#pragma once

#include "platform/audio/AudioTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audio {

class AudioBus;
class AudioEventDescription;
class AudioSample;
class AudioSystem;

/// One playing (or ready to play) copy of an event. Every call is safe against the mixer thread;
/// after the system is released the instance answers as stopped and does nothing.
class AudioEventInstance final
{
public:
    AudioEventInstance(AudioSystem* system, AudioEventDescription* description);
    AudioEventInstance(const AudioEventInstance&) = delete;
    AudioEventInstance& operator=(const AudioEventInstance&) = delete;
    ~AudioEventInstance();

    /// Plays from the start (again, when it was playing).
    void start();
    void stop(StopMode mode);
    void setPaused(bool paused);
    bool getPaused() const;
    PlaybackState getPlaybackState() const;

    void set3DAttributes(const Attributes3D& attributes);
    Attributes3D get3DAttributes() const;

    /// False for a name the event does not declare (logged once, changes nothing). Layers that
    /// follow the parameter ramp to their new gain over kLayerRampSeconds.
    bool setParameterValue(const std::string& name, float value);
    bool getParameterValue(const std::string& name, float& value) const;

    void setTimelinePosition(int milliseconds);
    int getTimelinePosition() const;

    /// The caller is done with the instance: it is destroyed once it has stopped.
    void release();

    /// Short enough to follow a script's ramp closely, long enough that a jump does not click.
    static constexpr float kLayerRampSeconds = 0.05f;

    // Used by the system, under its lock.
    /// Adds this instance's next frames to out (null: only advances); returns true when it was heard.
    bool render(float* out, int frames, bool audible);
    bool isReleased() const { return _released; }
    bool isActive() const { return _state == PlaybackState::Playing || _state == PlaybackState::Stopping; }
    void detach();

private:
    float volumeGain() const;
    void computeGains(float& left, float& right) const;
    void startLocked();
    float layerTarget(std::size_t layer) const;
    std::int64_t timelineLength() const;

    AudioSystem* _system;
    AudioEventDescription* _description;
    AudioBus* _bus;
    std::shared_ptr<const AudioSample> _sample;
    bool _loop = false;
    bool _is3d = false;
    float _volume = 1.0f;
    float _fadeOutSeconds = 0.0f;
    float _minDistance = 1.0f;
    float _maxDistance = 2.0f;

    PlaybackState _state = PlaybackState::Stopped;
    bool _paused = false;
    bool _released = false;
    std::int64_t _cursor = 0;
    std::int64_t _fadeLeft = 0;  ///< frames of a fade-out stop still to play
    std::int64_t _fadeTotal = 0;
    Attributes3D _attributes;
    std::vector<float> _parameters;
    std::vector<std::shared_ptr<const AudioSample>> _layerSamples;
    std::vector<int> _layerParameters; ///< index into _parameters, -1: always on
    std::vector<float> _layerGains;    ///< where each layer's ramp stands
    std::vector<float> _layerTargets;  ///< where it heads (kept here: the mixer thread must not allocate)
};

} // namespace audio
