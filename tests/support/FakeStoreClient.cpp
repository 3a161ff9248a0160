/*
 * Plays the store's side in memory: calls change the achievement and stat maps and log what was
 * asked, while news for the receivers waits for RunCallbacks. A stats request is answered there,
 * after deliverStats() when delayStats is set. StoreStats grants achievements, and the next
 * RunCallbacks reports them before it answers a stats request.
 */
#include "support/FakeStoreClient.h"

#include "platform/steam/StatAchievements.h"
#include "platform/steam/StoreCallbacks.h"

#include <algorithm>

FakeStoreClient::FakeStoreClient()
{
    steam::StoreClient::setCurrent(this);
}

FakeStoreClient::~FakeStoreClient()
{
    // The client that was current before is not restored; a client installed since then is left
    // alone.
    if (steam::StoreClient::getCurrent() == this)
        steam::StoreClient::setCurrent(nullptr);
}

bool FakeStoreClient::Init()
{
    ++initCalls;
    // A refused start also undoes an earlier successful one, so userStats() and the other
    // accessors return null again.
    _initialized = !refuseInit;
    return _initialized;
}

void FakeStoreClient::deliverStats()
{
    // Without a waiting request nothing becomes due, so calling this ahead of the request has no
    // later effect.
    _deliverDue = _requestPending;
}

void FakeStoreClient::RunCallbacks()
{
    ++runCallbacksCalls;
    // The list is emptied before any receiver runs, so an achievement granted from inside a
    // callback is kept for the next RunCallbacks.
    const std::vector<std::string> granted = std::move(_grantedUntold);
    _grantedUntold.clear();
    for (const std::string& name : granted)
    {
        steam::UserAchievementStored stored;
        stored.gameId = kAppId;
        // Points into the local list, so the name is valid only during the callback.
        stored.achievementName = name.c_str();
        // Looping over a copy lets a receiver register or unregister from inside its callback
        // without breaking the iteration.
        const std::vector<steam::StoreCallbacks*> receivers = _receivers;
        for (steam::StoreCallbacks* receiver : receivers)
            receiver->onUserAchievementStored(stored);
    }
    if (!_deliverDue)
        return;
    // Both flags drop before the receivers are told, so a new request made from inside
    // onUserStatsReceived survives for the next RunCallbacks.
    _deliverDue = false;
    _requestPending = false;
    steam::UserStatsReceived data;
    data.gameId = kAppId;
    data.result = steam::StoreResult::OK;
    const std::vector<steam::StoreCallbacks*> receivers = _receivers;
    for (steam::StoreCallbacks* receiver : receivers)
        receiver->onUserStatsReceived(data);
}

void FakeStoreClient::registerCallbacks(steam::StoreCallbacks* receiver)
{
    _receivers.push_back(receiver);
}

void FakeStoreClient::unregisterCallbacks(steam::StoreCallbacks* receiver)
{
    _receivers.erase(std::remove(_receivers.begin(), _receivers.end(), receiver), _receivers.end());
}

bool FakeStoreClient::RequestCurrentStats()
{
    ++requestCalls;
    _requestPending = true;
    if (!delayStats)
        _deliverDue = true;
    return true;
}

bool FakeStoreClient::GetAchievement(const char* name, bool* achieved)
{
    auto found = achievements.find(name);
    // Only names the test put in the map exist; for others the output is left untouched.
    if (found == achievements.end())
        return false;
    *achieved = found->second;
    return true;
}

bool FakeStoreClient::SetAchievement(const char* name)
{
    // Logged before the lookup, so calls with unknown names are recorded too.
    setAchievementCalls.push_back(name);
    auto found = achievements.find(name);
    if (found == achievements.end())
        return false;
    // Changes the map at once but queues no callback; only grants made in StoreStats are told to
    // the receivers.
    found->second = true;
    return true;
}

bool FakeStoreClient::ClearAchievement(const char* name)
{
    auto found = achievements.find(name);
    if (found == achievements.end())
        return false;
    found->second = false;
    return true;
}

const char* FakeStoreClient::GetAchievementDisplayAttribute(const char* name, const char*)
{
    return achievements.count(name) != 0 ? "shown name" : "";
}

bool FakeStoreClient::GetStat(const char* name, int* value)
{
    auto found = stats.find(name);
    if (found == stats.end())
        return false;
    *value = found->second;
    return true;
}

bool FakeStoreClient::GetStat(const char* name, float* value)
{
    auto found = stats.find(name);
    if (found == stats.end())
        return false;
    *value = static_cast<float>(found->second);
    return true;
}

bool FakeStoreClient::SetStat(const char* name, int value)
{
    setStatCalls.emplace_back(name, value);
    // Unlike an achievement, a stat not yet in the map is created.
    stats[name] = value;
    return true;
}

bool FakeStoreClient::SetStat(const char* name, float value)
{
    // The fraction is cut off in both the log and the map: 2.7 becomes 2.
    setStatCalls.emplace_back(name, static_cast<int>(value));
    stats[name] = static_cast<int>(value);
    return true;
}

bool FakeStoreClient::UpdateAvgRateStat(const char*, float, double)
{
    return true;
}

bool FakeStoreClient::StoreStats()
{
    ++storeCalls;
    // Like the store, grant the achievements whose stat reached its mark, told on the next callbacks.
    const std::vector<std::string> granted = steam::StatAchievements::earned(
        [this](const std::string& stat) {
            auto found = stats.find(stat);
            return found == stats.end() ? 0.0 : static_cast<double>(found->second);
        },
        [this](const std::string& name) {
            // A name the map lacks answers true, just as one already achieved does.
            auto found = achievements.find(name);
            return found == achievements.end() || found->second;
        });
    for (const std::string& name : granted)
    {
        achievements[name] = true;
        _grantedUntold.push_back(name);
    }
    return true;
}

bool FakeStoreClient::ResetAllStats(bool achievementsToo)
{
    // Only the call is recorded; the achievement and stat maps keep their values.
    resetAllStatsCalls.push_back(achievementsToo);
    return true;
}
