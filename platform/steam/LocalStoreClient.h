#pragma once

#include "engine/files/SafeFileWriter.h"
#include "platform/steam/StoreClient.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace steam {

/// The local stand-in for the store client: it always starts, the user is always logged on, the
/// app id is fixed, the game language comes from QUILLMOOR_LANGUAGE or the system locale, and the
/// app's stats and achievements are kept in a JSON file of the writable folder. Callbacks are
/// queued and delivered by the next RunCallbacks. A file that cannot be read is logged and moved
/// aside ("<file>.damaged", then ".damaged.1" ...), never overwritten: what it held may still be
/// recovered by hand.
class LocalStoreClient final : public StoreClient,
                               public UserStats,
                               public User,
                               public Apps,
                               public Utils
{
public:
    /// The app id the stand-in reports.
    static constexpr AppId kAppId = 770100;

    /// The process-wide stand-in (the default current client).
    static LocalStoreClient* getInstance();
    /// The game language for a locale name ("de_DE.UTF-8" gives "german"); "english" when unknown.
    static std::string languageFromLocale(const std::string& locale);
    /// The achievement and stat names the app has on the store.
    static const std::vector<std::string>& achievementNames();
    static const std::vector<std::string>& statNames();

    /// filePath empty: "store_stats.json" in the writable folder.
    explicit LocalStoreClient(std::string filePath = std::string());
    LocalStoreClient(const LocalStoreClient&) = delete;
    LocalStoreClient& operator=(const LocalStoreClient&) = delete;

    // StoreClient
    bool Init() override;
    void Shutdown() override;
    void RunCallbacks() override;
    /// Warnings from before the hook (the file read in Init) reach it as it is installed.
    void SetWarningMessageHook(WarningHook hook) override;
    UserStats* userStats() override { return _initialized ? this : nullptr; }
    User* user() override { return _initialized ? this : nullptr; }
    Apps* apps() override { return _initialized ? this : nullptr; }
    Utils* utils() override { return _initialized ? this : nullptr; }
    void registerCallbacks(StoreCallbacks* receiver) override;
    void unregisterCallbacks(StoreCallbacks* receiver) override;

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
    bool UpdateAvgRateStat(const char* name, float countThisSession, double sessionLength) override;
    bool StoreStats() override;
    bool ResetAllStats(bool achievementsToo) override;

    // User, Apps, Utils
    bool BLoggedOn() override { return _initialized; }
    const char* GetCurrentGameLanguage() override;
    AppId GetAppID() override { return kAppId; }

    bool isInitialized() const { return _initialized; }
    /// Where an unreadable file was moved at Init; empty when there was none.
    const std::string& getDamagedCopyPath() const { return _damagedCopyPath; }
    /// Stands in for a crash between the written temporary file and its rename (tests only).
    static void setWriteHookForTests(engine::SafeFileWriter::BeforeRename hook);
    const std::string& getFilePath() const { return _filePath; }

private:
    void loadFile();
    void keepDamagedFileAside(const std::string& reason);
    bool saveFile() const;
    void warn(const std::string& text);
    bool knowsAchievement(const std::string& name) const { return _achievements.count(name) != 0; }
    bool knowsStat(const std::string& name) const { return _stats.count(name) != 0; }

    std::string _filePath;
    bool _initialized = false;
    bool _received = false;
    std::string _language;
    std::map<std::string, bool> _achievements;
    std::map<std::string, double> _stats;
    std::set<std::string> _unlockedSinceStore;
    std::vector<StoreCallbacks*> _receivers;
    std::deque<std::function<void()>> _queued;
    WarningHook _warningHook;
    std::vector<std::string> _pendingWarnings;
    std::string _damagedCopyPath;
    /// Set when an unreadable file could not be moved aside: it is then never written over.
    bool _fileLocked = false;
};

} // namespace steam
