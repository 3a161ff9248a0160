#pragma once

#include <map>
#include <memory>

class CSteamStats;
struct SteamStatRecord;

// The table of the game's store statistics and their running values; adding to one stores them.
// Does nothing on the store while it is not running.
class SteamStatsManager final
{
public:
    /// Created with its table on first use.
    static SteamStatsManager* getInstance();
    static SteamStatsManager* peekInstance();
    static void destroyInstance();

    SteamStatsManager();
    ~SteamStatsManager();
    SteamStatsManager(const SteamStatsManager&) = delete;
    SteamStatsManager& operator=(const SteamStatsManager&) = delete;

    /// Integer statistics add the amount cut toward zero, float ones the amount; then the values
    /// are stored. An id without a record is ignored.
    void add(int id, float amount);
    /// Makes the store link when the store is running.
    void createSteamObject();

    CSteamStats* getSteamObject() const { return _steamObject.get(); }
    /// The record of an id, or null.
    SteamStatRecord* getStat(int id) const;

private:
    std::map<int, SteamStatRecord*> _stats;
    std::unique_ptr<CSteamStats> _steamObject;
};
