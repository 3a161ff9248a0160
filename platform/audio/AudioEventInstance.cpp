/*
 * Plays one copy of an event: control calls change its state under the system's lock, and render,
 * called by the system under that same lock, turns the state into mixed frames. A start picks the
 * variant and takes shared hold of its samples; from then on the cursor, the fade counters and the
 * layer gains move frame by frame inside render. Parameters are only stored when set and take
 * effect when render next works out volume and layer targets. Once the system detaches the
 * instance, the null system pointer makes the public calls return early.
 */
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
    for (const AudioLayerDef& layer : def.layers)
    {
        // A layer whose parameter name matches nothing keeps -1, which layerTarget turns into its
        // constant high gain.
        int index = -1;
        for (std::size_t i = 0; i < def.parameters.size(); ++i)
            if (def.parameters[i].name == layer.parameter)
                index = static_cast<int>(i);
        _layerParameters.push_back(index);
    }
}

AudioEventInstance::~AudioEventInstance() = default;

void AudioEventInstance::start()
{
    if (_system == nullptr)
        return;
    std::lock_guard<std::mutex> guard(_system->getLock());
    startLocked();
}

// The caller must hold the system's lock, as this rewrites what render reads. The pause flag is
// left alone, so a paused instance that is started stays silent until it is unpaused.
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
            // The parameter's value is the variant index, rounded and kept from going negative:
            // 1.6 picks variant 2 and -3 picks variant 0.
            variant = static_cast<std::size_t>(std::max(0.0f, std::round(_parameters[i])));
            picked = true;
        }
    }
    const std::size_t count = _description->getVariantCount();
    if (count > 1 && !picked)
        variant = _system->nextVariant(count);
    // Values past the end pick the last variant: 7 with three files gives 2. With no files the
    // index stays unclamped and getSample answers null for it.
    if (count > 0)
        variant = std::min(variant, count - 1);
    _sample = _description->getSample(variant);
    _layerSamples.clear();
    _layerGains.clear();
    for (std::size_t i = 0; i < def.layers.size(); ++i)
    {
        _layerSamples.push_back(_description->getLayerSample(i));
        // A start begins from silence anyway: no ramp to the current mix.
        _layerGains.push_back(layerTarget(i));
    }
    // This copy also gives the targets their size, so render can overwrite them in place without
    // allocating.
    _layerTargets = _layerGains;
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
    // Checked before the Stopping test below, so an immediate stop also cuts short a fade that is
    // already running.
    if (mode == StopMode::Immediate || fadeFrames <= 0)
    {
        _state = PlaybackState::Stopped;
        return;
    }
    // A repeated fading stop lets the first fade run on instead of restarting it at full level.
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
    _system->reportUnknownParameter(_description->getPath(), name);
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
    // The cast to 64 bits comes before the multiplication, which would overflow an int after less
    // than a minute at common sample rates.
    std::int64_t frame = static_cast<std::int64_t>(std::max(0, milliseconds)) * kAudioSampleRate / 1000;
    const std::int64_t length = timelineLength();
    // Looping events wrap: on a 2 s loop, 5000 ms lands at 1 s. Others clamp to the end, where the
    // next unpaused render stops them. Before the first start no sample is held, so the length is
    // 0 and the cursor goes to 0; start resets it to 0 as well.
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
    // Only marks the instance; AudioSystem::update frees it once it is no longer active. A sound
    // still playing therefore finishes first, but the caller must not use the pointer again, and
    // startLocked refuses from here on.
    _released = true;
}

// Called by the system under its lock just before it drops its events. The raw pointers are
// cleared because their targets may be destroyed next, while the samples are shared and stay alive
// with the instance.
void AudioEventInstance::detach()
{
    _state = PlaybackState::Stopped;
    _system = nullptr;
    _description = nullptr;
    _bus = nullptr;
}

// Maps the parameter linearly from the range from..to onto low..high and clamps at both ends. With
// from 0, to 10, low 0.2 and high 1, a value of 5 gives 0.6 and a value of 20 gives 1. It reads
// the description, so it must not run after detach.
float AudioEventInstance::layerTarget(std::size_t layer) const
{
    const AudioLayerDef& def = _description->getDefinition().layers[layer];
    const int parameter = _layerParameters[layer];
    if (parameter < 0)
        return def.high;
    const float value = _parameters[static_cast<std::size_t>(parameter)];
    const float t = std::min(1.0f, std::max(0.0f, (value - def.from) / (def.to - def.from)));
    return def.low + (def.high - def.low) * t;
}

// The event's own file sets the timeline; an event of layers only runs on its first layer's.
std::int64_t AudioEventInstance::timelineLength() const
{
    if (_sample)
        return _sample->getFrameCount();
    // Other layers never lengthen the timeline. If the first layer did not load, the length is 0
    // even when later layers have audio.
    if (!_layerSamples.empty() && _layerSamples.front())
        return _layerSamples.front()->getFrameCount();
    return 0;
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
    // The position is measured from the origin, so it has to be given relative to the listener.
    const float distance = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    float attenuation = 1.0f;
    // Testing the maximum first also keeps the division below from seeing equal distances. With
    // minimum 1 and maximum 11, a distance of 6 gives 0.5.
    if (distance >= _maxDistance)
        attenuation = 0.0f;
    else if (distance > _minDistance)
        attenuation = 1.0f - (distance - _minDistance) / (_maxDistance - _minDistance);
    // Balance panning: centred sounds keep unity gain on both sides.
    const float pan = distance > 1e-4f ? p.x / distance : 0.0f;
    // Pan runs from -1 to 1, and only the far side is lowered: 0.5 gives left 0.5 and right 1,
    // while -1 mutes the right side.
    left = gain * attenuation * std::min(1.0f, 1.0f - pan);
    right = gain * attenuation * std::min(1.0f, 1.0f + pan);
}

// Needs the system's lock and an instance that is not detached. The timeline, fade and layer ramps
// advance even when nothing is written, so a sound refused a voice stays in step and can become
// audible later at the right place.
bool AudioEventInstance::render(float* out, int frames, bool audible)
{
    if (!isActive() || _paused)
        return false;
    const std::int64_t length = timelineLength();
    // A one-shot whose audio did not load ends here, which lets a released one be freed instead of
    // staying active forever.
    if (length == 0 && !_loop)
    {
        _state = PlaybackState::Stopped;
        return false;
    }
    const float* data = _sample ? _sample->getFrames() : nullptr;
    const std::size_t layerCount = _layerSamples.size();
    bool hasAudio = data != nullptr;
    for (const auto& layer : _layerSamples)
        hasAudio = hasAudio || (layer && layer->getFrameCount() > 0);
    float left = 0.0f;
    float right = 0.0f;
    const bool mixing = out != nullptr && audible && hasAudio;
    // Volume, bus level and position are sampled once per call and hold for the whole block; only
    // the fade and the layer gains change per frame.
    if (mixing)
        computeGains(left, right);

    // Each layer's gain moves toward its parameter's target by at most this much a frame.
    const float step = 1.0f / (kLayerRampSeconds * static_cast<float>(kAudioSampleRate));
    for (std::size_t i = 0; i < layerCount; ++i)
        _layerTargets[i] = layerTarget(i);

    for (int f = 0; f < frames; ++f)
    {
        // The end is tested before a frame is read, so a cursor placed exactly at the end never
        // reads past the sample.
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
                    // No frames are walked without audio, so the rest of the block is taken off
                    // the fade at once and a fading stop still ends on time.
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
            // The counter drops before the division, so a fade of 4 frames plays at 0.75, 0.5 and
            // 0.25, and the fourth frame stops the instance without adding anything.
            fade = static_cast<float>(_fadeLeft) / static_cast<float>(_fadeTotal);
            if (_fadeLeft <= 0)
            {
                _state = PlaybackState::Stopped;
                break;
            }
        }
        for (std::size_t i = 0; i < layerCount; ++i)
        {
            const float delta = _layerTargets[i] - _layerGains[i];
            // The clamp lets the last move land exactly on the target instead of overshooting. A
            // change from 0 to 1 takes the full kLayerRampSeconds, one from 0 to 0.5 half of it.
            _layerGains[i] += std::max(-step, std::min(step, delta));
        }
        if (mixing)
        {
            float l = 0.0f;
            float r = 0.0f;
            if (data != nullptr && _cursor < _sample->getFrameCount())
            {
                l = data[_cursor * 2];
                r = data[_cursor * 2 + 1];
            }
            for (std::size_t i = 0; i < layerCount; ++i)
            {
                const AudioSample* layer = _layerSamples[i].get();
                const std::int64_t layerLength = layer != nullptr ? layer->getFrameCount() : 0;
                if (layerLength == 0 || _layerGains[i] <= 0.0f)
                    continue;
                // Stems loop on their own length, so a one-bar stem repeats under a longer theme.
                const float* frame = layer->getFrames() + (_cursor % layerLength) * 2;
                l += frame[0] * _layerGains[i];
                r += frame[1] * _layerGains[i];
            }
            // Added rather than assigned, because the instances mixed earlier are already in the
            // buffer.
            out[f * 2] += l * left * fade;
            out[f * 2 + 1] += r * right * fade;
        }
        ++_cursor;
    }
    return mixing;
}

} // namespace audio
