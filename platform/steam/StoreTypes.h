#pragma once

#include <cstdint>

namespace steam {

/// The app's id on the store.
using AppId = std::uint32_t;

/// Results the store reports in its callbacks.
enum class StoreResult
{
    OK = 1,
    Fail = 2,
    InvalidParam = 8,
};

/// The current stats and achievements of the user have arrived (or could not be had).
struct UserStatsReceived
{
    std::uint64_t gameId = 0;
    StoreResult result = StoreResult::Fail;
};

/// A StoreStats request has been handled.
struct UserStatsStored
{
    std::uint64_t gameId = 0;
    StoreResult result = StoreResult::Fail;
};

/// An achievement has been stored as unlocked.
struct UserAchievementStored
{
    std::uint64_t gameId = 0;
    const char* achievementName = ""; ///< valid during the callback only
};

} // namespace steam
