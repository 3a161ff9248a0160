#pragma once

#include "platform/audio/AudioBank.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace audio {

class AudioBus;
class AudioEventInstance;
class AudioSample;
class AudioSystem;

/// An event of a loaded bank: what it plays and how; makes the instances that play it.
class AudioEventDescription final
{
public:
    AudioEventDescription(AudioSystem* system, AudioEventDef def, AudioBus* bus);
    AudioEventDescription(const AudioEventDescription&) = delete;
    AudioEventDescription& operator=(const AudioEventDescription&) = delete;
    ~AudioEventDescription();

    /// Reads and decodes the event's audio files once; safe from several threads.
    /// Files that are missing or undecodable are logged by the system and left silent.
    void loadSampleData();
    bool isSampleDataLoaded() const;

    /// A new instance, not started; the system owns it until AudioEventInstance::release.
    AudioEventInstance* createInstance();

    const AudioEventDef& getDefinition() const { return _def; }
    const std::string& getPath() const { return _def.path; }
    AudioBus* getBus() const { return _bus; }

    /// The decoded audio of variant i (null when it did not load).
    std::shared_ptr<const AudioSample> getSample(std::size_t i) const;
    std::size_t getVariantCount() const { return _def.files.size(); }
    /// The decoded audio of layer i (null when it did not load).
    std::shared_ptr<const AudioSample> getLayerSample(std::size_t i) const;

private:
    AudioSystem* _system;
    AudioEventDef _def;
    AudioBus* _bus;
    mutable std::mutex _sampleLock;
    bool _loaded = false;
    std::vector<std::shared_ptr<const AudioSample>> _samples;
    std::vector<std::shared_ptr<const AudioSample>> _layerSamples;
};

} // namespace audio
