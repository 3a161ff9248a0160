#pragma once

#include "platform/steam/StoreTypes.h"

#include <functional>
#include <string>

namespace steam {

class StoreCallbacks;

/// The user's stats and achievements on the store. Reads and writes work on the client's local
/// copy, which exists once the current stats have been received; StoreStats sends it.
class UserStats
{
public:
    virtual ~UserStats() = default;
    /// Asks for the user's current values; UserStatsReceived answers on a later RunCallbacks.
    virtual bool RequestCurrentStats() = 0;
    /// False for an unknown name or before the stats have been received.
    virtual bool GetAchievement(const char* name, bool* achieved) = 0;
    virtual bool SetAchievement(const char* name) = 0;
    virtual bool ClearAchievement(const char* name) = 0;
    /// "name" or "desc" of an achievement; "" when unknown.
    virtual const char* GetAchievementDisplayAttribute(const char* name, const char* key) = 0;
    virtual bool GetStat(const char* name, int* value) = 0;
    virtual bool GetStat(const char* name, float* value) = 0;
    virtual bool SetStat(const char* name, int value) = 0;
    virtual bool SetStat(const char* name, float value) = 0;
    virtual bool UpdateAvgRateStat(const char* name, float countThisSession, double sessionLength) = 0;
    /// Sends the local copy; UserStatsStored (and UserAchievementStored for new unlocks) follow.
    virtual bool StoreStats() = 0;
    /// Sets every statistic back to zero, and clears the achievements too when asked.
    virtual bool ResetAllStats(bool achievementsToo) = 0;
};

/// The logged-on user.
class User
{
public:
    virtual ~User() = default;
    virtual bool BLoggedOn() = 0;
};

/// The running app.
class Apps
{
public:
    virtual ~Apps() = default;
    /// The language the user chose for the game in the client ("english", "german" ...).
    virtual const char* GetCurrentGameLanguage() = 0;
};

/// Client utilities.
class Utils
{
public:
    virtual ~Utils() = default;
    virtual AppId GetAppID() = 0;
};

/// The store client as the game sees it: start, per-frame callbacks, shut-down, and the
/// interfaces above (null while not initialised).
class StoreClient
{
public:
    using WarningHook = std::function<void(int severity, const char* text)>;

    virtual ~StoreClient() = default;

    /// The client in use: the local stand-in unless another was set.
    static StoreClient* getCurrent();
    /// Installs a client (tests install a fake); null brings back the local stand-in. Not owned.
    static void setCurrent(StoreClient* client);

    /// Starts the client; false when it is not running.
    virtual bool Init() = 0;
    virtual void Shutdown() = 0;
    /// Delivers the callbacks that are due to the registered receivers.
    virtual void RunCallbacks() = 0;
    virtual void SetWarningMessageHook(WarningHook hook) = 0;

    virtual UserStats* userStats() = 0;
    virtual User* user() = 0;
    virtual Apps* apps() = 0;
    virtual Utils* utils() = 0;

    virtual void registerCallbacks(StoreCallbacks* receiver) = 0;
    virtual void unregisterCallbacks(StoreCallbacks* receiver) = 0;
};

} // namespace steam
