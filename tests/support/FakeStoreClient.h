#pragma once

#include "platform/steam/StoreClient.h"

#include <map>
#include <string>
#include <vector>

// A scripted store client for tests: it can refuse to start, hold back the user's current stats
// until the test releases them, and records every achievement and stat call. Installs itself as
// the current client while it lives.
class FakeStoreClient final : public steam::StoreClient,
                              public steam::UserStats,
                              public steam::User,
                              public steam::Apps,
                              public steam::Utils
{
public:
    static constexpr steam::AppId kAppId = 4242;

    FakeStoreClient();
    ~FakeStoreClient() override;

    // Script
    bool refuseInit = false;
    /// When set, RequestCurrentStats is answered only by deliverStats().
    bool delayStats = false;
    std::string language = "english";
    /// The store's side: achievements and integer stats by name.
    std::map<std::string, bool> achievements;
    std::map<std::string, int> stats;

    /// Answers the pending stats request on the next RunCallbacks.
    void deliverStats();

    // Records
    int initCalls = 0;
    int requestCalls = 0;
    int storeCalls = 0;
    int runCallbacksCalls = 0;
    std::vector<std::string> setAchievementCalls;
    /// One entry per reset: whether the achievements went too.
    std::vector<bool> resetAllStatsCalls;
    std::vector<std::pair<std::string, int>> setStatCalls;

    // StoreClient
    bool Init() override;
    void Shutdown() override { _initialized = false; }
    void RunCallbacks() override;
    void SetWarningMessageHook(WarningHook) override {}
    steam::UserStats* userStats() override { return _initialized ? this : nullptr; }
    steam::User* user() override { return _initialized ? this : nullptr; }
    steam::Apps* apps() override { return _initialized ? this : nullptr; }
    steam::Utils* utils() override { return _initialized ? this : nullptr; }
    void registerCallbacks(steam::StoreCallbacks* receiver) override;
    void unregisterCallbacks(steam::StoreCallbacks* receiver) override;

    // UserStats
    bool RequestCurrentStats() override;
    bool GetAchievement(const char* name, bool* achieved) override;
    bool SetAchievement(const char* name) override;
    bool ClearAchievement(const char* name) override;
    const char* GetAchievementDisplayAttribute(const char* name, const char* key) override;
    bool GetStat(const char* name, int* value) override;
    bool GetStat(const char* name, float* value) override;
    bool SetStat(const char* name, int value) override;
    bool SetStat(const char* name, float value) override;
    bool UpdateAvgRateStat(const char* name, float count, double length) override;
    bool StoreStats() override;
    bool ResetAllStats(bool achievementsToo) override;

    bool BLoggedOn() override { return true; }
    const char* GetCurrentGameLanguage() override { return language.c_str(); }
    steam::AppId GetAppID() override { return kAppId; }

private:
    bool _initialized = false;
    bool _requestPending = false;
    bool _deliverDue = false;
    std::vector<steam::StoreCallbacks*> _receivers;
    /// Achievements the store granted by their stats, told to the receivers on the next callbacks.
    std::vector<std::string> _grantedUntold;
};
