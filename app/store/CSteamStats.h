#pragma once

#include "platform/steam/StoreCallbacks.h"

#include <cstdint>
#include <map>

namespace steam
{
class StoreClient;
class User;
class UserStats;
}

struct SteamStatRecord;

// The statistics' link to the store: reads the user's current values when they arrive and sends
// the records' values on storeStats. A store asked for before the current values have arrived is
// held until they do, and the counts made meanwhile are added to them, so the store's totals are
// never overwritten by values counted from zero.
class CSteamStats final : public steam::StoreCallbacks
{
public:
    /// The records are shared with the statistics manager, which owns them.
    CSteamStats(steam::StoreClient* client, const std::map<int, SteamStatRecord*>& stats);
    ~CSteamStats() override;
    CSteamStats(const CSteamStats&) = delete;
    CSteamStats& operator=(const CSteamStats&) = delete;

    /// Sends every record's value; false without the user-stats interface, and false (held for
    /// later) while the current values have not arrived.
    bool storeStats();

    void onUserStatsReceived(const steam::UserStatsReceived& data) override;
    void onUserStatsStored(const steam::UserStatsStored& data) override;

    bool hasReceivedStats() const { return _received; }
    bool isStorePending() const { return _storePending; }

private:
    /// Replaces the records' values by the store's; adds the local counts when asked.
    void readStats(bool addLocalCounts);

    steam::StoreClient* _client;
    std::uint64_t _gameId = 0;
    std::map<int, SteamStatRecord*> _stats;
    steam::UserStats* _userStats = nullptr;
    steam::User* _user = nullptr;
    bool _received = false;
    bool _storePending = false;
};
