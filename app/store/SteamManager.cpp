/*
 * Drives the store client from the engine's scheduler. Each frame update either retries init,
 * while the client is not running, or runs the client's callbacks, which is how answers reach the
 * achievement and statistics links. A successful init creates both links and reads the game
 * language. Destruction shuts the client down and frees both managers.
 */
#include "app/store/SteamManager.h"

#include "app/services/Logger.h"

#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamStatsManager.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "platform/steam/SteamInput.h"
#include "platform/steam/SteamInputLocal.h"
#include "platform/steam/StoreClient.h"

namespace
{
SteamManager* s_steamManager = nullptr;
}

SteamManager* SteamManager::getInstance()
{
    if (s_steamManager == nullptr)
    {
        s_steamManager = new SteamManager();
        SteamManager* manager = s_steamManager;
        // The callback holds the raw pointer, and the manager is also the key by which
        // destroyInstance unschedules it.
        engine::Director::getInstance()->getScheduler()->schedulePerFrame(
            [manager](float dt) { manager->update(dt); }, manager, 0, false);
    }
    return s_steamManager;
}

SteamManager* SteamManager::peekInstance()
{
    return s_steamManager;
}

void SteamManager::destroyInstance()
{
    if (s_steamManager == nullptr)
        return;
    // Unscheduled before the release, or the next frame could call update on a freed manager.
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(s_steamManager);
    SteamManager* manager = s_steamManager;
    // Cleared before the release, so peekInstance answers null while the destructor runs.
    s_steamManager = nullptr;
    manager->release();
}

SteamManager::SteamManager()
    : _languageCodes{{"english", 0}, {"chinese", 1}, {"french", 2}, {"german", 4}, {"spanish", 5}, {"russian", 7}}
    , _client(steam::StoreClient::getCurrent())
{
}

SteamManager::~SteamManager()
{
    // Shutdown is called only to match an Init that succeeded.
    if (_initialized)
        _client->Shutdown();
    SteamAchievementsManager::destroyInstance();
    SteamStatsManager::destroyInstance();
}

int SteamManager::languageCodeOf(const std::string& language) const
{
    auto found = _languageCodes.find(language);
    // A name outside the table gets the same code as English: "german" gives 4, "italian" gives 0.
    return found == _languageCodes.end() ? 0 : found->second;
}

void SteamManager::init()
{
    _initialized = _client->Init();
    if (!_initialized)
    {
        // No store client: its controller interface is not there either.
        steam::SteamInput::setCurrent(nullptr);
        return;
    }
    // A controller interface already in place is kept. After a failed start cleared it, a later
    // successful start falls to the local one.
    if (steam::SteamInput::getCurrent() == nullptr)
        steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
    // The store's warnings go to the game's own log file as well as to the engine's.
    _client->SetWarningMessageHook([](int /*severity*/, const char* text) {
        engine::log("%s", text);
        Logger::getInstance()->log(text);
    });
    // Both calls check isInitialized on this manager, so they must come after the flag is set;
    // earlier they would return without making a link.
    SteamAchievementsManager::getInstance()->createSteamObject();
    SteamStatsManager::getInstance()->createSteamObject();
    _apps = _client->apps();
    if (_apps != nullptr)
        _languageCode = languageCodeOf(_apps->GetCurrentGameLanguage());
}

void SteamManager::update(float /*dt*/)
{
    if (_initialized)
    {
        // In the background the callbacks are held back, but the retry of init below goes on
        // regardless.
        if (!_inBackground)
            _client->RunCallbacks();
    }
    else
    {
        init();
    }
}
