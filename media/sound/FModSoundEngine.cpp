/*
 * Plays sounds from two bank files through one audio system, created by initSystem and torn down
 * by release. Data moves in two steps: preload looks up an event description by path, loads its
 * samples and caches it under the record's id, then createSound turns a cached description into a
 * new FModSound. The system and the cache have separate locks, so a preload can run on another
 * thread while sounds are being created. Preloading before initialisation caches null, which later
 * yields silent sounds.
 */
#include "media/sound/FModSoundEngine.h"

#include "app/state/GameSettings.h"
#include "engine/files/Data.h"
#include "engine/files/FileUtils.h"
#include "media/sound/FModSound.h"
#include "media/sound/SoundBusName.h"
#include "media/sound/SoundResourceInfo.h"
#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioEventDescription.h"
#include "platform/audio/AudioSystem.h"

#include <fstream>
#include <iterator>

const char* const FModSoundEngine::kBankFile = "sounds/soundsBank.bank";
const char* const FModSoundEngine::kStringsBankFile = "sounds/soundsBank.strings.bank";

namespace {

// Banks and audio files come through the game's file layer (loose files or archives); a name the
// file layer does not know is tried relative to the working folder, where the banks used to live.
bool readSoundFile(const std::string& name, std::vector<unsigned char>& out)
{
    const engine::Data data = engine::FileUtils::getInstance()->getDataFromFile(name);
    if (!data.isNull())
    {
        // The bytes are copied because the vector has to outlive the local data object.
        out.assign(data.getBytes(), data.getBytes() + data.getSize());
        return true;
    }
    std::ifstream in(name, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file in the working folder counts as a failed read.
    return !out.empty();
}

const char* busPath(const std::string& bus)
{
    if (bus == SoundBusName::MainBus)
        return "bus:/";
    if (bus == SoundBusName::MusicBus)
        return "bus:/Music";
    if (bus == SoundBusName::SFXBus)
        return "bus:/SFX";
    // Null marks a name outside the three known buses, and setBusVolume then returns without
    // touching the system.
    return nullptr;
}

} // namespace

FModSoundEngine::FModSoundEngine() = default;

FModSoundEngine::~FModSoundEngine()
{
    // Does nothing when release has already run, as it has when SoundManager shuts the engine
    // down.
    release();
}

void FModSoundEngine::initSystem(bool openDevice)
{
    // A repeated initialisation keeps the running system, so its banks are not loaded twice and a
    // different openDevice value has no effect.
    if (_system)
        return;
    audio::AudioSystemDef def;
    def.maxChannels = 1024;
    def.liveUpdate = GameSettings::getInstance()->isDebugMode();
    def.openDevice = openDevice;
    def.readFile = &readSoundFile;
    _system = std::make_unique<audio::AudioSystem>();
    _system->initialize(def);
    // Missing banks leave every sound silent; the system logs them.
    _system->loadBankFile(kBankFile);
    _system->loadBankFile(kStringsBankFile);
}

void FModSoundEngine::init()
{
    initSystem(true);
}

void FModSoundEngine::initSilent()
{
    initSystem(false);
}

void FModSoundEngine::setBusVolume(std::string bus, float volume)
{
    const char* path = busPath(bus);
    if (path == nullptr || !_system)
        return;
    if (audio::AudioBus* found = _system->getBus(path))
        found->setFaderLevel(volume);
}

void FModSoundEngine::preload(SoundResourceInfo* info)
{
    if (info == nullptr)
        return;
    const std::string path = info->getEventPath();
    audio::AudioEventDescription* description = nullptr;
    {
        // Held during the lookup and the sample loading, so release on another thread cannot
        // destroy the system halfway. It is dropped before the cache lock is taken, which lets
        // createSound proceed while samples load.
        std::lock_guard<std::mutex> guard(_systemLock);
        if (_system)
        {
            description = _system->getEvent(path);
            if (description != nullptr)
                description->loadSampleData();
        }
    }
    std::lock_guard<std::mutex> guard(_cacheLock);
    // A failed lookup is stored as null too. Preloading the same id again replaces the earlier
    // entry.
    _descriptions[info->getId()] = description;
}

void FModSoundEngine::unload(SoundResourceInfo*)
{
    // Sample data stays loaded for the life of the process.
}

BaseSound* FModSoundEngine::createSound(std::string id)
{
    audio::AudioEventDescription* description = nullptr;
    {
        // A preload may be writing the cache on another thread.
        std::lock_guard<std::mutex> guard(_cacheLock);
        auto found = _descriptions.find(id);
        if (found != _descriptions.end())
            description = found->second;
    }
    // An unknown id and a null description both end in a sound without an instance, so the caller
    // gets an object either way.
    return new FModSound(description != nullptr ? description->createInstance() : nullptr);
}

void FModSoundEngine::update(float)
{
    if (_system)
        _system->update();
}

void FModSoundEngine::release()
{
    // Takes the system lock before the cache lock; code that needs both at once has to keep this
    // order to avoid a deadlock. A second call finds no system and returns.
    std::lock_guard<std::mutex> systemGuard(_systemLock);
    if (!_system)
        return;
    _system->unloadAll();
    _system->flushCommands();
    _system->release();
    _system.reset();
    std::lock_guard<std::mutex> cacheGuard(_cacheLock);
    // The descriptions were handed out by the system just destroyed, so their pointers must not
    // remain in the cache.
    _descriptions.clear();
}
