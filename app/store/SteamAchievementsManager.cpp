/*
 * Maps the game's achievement indices to store names and passes unlocks on to the store link. The
 * table is built in the constructor and works without the store; createSteamObject adds the link
 * once SteamManager reports a running client. The link gets its own copy of the records, so texts
 * and flags from the store appear in the link's records and not in the ones held here.
 */
#include "app/store/SteamAchievementsManager.h"

#include "app/services/PlayReport.h"

#include "app/store/CSteamAchievements.h"
#include "app/store/SteamManager.h"
#include "platform/steam/StoreClient.h"

namespace
{
SteamAchievementsManager* s_instance = nullptr;

struct AchievementRow
{
    int index;
    const char* apiName;
};

// Indices 11, 21 and 28 have no achievement.
const AchievementRow kAchievements[] = {
    {0, "LVL1_HOUSE_TURN_THE_LIGHT"}, {1, "LVL1_ROSE"}, {2, "LVL1_FIREWORK"}, {3, "LVL2_CUBE"},
    {4, "LVL2_DYNAMITE_LOVE"}, {5, "LVL3_MOONWALK"}, {6, "LVL4_RIGHT_WAY_MECHANIC"}, {7, "LVL4_LEFT_WAY_MOON"},
    {8, "LVL4_LIGHTNING_DEATH"}, {9, "LVL5_ALCOVE_LIGHT"}, {10, "LVL7_BOOS_MOON_KILLER"},
    {12, "LVL11_GRAVE_FLOWERS"}, {13, "LVL12_LEFT_WAY_MONSTERS"}, {14, "LVL12_RIGHT_WAY_TRAPS"},
    {15, "LVL13_GAS_TUBE_EXPLOSION"}, {16, "LVL14_NOT_KILL_ZOMBIE"}, {17, "LVL14_KILL_ZOMBIE"},
    {18, "LVL15_VICTIM"}, {19, "LVL15_SACRIFICE"}, {20, "LVL16_BOSS_LARVA_KILLER"},
    {22, "LVL18_LEFT_WAY_DARK_TRAIL"}, {23, "LVL18_RIGHT_WAY_STRANGE_TRAIL"}, {24, "LVL19_SPIDER_BELL"},
    {25, "LVL20_ARENA_TRIP"}, {26, "LVL20_LOST_HEAD"}, {27, "LVL21_BOSS_OTHER_KILLER"},
    {29, "LVL25_BOSS_PRINCESS_KILLER"}, {30, "GLOBAL_SUPER_PRO"}, {31, "GLOBAL_FINAL_BROKEN"},
    {32, "GLOBAL_FINAL_EMPTY"}, {33, "GLOBAL_FILAN_PEACE"}, {34, "GLOBAL_FINAL_NEW_LIGHT"},
    {35, "GLOBAL_ASTROLOGER"}, {36, "GLOBAL_HARDCORE"},
};
} // namespace

// After destroyInstance the next call builds a new manager, which has no store link until
// createSteamObject runs again.
SteamAchievementsManager* SteamAchievementsManager::getInstance()
{
    if (s_instance == nullptr)
        s_instance = new SteamAchievementsManager();
    return s_instance;
}

SteamAchievementsManager* SteamAchievementsManager::peekInstance()
{
    return s_instance;
}

void SteamAchievementsManager::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

SteamAchievementsManager::SteamAchievementsManager()
{
    for (const AchievementRow& row : kAchievements)
    {
        SteamAchievementRecord record;
        record.index = row.index;
        // The names are string literals, so the pointer stays valid in every copy of the record.
        record.apiName = row.apiName;
        _records.push_back(record);
        // Lookups go by this map because an index is not a position: index 11 has no row, so index
        // 12 sits at position 11 of the records.
        _names[row.index] = row.apiName;
    }
}

SteamAchievementsManager::~SteamAchievementsManager() = default;

// The play report is told on each call, even for an achievement already held. It may hear of the
// same one again when the store confirms it through the link's callback.
void SteamAchievementsManager::unlock(int index)
{
    // Earned in play whether or not the store is there to keep it.
    PlayReport::get().noteAchievement(getApiName(index));
    if (_steamObject && !isAchieved(index))
        _steamObject->setAchievement(getApiName(index).c_str());
}

// Asks the store interface directly and not the records. False can also mean that there is no link
// or no interface to ask.
bool SteamAchievementsManager::isAchieved(int index)
{
    if (!_steamObject || _steamObject->getUserStats() == nullptr)
        return false;
    bool achieved = false;
    _steamObject->getUserStats()->GetAchievement(getApiName(index).c_str(), &achieved);
    return achieved;
}

std::string SteamAchievementsManager::getApiName(int index)
{
    // For an index without a row, operator[] inserts an empty name and returns it, which is why
    // this method is not const.
    return _names[index];
}

void SteamAchievementsManager::clearAll()
{
    if (!_steamObject || _steamObject->getUserStats() == nullptr)
        return;
    for (const auto& entry : _names)
    {
        // Clears by the name map and stores after each name; the achieved flags in the link's
        // records are not touched here.
        _steamObject->getUserStats()->ClearAchievement(entry.second.c_str());
        _steamObject->getUserStats()->StoreStats();
    }
}

void SteamAchievementsManager::createSteamObject()
{
    SteamManager* steam = SteamManager::peekInstance();
    // An existing link is kept, so calling this again changes nothing.
    if (steam == nullptr || !steam->isInitialized() || _steamObject)
        return;
    _steamObject = std::make_unique<CSteamAchievements>(steam->getClient(), _records);
}
