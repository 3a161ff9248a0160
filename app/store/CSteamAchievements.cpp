/*
 * Ties a table of achievement records to the store's user statistics. The constructor registers
 * for callbacks and asks for the current state; the answer comes later through
 * onUserStatsReceived, which fills in the texts and flags of the records. Setting an achievement
 * goes straight to the store interface and leaves the record alone: its flag turns true when
 * onUserAchievementStored reports back.
 */
#include "app/store/CSteamAchievements.h"

#include "app/services/PlayReport.h"
#include "platform/steam/StoreClient.h"

#include <cstring>

CSteamAchievements::CSteamAchievements(steam::StoreClient* client, const std::vector<SteamAchievementRecord>& records)
    : _client(client)
    , _records(records)
{
    _client->registerCallbacks(this);
    if (steam::Utils* utils = _client->utils())
        _gameId = utils->GetAppID();
    _userStats = _client->userStats();
    _user = _client->user();
    // Without a logged-on user nothing is requested here, and the records keep their empty texts
    // until an answer arrives.
    if (_userStats != nullptr && _user != nullptr && _user->BLoggedOn())
        _userStats->RequestCurrentStats();
}

CSteamAchievements::~CSteamAchievements()
{
    _client->unregisterCallbacks(this);
}

bool CSteamAchievements::setAchievement(const char* apiName)
{
    if (_userStats == nullptr)
        return false;
    bool achieved = false;
    _userStats->GetAchievement(apiName, &achieved);
    // An achievement already held also answers false, so true means a new one was set and
    // StoreStats accepted the request.
    if (achieved)
        return false;
    _userStats->SetAchievement(apiName);
    return _userStats->StoreStats();
}

void CSteamAchievements::onUserStatsReceived(const steam::UserStatsReceived& data)
{
    if (data.gameId != _gameId || data.result != steam::StoreResult::OK || _userStats == nullptr)
        return;
    for (SteamAchievementRecord& record : _records)
    {
        _userStats->GetAchievement(record.apiName, &record.achieved);
        std::strncpy(record.displayName, _userStats->GetAchievementDisplayAttribute(record.apiName, "name"),
                     sizeof(record.displayName) - 1);
        // strncpy adds no terminator when the text fills the count: of a 200-character name, 127
        // characters are copied and this sets the last of the 128 bytes.
        record.displayName[sizeof(record.displayName) - 1] = '\0';
        std::strncpy(record.description, _userStats->GetAchievementDisplayAttribute(record.apiName, "desc"),
                     sizeof(record.description) - 1);
        record.description[sizeof(record.description) - 1] = '\0';
    }
}

void CSteamAchievements::onUserAchievementStored(const steam::UserAchievementStored& data)
{
    if (data.gameId != _gameId || data.achievementName == nullptr)
        return;
    for (SteamAchievementRecord& record : _records)
    {
        // The name comes from the store's own memory, so the text is compared, not the pointer.
        if (std::strcmp(record.apiName, data.achievementName) != 0)
            continue;
        record.achieved = true;
        // Those the store grants by a stat's mark reach the play report only this way.
        PlayReport::get().noteAchievement(record.apiName);
    }
}
