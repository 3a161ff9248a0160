/*
 * Moves statistic values both ways between the shared records and the store. The answer to the
 * constructor's request opens the way for sending: onUserStatsReceived first reads the store's
 * values into the records, then sends a store that was held back. Later answers, and a rejection
 * reported by onUserStatsStored, overwrite the records with the store's values.
 */
#include "app/store/CSteamStats.h"

#include "app/store/SteamStatRecord.h"
#include "platform/steam/StoreClient.h"

CSteamStats::CSteamStats(steam::StoreClient* client, const std::map<int, SteamStatRecord*>& stats)
    : _client(client)
    , _stats(stats)
{
    _client->registerCallbacks(this);
    if (steam::Utils* utils = _client->utils())
        _gameId = utils->GetAppID();
    _userStats = _client->userStats();
    _user = _client->user();
    if (_userStats != nullptr && _user != nullptr && _user->BLoggedOn())
        _userStats->RequestCurrentStats();
}

CSteamStats::~CSteamStats()
{
    _client->unregisterCallbacks(this);
}

bool CSteamStats::storeStats()
{
    if (_userStats == nullptr)
        return false;
    // For example, a count of 2 made now is only marked as pending. If the store then reports 5,
    // the record becomes 7 and 7 is sent.
    if (!_received)
    {
        _storePending = true;
        return false;
    }
    for (auto& entry : _stats)
    {
        SteamStatRecord* record = entry.second;
        switch (record->type)
        {
        case SteamStatInt:
            _userStats->SetStat(record->apiName, record->intValue);
            break;
        case SteamStatFloat:
            _userStats->SetStat(record->apiName, record->floatValue);
            break;
        case SteamStatAverageRate:
            _userStats->UpdateAvgRateStat(record->apiName, record->averageNumerator,
                                          static_cast<double>(record->averageDenominator));
            // The store works out the average from the numerator and denominator, so the result is
            // read back into the record after the update.
            _userStats->GetStat(record->apiName, &record->floatValue);
            break;
        default:
            break;
        }
    }
    return _userStats->StoreStats();
}

// Uses the interface without a null check, so callers must have checked it first.
void CSteamStats::readStats(bool addLocalCounts)
{
    for (auto& entry : _stats)
    {
        SteamStatRecord* record = entry.second;
        if (record->type == SteamStatInt)
        {
            int value = 0;
            _userStats->GetStat(record->apiName, &value);
            record->intValue = addLocalCounts ? value + record->intValue : value;
        }
        else
        {
            float value = 0.0f;
            _userStats->GetStat(record->apiName, &value);
            // Only plain float counts are added up; an average rate takes the store's value even
            // when local counts are asked for, since two averages do not sum to an average.
            record->floatValue = addLocalCounts && record->type == SteamStatFloat ? value + record->floatValue : value;
        }
    }
}

void CSteamStats::onUserStatsReceived(const steam::UserStatsReceived& data)
{
    if (_userStats == nullptr || data.gameId != _gameId || data.result != steam::StoreResult::OK)
        return;
    // Taken before the flag changes. On later answers the records already hold the store's total,
    // and adding again would turn 7 into 14.
    const bool firstArrival = !_received;
    _received = true;
    // Counts made before the store's values were known are added to them, not lost.
    readStats(firstArrival && _storePending);
    if (_storePending)
    {
        _storePending = false;
        // This gets through because the received flag is already set; before that the call would
        // only mark itself pending again.
        storeStats();
    }
}

// Nothing is done on success, and failures other than a rejected value leave the records as they
// are.
void CSteamStats::onUserStatsStored(const steam::UserStatsStored& data)
{
    if (data.gameId != _gameId || data.result == steam::StoreResult::OK || _userStats == nullptr)
        return;
    // The store rejected the values and reverted them: take its values again.
    if (data.result == steam::StoreResult::InvalidParam)
        readStats(false);
}
