/*
 * Owns the buses, events and instances and drives playback. Banks create buses and event
 * descriptions, descriptions ask for samples and instances, and the instances are then rendered
 * either by the SDL callback through mix or, without a device, by update through a silent clock.
 * One lock guards the containers and the instances' playback state between the callback thread and
 * the callers. The owner must keep calling update, since finished instances are freed there.
 */
#include "platform/audio/AudioSystem.h"

#include "engine/base/Log.h"
#include "platform/audio/AudioBank.h"
#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioEventDescription.h"
#include "platform/audio/AudioEventInstance.h"
#include "platform/audio/AudioSample.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace audio {

namespace {

const char* const kMasterBus = "bus:/";

// Longest stretch the silent clock catches up in one update (a stalled frame must not skip a whole song).
constexpr double kMaxCatchUpSeconds = 0.25;

} // namespace

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem()
{
    release();
}

bool AudioSystem::initialize(const AudioSystemDef& def)
{
    if (_initialised)
        return true;
    _def = def;
    // Runs without the lock because the device is not open yet, so no callback can be looking at
    // the buses.
    ensureBus(kMasterBus);
    _lastUpdate = std::chrono::steady_clock::now();
    _initialised = true;

    if (!def.openDevice)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        engine::log("audio: no audio driver (%s); sound stays silent", SDL_GetError());
        // A missing driver or device is still a success: _device stays 0 and update moves the
        // timelines instead, so events end and states change as usual.
        return true;
    }
    _audioSubsystem = true;
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = kAudioSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kAudioChannels;
    want.samples = 1024;
    want.callback = &AudioSystem::deviceCallback;
    want.userdata = this;
    SDL_AudioSpec have;
    // The 0 for allowed changes makes SDL convert to the hardware's format itself, so the callback
    // can count on float samples at the requested rate and channel count.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device == 0)
    {
        engine::log("audio: no audio device (%s); sound stays silent", SDL_GetError());
        return true;
    }
    // SDL opens devices paused; without this call the callback would never run.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void AudioSystem::deviceCallback(void* user, unsigned char* stream, int bytes)
{
    auto* system = static_cast<AudioSystem*>(user);
    // SDL counts in bytes and mix in frames: with two float channels a frame is 8 bytes, so 8192
    // bytes are 1024 frames.
    system->mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * kAudioChannels));
}

bool AudioSystem::readFile(const std::string& name, std::vector<unsigned char>& out) const
{
    out.clear();
    // A reader supplied in the definition replaces the disk entirely, with no fallback. Either way
    // an empty file counts as a failure.
    if (_def.readFile)
        return _def.readFile(name, out) && !out.empty();
    std::ifstream in(name, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !out.empty();
}

bool AudioSystem::loadBankFile(const std::string& name)
{
    std::vector<unsigned char> data;
    if (!_initialised || !readFile(name, data))
    {
        engine::log("audio: bank \"%s\" not found", name.c_str());
        return false;
    }
    return loadBankText(std::string(data.begin(), data.end()), name);
}

bool AudioSystem::loadBankText(const std::string& text, const std::string& name)
{
    if (!_initialised)
        return false;
    AudioBank bank;
    const bool usable = bank.parse(text);
    // Bad lines are logged but do not reject the bank by themselves; only parse's own result does.
    if (bank.getErrorCount() > 0)
        engine::log("audio: bank \"%s\": %d bad line(s), first at line %d", name.c_str(), bank.getErrorCount(),
                    bank.getFirstErrorLine());
    if (!usable)
        return false;
    std::lock_guard<std::mutex> guard(_lock);
    for (const std::string& bus : bank.getBuses())
        ensureBus(bus);
    for (const AudioEventDef& def : bank.getEvents())
    {
        if (_events.count(def.path) != 0)
            continue; // the first bank that declares an event keeps it
        AudioBus* bus = ensureBus(def.bus);
        _events[def.path] = std::make_unique<AudioEventDescription>(this, def, bus);
    }
    return true;
}

// Finds or creates a bus along with its missing parents; after initialize the caller must hold the
// lock. "bus:/music/drums" first ensures "bus:/music", whose own parent is cut to "bus:" and so
// becomes the master bus. Each parent path is shorter or is the master, so the recursion ends.
AudioBus* AudioSystem::ensureBus(const std::string& path)
{
    auto found = _buses.find(path);
    if (found != _buses.end())
        return found->second.get();
    AudioBus* parent = nullptr;
    if (path != kMasterBus)
    {
        std::string parentPath = path;
        while (!parentPath.empty() && parentPath.back() == '/')
            parentPath.pop_back();
        const std::size_t slash = parentPath.rfind('/');
        parentPath = slash == std::string::npos || slash < 4 ? std::string(kMasterBus) : parentPath.substr(0, slash);
        if (parentPath == "bus:")
            parentPath = kMasterBus;
        parent = ensureBus(parentPath);
    }
    auto bus = std::make_unique<AudioBus>(path, parent);
    AudioBus* raw = bus.get();
    _buses[path] = std::move(bus);
    return raw;
}

// The system keeps ownership: the pointer holds until unloadAll or release.
AudioEventDescription* AudioSystem::getEvent(const std::string& path) const
{
    std::lock_guard<std::mutex> guard(_lock);
    auto found = _events.find(path);
    return found == _events.end() ? nullptr : found->second.get();
}

AudioBus* AudioSystem::getBus(const std::string& path) const
{
    std::lock_guard<std::mutex> guard(_lock);
    auto found = _buses.find(path);
    return found == _buses.end() ? nullptr : found->second.get();
}

// Must not take _lock. The description calls this while holding its sample lock, whereas a start
// holds _lock and then takes the sample lock, so locking here could deadlock the two.
std::shared_ptr<const AudioSample> AudioSystem::loadSample(const std::string& file)
{
    std::vector<unsigned char> data;
    if (!readFile(file, data))
    {
        engine::log("audio: sound file \"%s\" not found", file.c_str());
        return nullptr;
    }
    auto sample = std::make_shared<AudioSample>();
    if (!sample->decode(data.data(), data.size()))
    {
        engine::log("audio: sound file \"%s\" is not a readable WAV or Ogg Vorbis file", file.c_str());
        return nullptr;
    }
    return sample;
}

AudioEventInstance* AudioSystem::createInstance(AudioEventDescription* description)
{
    auto instance = std::make_unique<AudioEventInstance>(this, description);
    AudioEventInstance* raw = instance.get();
    // The instance is built before locking, so the mixer waits only for the insertion.
    std::lock_guard<std::mutex> guard(_lock);
    _instances.push_back(std::move(instance));
    return raw;
}

// The caller holds the lock, as all instances share the random state. That state must not be 0,
// because xorshift maps 0 to itself and would pick variant 0 forever.
std::size_t AudioSystem::nextVariant(std::size_t count)
{
    // xorshift: cheap, and the variants of a sound need no better.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    return count == 0 ? 0 : _random % count;
}

void AudioSystem::reportUnknownParameter(const std::string& event, const std::string& name)
{
    // Called under the lock. A script sets its parameters every step: one line is enough.
    if (!_unknownParameters.insert(event + "\n" + name).second)
        return;
    engine::log("audio: %s has no parameter \"%s\" (a content miss); setting it changes nothing", event.c_str(),
                name.c_str());
}

void AudioSystem::mix(float* out, int frames)
{
    if (out == nullptr || frames <= 0)
        return;
    // SDL does not clear the buffer, and render only adds to it, so it has to start as silence.
    std::memset(out, 0, sizeof(float) * static_cast<std::size_t>(frames) * kAudioChannels);
    std::lock_guard<std::mutex> guard(_lock);
    int voices = 0;
    for (auto& instance : _instances)
    {
        if (!instance->isActive())
            continue;
        // Instances earlier in the list get voices first. With maxChannels 2 and three audible
        // sounds, the third is rendered as inaudible and only advances. Paused or silent ones
        // return false and use up no voice.
        if (instance->render(out, frames, voices < _def.maxChannels))
            ++voices;
    }
}

void AudioSystem::advance(int frames)
{
    if (frames <= 0)
        return;
    std::lock_guard<std::mutex> guard(_lock);
    for (auto& instance : _instances)
        instance->render(nullptr, frames, false);
}

void AudioSystem::update()
{
    if (!_initialised)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (_device == 0)
    {
        double seconds = std::chrono::duration<double>(now - _lastUpdate).count();
        seconds = std::min(seconds, kMaxCatchUpSeconds);
        // The fraction of a frame is carried over so the clock does not drift: 735.6 pending
        // frames advance 735 and leave 0.6 for the next update.
        _pendingFrames += seconds * kAudioSampleRate;
        const int frames = static_cast<int>(_pendingFrames);
        _pendingFrames -= frames;
        advance(frames);
    }
    _lastUpdate = now;

    // Finished instances are freed outside the lock, so the mixer never waits on a delete.
    std::vector<std::unique_ptr<AudioEventInstance>> finished;
    {
        std::lock_guard<std::mutex> guard(_lock);
        const auto isFinished = [](const std::unique_ptr<AudioEventInstance>& instance) {
            return instance->isReleased() && !instance->isActive();
        };
        // Most frames nothing finishes: look before partitioning, which may allocate.
        if (std::any_of(_instances.begin(), _instances.end(), isFinished))
        {
            // The stable form keeps the survivors in order, which matters because mix hands out
            // voices in list order.
            auto done = std::stable_partition(_instances.begin(), _instances.end(),
                                              [&isFinished](const auto& instance) { return !isFinished(instance); });
            // The vector was declared outside the locked scope, so the instances moved into it are
            // destroyed only after the lock is released.
            std::move(done, _instances.end(), std::back_inserter(finished));
            _instances.erase(done, _instances.end());
        }
    }
}

int AudioSystem::getInstanceCount() const
{
    std::lock_guard<std::mutex> guard(_lock);
    return static_cast<int>(_instances.size());
}

void AudioSystem::detachInstances()
{
    // Called under the lock. Instances still held by their owner are handed over to it.
    for (auto& instance : _instances)
    {
        AudioEventInstance* raw = instance.get();
        const bool released = raw->isReleased();
        raw->detach();
        // Gives up ownership without deleting. The holder must still call
        // AudioEventInstance::release, which deletes a detached instance itself; the released ones
        // are destroyed by the clear below.
        if (!released)
            instance.release();
    }
    _instances.clear();
}

void AudioSystem::unloadAll()
{
    std::lock_guard<std::mutex> guard(_lock);
    // Detaching comes before the events are cleared, because instances hold raw pointers to their
    // descriptions. Buses stay, so fader levels and bus pointers survive for the next banks.
    detachInstances();
    _events.clear();
}

// Must be called without the lock: SDL_CloseAudioDevice waits for a running callback, and that
// callback may itself be waiting for the lock in mix.
void AudioSystem::closeDevice()
{
    if (_device != 0)
    {
        SDL_CloseAudioDevice(_device);
        _device = 0;
    }
    if (_audioSubsystem)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _audioSubsystem = false;
    }
}

void AudioSystem::release()
{
    // With the device closed first, no callback can reach the containers while they are emptied. A
    // second call finds nothing left to do, so an explicit release followed by the destructor
    // works, and initialize may be called again afterwards.
    closeDevice();
    std::lock_guard<std::mutex> guard(_lock);
    detachInstances();
    _events.clear();
    _buses.clear();
    _initialised = false;
}

} // namespace audio
