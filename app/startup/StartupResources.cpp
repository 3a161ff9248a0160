/*
 * Mounts the game's archives and fills the process-wide sound list, texts, version and surfaces
 * from them. Mounting builds a new MultiResourceFileUtils and passes it to installFileUtils, which
 * sets it directly on the main thread or, from a worker, queues the swap on the scheduler and
 * blocks until it is done or cancelled. The hand-off state at the top is shared by all threads and
 * guarded by one lock. setStartupMainThread has to run before a worker mounts anything, and the
 * loaders read through whichever file utilities are installed at that moment.
 */
#include "app/startup/StartupResources.h"

#include "app/archives/MultiResourceFileUtils.h"
#include "app/archives/ResourceFileBase.h"
#include "app/resources/ResourceSoundManager.h"
#include "media/sound/SoundResourceList.h"
#include "app/services/Logger.h"
#include "app/startup/SoundsListLoader.h"
#include "world/movement/SurfacesListLoader.h"
#include "app/startup/VersionInfo.h"
#include "app/state/GameSettings.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "media/sound/GameSoundEngine.h"
#include "text/CommonTextContent.h"
#include "text/DeathTextContent.h"
#include "text/PauseTextContent.h"
#include "world/movement/SurfaceInfoContent.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace
{
std::mutex s_handOffLock;
std::condition_variable s_handOffDone;
// Stays set until setStartupMainThread clears it; until then a hand-off from a worker returns
// false without installing.
bool s_handOffCancelled = false;
std::thread::id s_mainThread;
bool s_mainThreadKnown = false;

// Until setStartupMainThread has run, every thread counts as the main one and installs directly.
bool onMainThread()
{
    std::lock_guard<std::mutex> lock(s_handOffLock);
    return !s_mainThreadKnown || std::this_thread::get_id() == s_mainThread;
}

// The engine's file utilities are only ever swapped on the main thread, so no reader on the
// main thread can see the instance change under it.
bool installFileUtils(MultiResourceFileUtils* utils)
{
    // The main thread must not take the waiting path below: it would block on work that only it
    // can run.
    if (onMainThread())
    {
        engine::FileUtils::setDelegate(utils);
        return true;
    }
    // Shared by the waiting worker and the queued callback, because after a cancel the worker
    // returns while the callback may still be queued. File utilities that were not installed are
    // freed with the last reference.
    struct HandOff
    {
        std::unique_ptr<MultiResourceFileUtils> utils;
        bool installed = false;
    };
    auto handOff = std::make_shared<HandOff>();
    handOff->utils.reset(utils);
    engine::Director::getInstance()->getScheduler()->performFunctionInCocosThread([handOff]() {
        std::lock_guard<std::mutex> lock(s_handOffLock);
        if (s_handOffCancelled || !handOff->utils)
            return;
        // Ownership leaves the hand-off here, so its destructor no longer deletes the installed
        // utilities.
        engine::FileUtils::setDelegate(handOff->utils.release());
        handOff->installed = true;
        s_handOffDone.notify_all();
    });
    std::unique_lock<std::mutex> lock(s_handOffLock);
    s_handOffDone.wait(lock, [&handOff]() { return handOff->installed || s_handOffCancelled; });
    // Reports the install itself, not the cancel flag: a swap that finished just before a cancel
    // still counts as success.
    return handOff->installed;
}
} // namespace

const std::vector<std::string>& logoArchiveNames()
{
    static const std::vector<std::string> names = {"logo.pak"};
    return names;
}

const std::vector<std::string>& mainArchiveNames()
{
    static const std::vector<std::string> names = {"textures.pak", "levels.pak", "dialogs.pak",
                                                   "sounds.pak",   "common.pak", "video.pak"};
    return names;
}

void setStartupMainThread()
{
    std::lock_guard<std::mutex> lock(s_handOffLock);
    s_mainThread = std::this_thread::get_id();
    s_mainThreadKnown = true;
    s_handOffCancelled = false;
}

void cancelMainThreadHandOffs()
{
    std::lock_guard<std::mutex> lock(s_handOffLock);
    s_handOffCancelled = true;
    s_handOffDone.notify_all();
}

bool mountArchiveSet(const std::vector<std::string>& archiveNames)
{
    auto* utils = new MultiResourceFileUtils();
    for (const std::string& name : archiveNames)
    {
        if (!utils->mountArchive(resourceArchivePath(name)))
            Logger::getInstance()->log("Resource loading error! In - " + name);
    }
    return installFileUtils(utils);
}

bool mountLogoArchives()
{
    return mountArchiveSet(logoArchiveNames());
}

bool mountMainArchives()
{
    return mountArchiveSet(mainArchiveNames());
}

void loadSoundListFile(const std::string& fileName)
{
    SoundsListLoader loader(fileName);
    loader.load();
    soundResourceList() = loader.getSounds();
}

void loadLogoSoundList()
{
    loadSoundListFile("sounds/soundsLogo.xml");
}

void loadSoundList()
{
    loadSoundListFile("sounds/sounds.xml");
}

void loadSoundResources()
{
    Logger::getInstance()->log("Start - loadSoundResources");
    GameSoundEngine* engine = GameSoundEngine::getInstance();
    // Each thread works through its own manager. Both joins must come before the managers go out
    // of scope, since the threads hold references to them.
    ResourceSoundManager first(engine);
    ResourceSoundManager second(engine);
    std::thread even([&first]() { first.preloadSounds(2, 0); });
    std::thread odd([&second]() { second.preloadSounds(2, 1); });
    even.join();
    odd.join();
    Logger::getInstance()->log("Finish - loadSoundResources");
}

bool loadCommonTextResources()
{
    Logger::getInstance()->log("Start - loadConnomTextResources");
    loadPauseTexts();
    loadDeathTexts();
    loadCommonTexts();
    loadVersion();
    Logger::getInstance()->log("Finish - loadConnomTextResources");
    return true;
}

void loadPauseTexts()
{
    PauseTextContent::getInstance()->setItems(DialogTextContent::load("pause_texts.xml"));
}

void loadDeathTexts()
{
    DeathTextContent::getInstance()->setItems(DialogTextContent::load("death_texts.xml"));
}

void loadCommonTexts()
{
    CommonTextContent::getInstance()->setTexts(CommonTextContent::load("common_texts.xml"));
}

void loadVersion()
{
    // The record starts with an empty version, so a missing or malformed file sets an empty text
    // in the settings.
    VersionInfo info;
    info.path = "version/version.xml";
    readVersion(info);
    GameSettings::getInstance()->setVersion(info.version);
}

void loadSurfaceList()
{
    SurfacesListLoader loader("level_data/surfaces.xml");
    loader.load();
    SurfaceInfoContent::getInstance()->setSurfaces(loader.getSurfaces());
}

void reloadTextResources()
{
    // The old texts are dropped before the files are read again. The version is not reloaded.
    PauseTextContent::getInstance()->clear();
    DeathTextContent::getInstance()->clear();
    CommonTextContent::getInstance()->clearTexts();
    loadPauseTexts();
    loadDeathTexts();
    loadCommonTexts();
}
