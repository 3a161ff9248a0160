/*
 * Holds one event's definition and its decoded audio, loaded once on demand and shared by every
 * instance. Creating an instance first loads the audio and then has the system build and own the
 * instance, which later fetches its samples here by index.
 */
#include "platform/audio/AudioEventDescription.h"

#include "platform/audio/AudioSample.h"
#include "platform/audio/AudioSystem.h"

namespace audio {

AudioEventDescription::AudioEventDescription(AudioSystem* system, AudioEventDef def, AudioBus* bus)
    : _system(system), _def(std::move(def)), _bus(bus)
{
}

AudioEventDescription::~AudioEventDescription() = default;

void AudioEventDescription::loadSampleData()
{
    std::lock_guard<std::mutex> guard(_sampleLock);
    if (_loaded)
        return;
    // A file that fails still adds a null entry, so index i here keeps matching files[i] and
    // layers[i].
    _samples.clear();
    for (const std::string& file : _def.files)
        _samples.push_back(_system->loadSample(file));
    _layerSamples.clear();
    for (const AudioLayerDef& layer : _def.layers)
        _layerSamples.push_back(_system->loadSample(layer.file));
    _loaded = true;
}

bool AudioEventDescription::isSampleDataLoaded() const
{
    std::lock_guard<std::mutex> guard(_sampleLock);
    return _loaded;
}

std::shared_ptr<const AudioSample> AudioEventDescription::getSample(std::size_t i) const
{
    std::lock_guard<std::mutex> guard(_sampleLock);
    // Before loading the list is empty, so every index gives null.
    return i < _samples.size() ? _samples[i] : nullptr;
}

std::shared_ptr<const AudioSample> AudioEventDescription::getLayerSample(std::size_t i) const
{
    std::lock_guard<std::mutex> guard(_sampleLock);
    return i < _layerSamples.size() ? _layerSamples[i] : nullptr;
}

AudioEventInstance* AudioEventDescription::createInstance()
{
    loadSampleData();
    return _system->createInstance(this);
}

} // namespace audio
