#pragma once

#include "app/store/SteamAchievementRecord.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CSteamAchievements;

// The table of the game's achievements by index; level scripts, the player, the statistics and
// the menus unlock them by index. Does nothing while the store is not running.
class SteamAchievementsManager final
{
public:
    /// Created with its table on first use.
    static SteamAchievementsManager* getInstance();
    /// Null when not created.
    static SteamAchievementsManager* peekInstance();
    static void destroyInstance();

    SteamAchievementsManager();
    ~SteamAchievementsManager();
    SteamAchievementsManager(const SteamAchievementsManager&) = delete;
    SteamAchievementsManager& operator=(const SteamAchievementsManager&) = delete;

    /// Sets the achievement on the store unless it is achieved already.
    void unlock(int index);
    bool isAchieved(int index);
    /// The store name of an index; "" for an index without a row.
    std::string getApiName(int index);
    /// Clears every achievement on the store (developer keys).
    void clearAll();
    /// Makes the store link when the store is running.
    void createSteamObject();

    CSteamAchievements* getSteamObject() const { return _steamObject.get(); }
    const std::vector<SteamAchievementRecord>& getRecords() const { return _records; }

private:
    std::vector<SteamAchievementRecord> _records;
    std::map<int, std::string> _names;
    std::unique_ptr<CSteamAchievements> _steamObject;
};
