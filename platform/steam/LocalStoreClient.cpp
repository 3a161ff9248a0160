/*
 * Keeps achievements and stats in memory, backs them with a local JSON file and reports results
 * through queued callbacks. The calls have an order: Init loads the file, RequestCurrentStats
 * queues the arrival of the stats, and RunCallbacks delivers it, after which the getters and
 * setters accept requests. Setters change only memory; StoreStats and ResetAllStats write the
 * file. A file that cannot be read is moved aside, or storing is blocked for as long as the object
 * lives, so that its content is not overwritten.
 */
#include "platform/steam/LocalStoreClient.h"

#include "platform/steam/StatAchievements.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SafeFileWriter.h"
#include "platform/steam/StoreCallbacks.h"

#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace steam {

namespace {

// Shared by every instance in the process and passed to each file write; null until
// setWriteHookForTests sets it.
engine::SafeFileWriter::BeforeRename s_localStoreWriteHook = nullptr;

std::uint64_t gameIdOf(AppId appId)
{
    return static_cast<std::uint64_t>(appId);
}

bool localStorePathExists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

} // namespace

LocalStoreClient* LocalStoreClient::getInstance()
{
    static LocalStoreClient instance;
    return &instance;
}

const std::vector<std::string>& LocalStoreClient::achievementNames()
{
    // These strings are also the keys in the stored file. Changing the spelling of one makes its
    // saved value unreachable, and the achievement loads as locked.
    static const std::vector<std::string> names = {
        "LVL1_HOUSE_TURN_THE_LIGHT", "LVL1_ROSE", "LVL1_FIREWORK", "LVL2_CUBE", "LVL2_DYNAMITE_LOVE",
        "LVL3_MOONWALK", "LVL4_RIGHT_WAY_MECHANIC", "LVL4_LEFT_WAY_MOON", "LVL4_LIGHTNING_DEATH",
        "LVL5_ALCOVE_LIGHT", "LVL7_BOOS_MOON_KILLER", "LVL11_GRAVE_FLOWERS", "LVL12_LEFT_WAY_MONSTERS",
        "LVL12_RIGHT_WAY_TRAPS", "LVL13_GAS_TUBE_EXPLOSION", "LVL14_NOT_KILL_ZOMBIE", "LVL14_KILL_ZOMBIE",
        "LVL15_VICTIM", "LVL15_SACRIFICE", "LVL16_BOSS_LARVA_KILLER", "LVL18_LEFT_WAY_DARK_TRAIL",
        "LVL18_RIGHT_WAY_STRANGE_TRAIL", "LVL19_SPIDER_BELL", "LVL20_ARENA_TRIP", "LVL20_LOST_HEAD",
        "LVL21_BOSS_OTHER_KILLER", "LVL25_BOSS_PRINCESS_KILLER", "GLOBAL_SUPER_PRO", "GLOBAL_FINAL_BROKEN",
        "GLOBAL_FINAL_EMPTY", "GLOBAL_FILAN_PEACE", "GLOBAL_FINAL_NEW_LIGHT", "GLOBAL_ASTROLOGER",
        "GLOBAL_HARDCORE",
    };
    return names;
}

const std::vector<std::string>& LocalStoreClient::statNames()
{
    static const std::vector<std::string> names = {
        "FIRST_CHAPTER_PRO_LEVELS_COUNT", "SECOND_CHAPTER_PRO_LEVELS_COUND", "THREE_CHAPTER_PRO_LEVELS_COUND",
        "TELESCOPS_COUNT",
    };
    return names;
}

// Only the first two characters count, and they must be lower case: "ru_RU.UTF-8" gives "russian",
// while "C" or a language outside the table gives "english". A shorter string is fine, since
// substr from position 0 does not throw.
std::string LocalStoreClient::languageFromLocale(const std::string& locale)
{
    static const std::map<std::string, std::string> byPrefix = {
        {"en", "english"}, {"ru", "russian"}, {"de", "german"}, {"fr", "french"},
        {"es", "spanish"}, {"zh", "chinese"},
    };
    const std::string prefix = locale.substr(0, 2);
    auto found = byPrefix.find(prefix);
    return found == byPrefix.end() ? std::string("english") : found->second;
}

LocalStoreClient::LocalStoreClient(std::string filePath)
    : _filePath(std::move(filePath))
{
    // Each known name gets an entry up front. loadFile walks these entries to decide what to read,
    // and saveFile writes them all, including those never touched.
    for (const std::string& name : achievementNames())
        _achievements[name] = false;
    for (const std::string& name : statNames())
        _stats[name] = 0.0;
}

bool LocalStoreClient::Init()
{
    // A repeated call changes nothing; the file is read again only after Shutdown.
    if (_initialized)
        return true;
    // The default path is settled here and not in the constructor, so the file utilities are
    // needed only once Init runs.
    if (_filePath.empty())
        _filePath = engine::FileUtils::getInstance()->getWritablePath() + "store_stats.json";
    const char* language = std::getenv("QUILLMOOR_LANGUAGE");
    if (language != nullptr && language[0] != '\0')
    {
        // The override is taken as it is, without passing through the locale table, so it must
        // already be a full language name such as "german".
        _language = language;
    }
    else
    {
        // Follows the usual POSIX precedence: LC_ALL, then LC_MESSAGES, then LANG. A variable that
        // is set but empty counts as unset.
        const char* locale = std::getenv("LC_ALL");
        if (locale == nullptr || locale[0] == '\0')
            locale = std::getenv("LC_MESSAGES");
        if (locale == nullptr || locale[0] == '\0')
            locale = std::getenv("LANG");
        _language = languageFromLocale(locale != nullptr ? locale : "");
    }
    loadFile();
    _initialized = true;
    return true;
}

// Drops callbacks that are still queued and closes the getters and setters again. Values changed
// since the last StoreStats are not written here.
void LocalStoreClient::Shutdown()
{
    _initialized = false;
    _received = false;
    _queued.clear();
}

void LocalStoreClient::RunCallbacks()
{
    // Callbacks queued while delivering wait for the next call.
    std::deque<std::function<void()>> due;
    // Swapping also keeps the loop valid: a callback that calls StoreStats appends to _queued, and
    // appending to a deque while iterating over it would invalidate the iterators.
    due.swap(_queued);
    for (auto& callback : due)
        callback();
}

void LocalStoreClient::registerCallbacks(StoreCallbacks* receiver)
{
    // Null and already registered receivers are ignored, so one receiver gets each notification
    // once and a single unregister removes it.
    if (receiver != nullptr && std::find(_receivers.begin(), _receivers.end(), receiver) == _receivers.end())
        _receivers.push_back(receiver);
}

void LocalStoreClient::unregisterCallbacks(StoreCallbacks* receiver)
{
    _receivers.erase(std::remove(_receivers.begin(), _receivers.end(), receiver), _receivers.end());
}

bool LocalStoreClient::RequestCurrentStats()
{
    if (!_initialized)
        return false;
    _queued.push_back([this]() {
        // The flag is set on delivery and not on request, so achievements and stats stay
        // unavailable until RunCallbacks has run. It is set before the receivers are called, so
        // they can already read values from inside onUserStatsReceived.
        _received = true;
        UserStatsReceived data;
        data.gameId = gameIdOf(kAppId);
        data.result = StoreResult::OK;
        // Iterating over a copy keeps the loop valid when a receiver registers or unregisters
        // during the call.
        const std::vector<StoreCallbacks*> receivers = _receivers;
        for (StoreCallbacks* receiver : receivers)
            receiver->onUserStatsReceived(data);
    });
    return true;
}

bool LocalStoreClient::GetAchievement(const char* name, bool* achieved)
{
    if (!_received || name == nullptr || !knowsAchievement(name))
        return false;
    if (achieved != nullptr)
        *achieved = _achievements[name];
    return true;
}

bool LocalStoreClient::SetAchievement(const char* name)
{
    if (!_received || name == nullptr || !knowsAchievement(name))
        return false;
    // Only a change from locked to unlocked is remembered for the next StoreStats, so setting an
    // achievement twice announces it once.
    if (!_achievements[name])
        _unlockedSinceStore.insert(name);
    _achievements[name] = true;
    return true;
}

bool LocalStoreClient::ClearAchievement(const char* name)
{
    if (!_received || name == nullptr || !knowsAchievement(name))
        return false;
    _achievements[name] = false;
    // An achievement unlocked and cleared again before StoreStats must not be announced as
    // unlocked.
    _unlockedSinceStore.erase(name);
    return true;
}

const char* LocalStoreClient::GetAchievementDisplayAttribute(const char* name, const char* key)
{
    if (name == nullptr || key == nullptr || !knowsAchievement(name))
        return "";
    // The stand-in has no display texts of its own: the API name serves as both.
    auto found = _achievements.find(name);
    // The returned pointer refers to the map's own key and not to the caller's string, so it stays
    // usable after the call. No check against end is needed as long as knowsAchievement accepts
    // only names that the constructor entered.
    return found->first.c_str();
}

bool LocalStoreClient::GetStat(const char* name, int* value)
{
    if (!_received || name == nullptr || !knowsStat(name))
        return false;
    // Stats are held as doubles whichever overload set them; reading as int drops the fraction, so
    // 2.7 is returned as 2. A null value pointer turns the call into a check that the stat can be
    // read.
    if (value != nullptr)
        *value = static_cast<int>(_stats[name]);
    return true;
}

bool LocalStoreClient::GetStat(const char* name, float* value)
{
    if (!_received || name == nullptr || !knowsStat(name))
        return false;
    if (value != nullptr)
        *value = static_cast<float>(_stats[name]);
    return true;
}

bool LocalStoreClient::SetStat(const char* name, int value)
{
    if (!_received || name == nullptr || !knowsStat(name))
        return false;
    _stats[name] = value;
    return true;
}

bool LocalStoreClient::SetStat(const char* name, float value)
{
    if (!_received || name == nullptr || !knowsStat(name))
        return false;
    _stats[name] = value;
    return true;
}

bool LocalStoreClient::UpdateAvgRateStat(const char* name, float countThisSession, double sessionLength)
{
    // Refusing a session length of zero or less keeps the division below defined.
    if (!_received || name == nullptr || !knowsStat(name) || sessionLength <= 0.0)
        return false;
    _stats[name] = countThisSession / sessionLength;
    return true;
}

bool LocalStoreClient::StoreStats()
{
    if (!_initialized || !_received)
        return false;
    // The store grants its stat-marked achievements as the stats arrive.
    const std::vector<std::string> granted = StatAchievements::earned(
        [this](const std::string& stat) { return _stats[stat]; },
        [this](const std::string& name) { return _achievements[name]; });
    // Granted achievements are marked before saveFile runs, so they go into the same write, and
    // they join the set that is announced with this store.
    for (const std::string& name : granted)
    {
        _achievements[name] = true;
        _unlockedSinceStore.insert(name);
    }
    const bool saved = saveFile();
    std::vector<std::string> unlocked(_unlockedSinceStore.begin(), _unlockedSinceStore.end());
    _unlockedSinceStore.clear();
    // The outcome and the names are captured by value, because by the time RunCallbacks delivers
    // them the set has been cleared and may hold newer unlocks. True from StoreStats means the
    // request was accepted; whether the write worked arrives as data.result.
    _queued.push_back([this, saved, unlocked]() {
        UserStatsStored data;
        data.gameId = gameIdOf(kAppId);
        data.result = saved ? StoreResult::OK : StoreResult::Fail;
        const std::vector<StoreCallbacks*> receivers = _receivers;
        for (StoreCallbacks* receiver : receivers)
        {
            // Each receiver first hears about the store as a whole and then gets one call per
            // unlocked achievement.
            receiver->onUserStatsStored(data);
            for (const std::string& name : unlocked)
            {
                UserAchievementStored stored;
                stored.gameId = data.gameId;
                // The text belongs to the queued callback and is gone once RunCallbacks has
                // finished, so a receiver that wants to keep the name must copy it.
                stored.achievementName = name.c_str();
                receiver->onUserAchievementStored(stored);
            }
        }
    });
    return true;
}

const char* LocalStoreClient::GetCurrentGameLanguage()
{
    return _language.c_str();
}

void LocalStoreClient::SetWarningMessageHook(WarningHook hook)
{
    _warningHook = std::move(hook);
    if (!_warningHook)
        return;
    std::vector<std::string> pending;
    // Emptying the member list first means each waiting warning is delivered once, even if the
    // hook is replaced later. Setting an empty hook leaves the list alone, and warn collects into
    // it again.
    pending.swap(_pendingWarnings);
    for (const std::string& text : pending)
        _warningHook(1, text.c_str());
}

void LocalStoreClient::warn(const std::string& text)
{
    if (_warningHook)
        _warningHook(1, text.c_str());
    else
        _pendingWarnings.push_back(text);
}

void LocalStoreClient::setWriteHookForTests(engine::SafeFileWriter::BeforeRename hook)
{
    s_localStoreWriteHook = hook;
}

// The store reads its file in Init, before the game installs its warning hook: the line waits for
// the hook (warn keeps it until then).
void LocalStoreClient::keepDamagedFileAside(const std::string& reason)
{
    std::string aside = _filePath + ".damaged";
    // Looks for a free name so that earlier copies are kept: first "store_stats.json.damaged",
    // then ".damaged.1", up to ".damaged.999".
    for (int n = 1; localStorePathExists(aside) && n < 1000; ++n)
        aside = _filePath + ".damaged." + std::to_string(n);
    // The check is repeated because the loop can also end with all names taken, and on some
    // platforms rename would silently replace an existing copy.
    if (!localStorePathExists(aside) && std::rename(_filePath.c_str(), aside.c_str()) == 0)
    {
        _damagedCopyPath = aside;
        warn("LocalStoreClient - store file " + _filePath + " is damaged (" + reason + "): kept as " + aside +
             ", starting empty");
        return;
    }
    // The original is still in place, so saveFile must refuse from now on; otherwise the next
    // store would overwrite data that someone may want to recover.
    _fileLocked = true;
    warn("LocalStoreClient - store file " + _filePath + " is damaged (" + reason +
         ") and cannot be moved aside: it is left as it is and nothing is stored this run");
}

void LocalStoreClient::loadFile()
{
    // No file is the normal first run: the defaults from the constructor stand and nothing is
    // reported.
    if (!localStorePathExists(_filePath))
        return;
    std::ifstream in(_filePath, std::ios::binary);
    if (!in)
    {
        keepDamagedFileAside("cannot be opened");
        return;
    }
    Json::Value root;
    try
    {
        Json::CharReaderBuilder builder;
        std::string errors;
        const bool parsed = Json::parseFromStream(builder, in, &root, &errors);
        // Closed before any move aside, since Windows does not normally allow an open file to be
        // renamed.
        in.close();
        // Valid JSON of another shape, such as an array, is also treated as damaged, because the
        // lookups by key below need an object.
        if (!parsed || !root.isObject())
        {
            keepDamagedFileAside("not a JSON object");
            return;
        }
        const Json::Value& achievements = root["achievements"];
        if (achievements.isObject())
        {
            for (auto& entry : _achievements)
            {
                const Json::Value& value = achievements[entry.first];
                // A missing key yields a null value, which fails this test, so the entry keeps
                // what it had. The same goes for a value of the wrong type, and for the stats
                // below.
                if (value.isBool())
                    entry.second = value.asBool();
            }
        }
        const Json::Value& stats = root["stats"];
        if (stats.isObject())
        {
            for (auto& entry : _stats)
            {
                const Json::Value& value = stats[entry.first];
                if (value.isNumeric())
                    entry.second = value.asDouble();
            }
        }
    }
    catch (const std::exception& error)
    {
        // The parser may have thrown before the close above was reached; closing a second time
        // does no harm.
        in.close();
        keepDamagedFileAside(error.what());
    }
}

// Builds the whole document from the two maps, so the file ends up with exactly the known names
// and not a merge with what was there before.
bool LocalStoreClient::saveFile() const
{
    Json::Value root(Json::objectValue);
    Json::Value achievements(Json::objectValue);
    for (const auto& entry : _achievements)
        achievements[entry.first] = entry.second;
    Json::Value stats(Json::objectValue);
    for (const auto& entry : _stats)
        stats[entry.first] = entry.second;
    root["achievements"] = achievements;
    root["stats"] = stats;
    std::string text;
    try
    {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "  ";
        text = Json::writeString(builder, root);
    }
    catch (const std::exception&)
    {
        return false;
    }
    // Set by keepDamagedFileAside when the unreadable file could not be moved; the callers then
    // see a failed save.
    if (_fileLocked)
        return false;
    std::string error;
    if (!engine::SafeFileWriter::write(_filePath, text, &error, s_localStoreWriteHook))
    {
        engine::log("LocalStoreClient - cannot store %s: %s", _filePath.c_str(), error.c_str());
        return false;
    }
    return true;
}

// Takes effect in memory and on disk at once, without waiting for StoreStats, and queues no
// callback. The return value is the outcome of the write, so false can also mean that memory was
// reset but the file was not.
bool LocalStoreClient::ResetAllStats(bool achievementsToo)
{
    if (!_initialized || !_received)
        return false;
    for (auto& stat : _stats)
        stat.second = 0.0;
    if (achievementsToo)
    {
        for (auto& achievement : _achievements)
            achievement.second = false;
        // Unlocks still waiting to be announced are dropped along with the achievements they
        // belong to.
        _unlockedSinceStore.clear();
    }
    return saveFile();
}

} // namespace steam
