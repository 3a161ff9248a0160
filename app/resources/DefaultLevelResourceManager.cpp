/*
 * Joins several load managers into one run of numbered steps. Each added manager gets the next
 * block of step numbers, a load call is passed to the manager whose block holds the step, and the
 * result comes from the primary manager alone.
 */
#include "content/DefaultLevelResourceManager.h"

#include "app/services/Logger.h"

DefaultLevelResourceManager::DefaultLevelResourceManager()
{
    _name = "DefaultLevelResourceManager";
}

DefaultLevelResourceManager::~DefaultLevelResourceManager()
{
    // The managers added here are owned, the primary included, so one must not be added twice or
    // deleted elsewhere.
    for (StepRange& entry : _entries)
    {
        delete entry.manager;
        entry.manager = nullptr;
    }
}

void DefaultLevelResourceManager::addManager(ResourceLoadManager* manager)
{
    if (manager == nullptr)
        return;
    StepRange range;
    range.first = 0;
    for (const StepRange& entry : _entries)
        range.first += entry.manager->stepCount();
    // Managers with 3 and 2 steps get 0 to 2 and 3 to 4. A manager with no steps gets a last below
    // its first and is never matched. Ranges are fixed here, so step counts must not change
    // afterwards.
    range.last = range.first + manager->stepCount() - 1;
    range.manager = manager;
    _entries.push_back(range);
}

void DefaultLevelResourceManager::setPrimaryManager(ResourceLoadManager* manager)
{
    addManager(manager);
    _primary = manager;
}

int DefaultLevelResourceManager::stepCount()
{
    int count = 0;
    for (const StepRange& entry : _entries)
        count += entry.manager->stepCount();
    return count;
}

bool DefaultLevelResourceManager::load(int step)
{
    for (const StepRange& entry : _entries)
    {
        if (entry.first <= step && step <= entry.last)
        {
            Logger::getInstance()->log("Start DefaultLevelResourceManager");
            // The manager counts its own steps from 0: with the ranges 0 to 2 and 3 to 4, step 4
            // becomes step 1 of the second. Its return value is not passed on; true means only
            // that the step belonged to a manager.
            entry.manager->load(step - entry.first);
            Logger::getInstance()->log("Finish DefaultLevelResourceManager");
            return true;
        }
    }
    return false;
}

ResourceContent* DefaultLevelResourceManager::getResult()
{
    return _primary != nullptr ? _primary->getResult() : nullptr;
}

DefaultLevelResourceManager* createLevelResourceManager(ResourceLoadManager* loader)
{
    auto* manager = new DefaultLevelResourceManager();
    manager->setPrimaryManager(loader);
    return manager;
}
