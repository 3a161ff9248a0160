/*
 * Owns the statistic records and changes their running values. The records exist from
 * construction, with or without the store. Once SteamManager has started the client,
 * createSteamObject makes a link that works on the same records, and from then on each add to a
 * known id also asks the link to store.
 */
#include "app/store/SteamStatsManager.h"

#include "app/services/Logger.h"
#include "app/store/CSteamStats.h"
#include "app/store/SteamManager.h"
#include "app/store/SteamStatRecord.h"

#include <string>

namespace
{
SteamStatsManager* s_steamStatsManager = nullptr;

// A name's position is its id, so "TELESCOPS_COUNT" is 3. Reordering the list would make callers'
// ids count toward other statistics, and the spelling is sent to the store exactly as written.
const char* const kStatNames[] = {
    "FIRST_CHAPTER_PRO_LEVELS_COUNT",
    "SECOND_CHAPTER_PRO_LEVELS_COUND",
    "THREE_CHAPTER_PRO_LEVELS_COUND",
    "TELESCOPS_COUNT",
};
} // namespace

SteamStatsManager* SteamStatsManager::getInstance()
{
    if (s_steamStatsManager == nullptr)
        s_steamStatsManager = new SteamStatsManager();
    return s_steamStatsManager;
}

SteamStatsManager* SteamStatsManager::peekInstance()
{
    return s_steamStatsManager;
}

void SteamStatsManager::destroyInstance()
{
    delete s_steamStatsManager;
    s_steamStatsManager = nullptr;
}

SteamStatsManager::SteamStatsManager()
{
    int id = 0;
    for (const char* name : kStatNames)
    {
        // Allocated singly and held by pointer: the link copies the map but not the records, so
        // both sides see the same values.
        auto* record = new SteamStatRecord();
        record->id = id;
        record->type = SteamStatInt;
        record->apiName = name;
        _stats[id] = record;
        ++id;
    }
}

SteamStatsManager::~SteamStatsManager()
{
    // The store link goes first: it shares the records.
    _steamObject.reset();
    for (auto& entry : _stats)
        delete entry.second;
}

SteamStatRecord* SteamStatsManager::getStat(int id) const
{
    auto found = _stats.find(id);
    return found == _stats.end() ? nullptr : found->second;
}

void SteamStatsManager::add(int id, float amount)
{
    SteamStatRecord* record = getStat(id);
    if (record == nullptr)
    {
        Logger::getInstance()->log("SteamStatsManager - unknown stat id " + std::to_string(id));
        return;
    }
    switch (record->type)
    {
    case SteamStatInt:
        // An amount of 2.9 adds 2, and 0.9 adds nothing.
        record->intValue += static_cast<int>(amount);
        break;
    case SteamStatFloat:
        record->floatValue += amount;
        break;
    // Other types, such as average rates, are left unchanged by an add, though the store request
    // below is still made.
    default:
        break;
    }
    // The link sends all the records, not just the changed one, and its answer is not passed on to
    // the caller.
    if (_steamObject)
        _steamObject->storeStats();
}

void SteamStatsManager::createSteamObject()
{
    SteamManager* steam = SteamManager::peekInstance();
    // Needs a started client, and keeps a link that already exists.
    if (steam == nullptr || !steam->isInitialized() || _steamObject)
        return;
    _steamObject = std::make_unique<CSteamStats>(steam->getClient(), _stats);
}
