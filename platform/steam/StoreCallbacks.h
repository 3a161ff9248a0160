#pragma once

#include "platform/steam/StoreTypes.h"

namespace steam {

/// Receives the store's callbacks; they arrive inside StoreClient::RunCallbacks, on its caller's thread.
class StoreCallbacks
{
public:
    virtual ~StoreCallbacks() = default;
    virtual void onUserStatsReceived(const UserStatsReceived& /*data*/) {}
    virtual void onUserStatsStored(const UserStatsStored& /*data*/) {}
    virtual void onUserAchievementStored(const UserAchievementStored& /*data*/) {}
};

} // namespace steam
