#pragma once

#include <atomic>
#include <string>

namespace audio {

/// A mixer bus: a fader that scales every event routed to it and to its child buses.
class AudioBus final
{
public:
    AudioBus(std::string path, AudioBus* parent) : _path(std::move(path)), _parent(parent) {}
    AudioBus(const AudioBus&) = delete;
    AudioBus& operator=(const AudioBus&) = delete;

    /// Linear gain; negative values count as 0.
    void setFaderLevel(float level) { _fader.store(level < 0.0f ? 0.0f : level, std::memory_order_relaxed); }
    float getFaderLevel() const { return _fader.load(std::memory_order_relaxed); }

    /// The product of this fader and those of every parent bus.
    float getEffectiveLevel() const
    {
        float level = getFaderLevel();
        for (const AudioBus* bus = _parent; bus != nullptr; bus = bus->_parent)
            level *= bus->getFaderLevel();
        return level;
    }

    const std::string& getPath() const { return _path; }
    AudioBus* getParent() const { return _parent; }

private:
    std::string _path;
    AudioBus* _parent;
    std::atomic<float> _fader{1.0f};
};

} // namespace audio
