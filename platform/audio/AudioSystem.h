#pragma once

#include "platform/audio/AudioTypes.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace audio {

class AudioBus;
class AudioEventDescription;
class AudioEventInstance;
class AudioSample;

/// The event-based sound system: banks of events, their instances, buses, and the mixer that an
/// SDL audio device pulls from. Without a device it keeps its clock from update() so that
/// instances still start, advance and end.
class AudioSystem final
{
public:
    AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem();

    /// Creates the master bus "bus:/" and, unless def.openDevice is false, opens the default
    /// output device. Failing to open one is not an error: the system then runs silently.
    bool initialize(const AudioSystemDef& def);

    /// Reads a bank manifest through the file reader and adds its buses and events.
    bool loadBankFile(const std::string& name);
    /// Adds the buses and events of a manifest given as text.
    bool loadBankText(const std::string& text, const std::string& name);

    /// Null when no loaded bank declares the path.
    AudioEventDescription* getEvent(const std::string& path) const;
    /// Null when no loaded bank declares the path ("bus:/" always exists after initialize).
    AudioBus* getBus(const std::string& path) const;

    /// Main thread, once a frame: runs the clock when there is no device and destroys the
    /// released instances that have stopped.
    void update();
    /// Stops every instance and forgets every bank.
    void unloadAll();
    /// Nothing is queued: calls take effect at once.
    void flushCommands() {}
    /// Closes the device and frees everything; instances still held answer as stopped.
    void release();

    /// Mixes the next frames of every playing instance into out (interleaved stereo, zeroed first).
    void mix(float* out, int frames);
    /// Advances every playing instance without producing sound.
    void advance(int frames);

    bool hasDevice() const { return _device != 0; }
    int getInstanceCount() const;

    // Used by descriptions and instances.
    std::mutex& getLock() const { return _lock; }
    std::shared_ptr<const AudioSample> loadSample(const std::string& file);
    AudioEventInstance* createInstance(AudioEventDescription* description);
    std::size_t nextVariant(std::size_t count);
    /// Logs, once per event and name, that a parameter was set which the event does not declare.
    void reportUnknownParameter(const std::string& event, const std::string& name);

private:
    static void deviceCallback(void* user, unsigned char* stream, int bytes);
    bool readFile(const std::string& name, std::vector<unsigned char>& out) const;
    AudioBus* ensureBus(const std::string& path);
    void closeDevice();
    void detachInstances();

    AudioSystemDef _def;
    mutable std::mutex _lock;
    std::uint32_t _device = 0;
    bool _audioSubsystem = false;
    bool _initialised = false;
    std::map<std::string, std::unique_ptr<AudioBus>> _buses;
    std::map<std::string, std::unique_ptr<AudioEventDescription>> _events;
    std::vector<std::unique_ptr<AudioEventInstance>> _instances;
    std::chrono::steady_clock::time_point _lastUpdate;
    double _pendingFrames = 0.0;
    std::uint32_t _random = 0x9e3779b9u;
    std::set<std::string> _unknownParameters;
};

} // namespace audio
