#pragma once

#include "app/store/SteamAchievementRecord.h"
#include "platform/steam/StoreCallbacks.h"

#include <cstdint>
#include <vector>

namespace steam
{
class StoreClient;
class User;
class UserStats;
}

// The achievements' link to the store: asks for the user's current state at creation, keeps the
// records' texts and flags up to date from the answer, and sets achievements.
class CSteamAchievements final : public steam::StoreCallbacks
{
public:
    CSteamAchievements(steam::StoreClient* client, const std::vector<SteamAchievementRecord>& records);
    ~CSteamAchievements() override;
    CSteamAchievements(const CSteamAchievements&) = delete;
    CSteamAchievements& operator=(const CSteamAchievements&) = delete;

    /// False without the user-stats interface or when already achieved; else sets it and stores.
    bool setAchievement(const char* apiName);

    void onUserStatsReceived(const steam::UserStatsReceived& data) override;
    /// The store's word that an achievement is kept, also for those it grants by a stat's mark.
    void onUserAchievementStored(const steam::UserAchievementStored& data) override;

    steam::UserStats* getUserStats() const { return _userStats; }
    const std::vector<SteamAchievementRecord>& getRecords() const { return _records; }

private:
    steam::StoreClient* _client;
    std::uint64_t _gameId = 0;
    std::vector<SteamAchievementRecord> _records;
    steam::UserStats* _userStats = nullptr;
    steam::User* _user = nullptr;
};
