/*
 * Plays nothing: each sound keeps its state in plain fields and reports what is done to it to the
 * engine's log, which tests then count. Engine and sounds hold raw pointers to each other, so
 * whichever is destroyed first unhooks itself from the other.
 */
#include "support/RecordingSoundEngine.h"

#include "media/sound/SoundResourceInfo.h"

#include <algorithm>

RecordingSound::RecordingSound(RecordingSoundEngine* engine, std::string id) : _engine(engine), _id(std::move(id))
{
}

RecordingSound::~RecordingSound()
{
    // Null once the engine has gone; the sound then leaves without a record.
    if (_engine != nullptr)
    {
        _engine->record(RecordingSoundEngine::Call::Deleted, _id);
        _engine->forget(this);
    }
}

void RecordingSound::start()
{
    markStarted();
    _playing = true;
    if (_engine != nullptr)
        _engine->record(RecordingSoundEngine::Call::Started, _id);
}

// Touches only the paused flag: a started sound that is paused still reports playing as well.
void RecordingSound::setPaused(bool paused)
{
    _paused = paused;
    if (_engine != nullptr)
        _engine->record(paused ? RecordingSoundEngine::Call::Paused : RecordingSoundEngine::Call::Resumed, _id);
}

void RecordingSound::stop()
{
    _playing = false;
    if (_engine != nullptr)
        _engine->record(RecordingSoundEngine::Call::Stopped, _id);
}

float RecordingSound::lastParameter(const std::string& name) const
{
    auto found = _parameters.find(name);
    return found == _parameters.end() ? 0.0f : found->second;
}

RecordingSoundEngine::~RecordingSoundEngine()
{
    // Sounds that outlive the engine stop reporting to it.
    for (RecordingSound* sound : _sounds)
        sound->detachEngine();
    if (deletedFlag != nullptr)
        *deletedFlag = true;
}

void RecordingSoundEngine::setBusVolume(std::string bus, float volume)
{
    _buses[bus] = volume;
    _busHistory.emplace_back(bus, volume);
}

void RecordingSoundEngine::preload(SoundResourceInfo* info)
{
    if (info != nullptr)
        _preloaded.push_back(info->getId());
}

void RecordingSoundEngine::unload(SoundResourceInfo*)
{
}

// The engine never deletes the sound it returns; the sound's destructor calls forget() to drop out
// of the list.
BaseSound* RecordingSoundEngine::createSound(std::string id)
{
    auto* sound = new RecordingSound(this, id);
    _sounds.push_back(sound);
    record(Call::Created, id);
    return sound;
}

void RecordingSoundEngine::update(float)
{
    ++_updateCount;
}

int RecordingSoundEngine::count(Call call, const std::string& id) const
{
    // With the id left out, count(Call::Started) sums the starts of all sounds.
    return static_cast<int>(std::count_if(_log.begin(), _log.end(), [&](const Record& record) {
        return record.call == call && (id.empty() || record.id == id);
    }));
}

void RecordingSoundEngine::forget(RecordingSound* sound)
{
    _sounds.erase(std::remove(_sounds.begin(), _sounds.end(), sound), _sounds.end());
}

float RecordingSoundEngine::busVolume(const std::string& bus) const
{
    auto found = _buses.find(bus);
    // -1 tells a bus that was never set from one set to 0.
    return found == _buses.end() ? -1.0f : found->second;
}
