#pragma once

#include "media/sound/BaseSound.h"
#include "media/sound/GameSoundEngine.h"

#include <map>
#include <string>
#include <vector>

class RecordingSoundEngine;

// A sound of the recording engine: behaves like a playing event (an unstarted or finished sound
// reports stopped) and reports every call to its engine.
class RecordingSound final : public BaseSound
{
public:
    RecordingSound(RecordingSoundEngine* engine, std::string id);
    ~RecordingSound() override;

    void start() override;
    void setPaused(bool paused) override;
    void stop() override;
    bool isStopped() override { return !_playing; }
    bool isPaused() override { return _paused; }
    bool isPlaying() override { return _playing; }
    void setPosition(engine::Vec3 position) override { _position = engine::Vec3(position.x, 0.0f, position.z); }
    engine::Vec3 getPosition() override { return _position; }
    void setParameterValue(std::string name, float value) override { _parameters[name] = value; }
    float getParameterValue(std::string) override { return 0.0f; }
    void setTimelinePosition(int milliseconds) override { _timeline = milliseconds; }
    int getTimelinePosition() override { return _timeline; }

    /// The event ran to its end (a one-shot finished).
    void finish() { _playing = false; }
    /// The last value set for a parameter (0 when never set).
    float lastParameter(const std::string& name) const;
    const std::string& getId() const { return _id; }
    void detachEngine() { _engine = nullptr; }

private:
    RecordingSoundEngine* _engine;
    std::string _id;
    bool _playing = false;
    bool _paused = false;
    int _timeline = 0;
    engine::Vec3 _position{0.0f, 0.0f, 2.0f};
    std::map<std::string, float> _parameters;
};

// A sound engine for tests: makes RecordingSounds for every id and keeps a log of what happened.
class RecordingSoundEngine final : public GameSoundEngine
{
public:
    enum class Call
    {
        Created,
        Started,
        Stopped,
        Paused,
        Resumed,
        Deleted,
    };

    struct Record
    {
        Call call;
        std::string id;
    };

    ~RecordingSoundEngine() override;

    void setBusVolume(std::string bus, float volume) override;
    void preload(SoundResourceInfo* info) override;
    void unload(SoundResourceInfo* info) override;
    BaseSound* createSound(std::string id) override;
    void update(float dt) override;
    void init() override { ++_initCount; }
    void release() override
    {
        ++_releaseCount;
        if (releaseCounter != nullptr)
            ++*releaseCounter;
    }

    void record(Call call, const std::string& id) { _log.push_back({call, id}); }
    const std::vector<Record>& getLog() const { return _log; }
    void clearLog() { _log.clear(); }
    /// How many times a call was recorded for an id (any id when empty).
    int count(Call call, const std::string& id = std::string()) const;
    /// The sounds alive now, in creation order.
    const std::vector<RecordingSound*>& getSounds() const { return _sounds; }
    void forget(RecordingSound* sound);

    /// The last volume set for a bus, or -1 when never set.
    float busVolume(const std::string& bus) const;
    /// Every bus volume in the order set.
    const std::vector<std::pair<std::string, float>>& getBusHistory() const { return _busHistory; }
    const std::vector<std::string>& getPreloaded() const { return _preloaded; }
    int getUpdateCount() const { return _updateCount; }
    int getInitCount() const { return _initCount; }
    int getReleaseCount() const { return _releaseCount; }

    /// Set by the destructor, so tests can check that the owner deleted the engine.
    bool* deletedFlag = nullptr;
    /// Counts release calls where the test can still read them after the engine is gone.
    int* releaseCounter = nullptr;

private:
    std::vector<Record> _log;
    std::vector<RecordingSound*> _sounds;
    std::map<std::string, float> _buses;
    std::vector<std::pair<std::string, float>> _busHistory;
    std::vector<std::string> _preloaded;
    int _updateCount = 0;
    int _initCount = 0;
    int _releaseCount = 0;
};
