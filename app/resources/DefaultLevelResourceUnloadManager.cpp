/*
 * Presents several unload managers as one numbered run of steps, giving each the block after those
 * already held and routing a step to its owner.
 */
#include "content/DefaultLevelResourceUnloadManager.h"

DefaultLevelResourceUnloadManager::~DefaultLevelResourceUnloadManager()
{
    for (StepRange& entry : _entries)
    {
        delete entry.manager;
        entry.manager = nullptr;
    }
}

void DefaultLevelResourceUnloadManager::addManager(ResourceUnloadManager* manager)
{
    if (manager == nullptr)
        return;
    StepRange range;
    range.first = stepCount();
    // last is inclusive: after 3 held steps, a manager with 2 gets 3 to 4, and one with none gets
    // 3 to 2, which no step matches.
    range.last = range.first + manager->stepCount() - 1;
    range.manager = manager;
    _entries.push_back(range);
}

int DefaultLevelResourceUnloadManager::stepCount()
{
    int count = 0;
    for (const StepRange& entry : _entries)
        count += entry.manager->stepCount();
    return count;
}

bool DefaultLevelResourceUnloadManager::unload(int step)
{
    for (const StepRange& entry : _entries)
    {
        if (entry.first <= step && step <= entry.last)
        {
            entry.manager->unload(step - entry.first);
            return true;
        }
    }
    return false;
}
