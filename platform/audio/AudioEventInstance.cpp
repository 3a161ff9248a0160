#include "platform/audio/AudioEventInstance.h"

#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioEventDescription.h"
#include "platform/audio/AudioSample.h"
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace audio {

AudioEventInstance::AudioEventInstance(AudioSystem* system, AudioEventDescription* description)
    : _system(system), _description(description), _bus(description->getBus())
{
    const AudioEventDef& def = description->getDefinition();
    _loop = def.loop;
    _is3d = def.is3d;
    _volume = def.volume;
    _fadeOutSeconds = def.fadeOut;
    _minDistance = def.minDistance;
    _maxDistance = def.maxDistance;
    _parameters.assign(def.parameters.size(), 0.0f);
}

AudioEventInstance::~AudioEventInstance() = default;

void AudioEventInstance::start()
{
    if (_system == nullptr)
        return;
    std::lock_guard<std::mutex> guard(_system->getLock());
    startLocked();
}

void AudioEventInstance::startLocked()
{
    if (_description == nullptr || _released)
        return;
    const AudioEventDef& def = _description->getDefinition();
    std::size_t variant = 0;
    bool picked = false;
    for (std::size_t i = 0; i < def.parameters.size(); ++i)
    {
        if (def.parameters[i].effect == ParameterEffect::Variant)
        {
            variant = static_cast<std::size_t>(std::max(0.0f, std::round(_parameters[i])));
            picked = true;
        }
    }
    const std::size_t count = _description->getVariantCount();
    if (count > 1 && !picked)
        variant = _system->nextVariant(count);
    if (count > 0)
        variant = std::min(variant, count - 1);
    _sample = _description->getSample(variant);
    _cursor = 0;
    _fadeLeft = 0;
    _fadeTotal = 0;
    _state = PlaybackState::Playing;
}

void AudioEventInstance::stop(StopMode mode)
{
    if (_system == nullptr)
        return;
    std::lock_guard<std::mutex> guard(_system->getLock());
    if (!isActive())
        return;
    const std::int64_t fadeFrames = static_cast<std::int64_t>(std::lround(_fadeOutSeconds * kAudioSampleRate));
    if (mode == StopMode::Immediate || fadeFrames <= 0)
    {
        _state = PlaybackState::Stopped;
        return;
    }
    if (_state == PlaybackState::Stopping)
        return;
    _state = PlaybackState::Stopping;
    _fadeTotal = fadeFrames;
    _fadeLeft = fadeFrames;
}

void AudioEventInstance::setPaused(bool paused)
{
    if (_system == nullptr)
        return;
    std::lock_guard<std::mutex> guard(_system->getLock());
    _paused = paused;
}

bool AudioEventInstance::getPaused() const
{
    if (_system == nullptr)
        return false;
    std::lock_guard<std::mutex> guard(_system->getLock());
    return _paused;
}

PlaybackState AudioEventInstance::getPlaybackState() const
{
    if (_system == nullptr)
        return PlaybackState::Stopped;
    std::lock_guard<std::mutex> guard(_system->getLock());
    return _state;
}

void AudioEventInstance::set3DAttributes(const Attributes3D& attributes)
{
    if (_system == nullptr)
        return;
    std::lock_guard<std::mutex> guard(_system->getLock());
    _attributes = attributes;
}

Attributes3D AudioEventInstance::get3DAttributes() const
{
    if (_system == nullptr)
        return _attributes;
    std::lock_guard<std::mutex> guard(_system->getLock());
    return _attributes;
}

bool AudioEventInstance::setParameterValue(const std::string& name, float value)
{
    if (_system == nullptr || _description == nullptr)
        return false;
    std::lock_guard<std::mutex> guard(_system->getLock());
    const auto& params = _description->getDefinition().parameters;
    for (std::size_t i = 0; i < params.size(); ++i)
    {
        if (params[i].name == name)
        {
            _parameters[i] = value;
            return true;
        }
    }
    return false;
}

bool AudioEventInstance::getParameterValue(const std::string& name, float& value) const
{
    if (_system == nullptr || _description == nullptr)
        return false;
    std::lock_guard<std::mutex> guard(_system->getLock());
    const auto& params = _description->getDefinition().parameters;
    for (std::size_t i = 0; i < params.size(); ++i)
    {
        if (params[i].name == name)
        {
            value = _parameters[i];
            return true;
        }
    }
    return false;
}

void AudioEventInstance::setTimelinePosition(int milliseconds)
{
    if (_system == nullptr)
        return;
    std::lock_guard<std::mutex> guard(_system->getLock());
    std::int64_t frame = static_cast<std::int64_t>(std::max(0, milliseconds)) * kAudioSampleRate / 1000;
    const std::int64_t length = _sample ? _sample->getFrameCount() : 0;
    if (_loop && length > 0)
        frame %= length;
    else
        frame = std::min(frame, length);
    _cursor = frame;
}

int AudioEventInstance::getTimelinePosition() const
{
    if (_system == nullptr)
        return 0;
    std::lock_guard<std::mutex> guard(_system->getLock());
    return static_cast<int>(_cursor * 1000 / kAudioSampleRate);
}

void AudioEventInstance::release()
{
    if (_system == nullptr)
    {
        // The system is gone and no longer owns us.
        delete this;
        return;
    }
    std::lock_guard<std::mutex> guard(_system->getLock());
    _released = true;
}

void AudioEventInstance::detach()
{
    _state = PlaybackState::Stopped;
    _system = nullptr;
    _description = nullptr;
    _bus = nullptr;
}

float AudioEventInstance::volumeGain() const
{
    float gain = _volume;
    const auto& params = _description->getDefinition().parameters;
    for (std::size_t i = 0; i < params.size(); ++i)
    {
        if (params[i].effect == ParameterEffect::Volume)
        {
            const float t = std::min(1.0f, std::max(0.0f, _parameters[i]));
            gain *= params[i].low + (params[i].high - params[i].low) * t;
        }
    }
    return gain;
}

void AudioEventInstance::computeGains(float& left, float& right) const
{
    float gain = volumeGain() * (_bus != nullptr ? _bus->getEffectiveLevel() : 1.0f);
    left = gain;
    right = gain;
    if (!_is3d)
        return;
    const AudioVector& p = _attributes.position;
    const float distance = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    float attenuation = 1.0f;
    if (distance >= _maxDistance)
        attenuation = 0.0f;
    else if (distance > _minDistance)
        attenuation = 1.0f - (distance - _minDistance) / (_maxDistance - _minDistance);
    // Balance panning: centred sounds keep unity gain on both sides.
    const float pan = distance > 1e-4f ? p.x / distance : 0.0f;
    left = gain * attenuation * std::min(1.0f, 1.0f - pan);
    right = gain * attenuation * std::min(1.0f, 1.0f + pan);
}

bool AudioEventInstance::render(float* out, int frames, bool audible)
{
    if (!isActive() || _paused)
        return false;
    const std::int64_t length = _sample ? _sample->getFrameCount() : 0;
    if (length == 0 && !_loop)
    {
        _state = PlaybackState::Stopped;
        return false;
    }
    const float* data = _sample ? _sample->getFrames() : nullptr;
    float left = 0.0f;
    float right = 0.0f;
    const bool mixing = out != nullptr && audible && data != nullptr;
    if (mixing)
        computeGains(left, right);

    for (int f = 0; f < frames; ++f)
    {
        if (_cursor >= length)
        {
            if (!_loop)
            {
                _state = PlaybackState::Stopped;
                break;
            }
            _cursor = 0;
            if (length == 0)
            {
                // A looping event without audio keeps running silently.
                if (_state == PlaybackState::Stopping)
                {
                    _fadeLeft -= frames - f;
                    if (_fadeLeft <= 0)
                        _state = PlaybackState::Stopped;
                }
                break;
            }
        }
        float fade = 1.0f;
        if (_state == PlaybackState::Stopping)
        {
            // Linear to exactly 0 on the fade's last frame.
            --_fadeLeft;
            fade = static_cast<float>(_fadeLeft) / static_cast<float>(_fadeTotal);
            if (_fadeLeft <= 0)
            {
                _state = PlaybackState::Stopped;
                break;
            }
        }
        if (mixing)
        {
            const float* frame = data + _cursor * 2;
            out[f * 2] += frame[0] * left * fade;
            out[f * 2 + 1] += frame[1] * right * fade;
        }
        ++_cursor;
    }
    return mixing;
}

} // namespace audio
