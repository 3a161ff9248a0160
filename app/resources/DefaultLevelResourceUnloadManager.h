#pragma once

#include "content/ResourceUnloadManager.h"

#include <vector>

// The unload manager of a level's scene entry: joins its sub-managers' steps into one range.
// A level hands it out empty, so leaving a level takes no unload steps.
class DefaultLevelResourceUnloadManager final : public ResourceUnloadManager
{
public:
    DefaultLevelResourceUnloadManager() = default;
    /// Deletes every sub-manager.
    ~DefaultLevelResourceUnloadManager() override;

    /// Appends a sub-manager (taken over) after the steps already held.
    void addManager(ResourceUnloadManager* manager);

    int stepCount() override;
    /// False for a step outside every range.
    bool unload(int step) override;

private:
    struct StepRange
    {
        int first = 0;
        int last = -1; ///< inclusive
        ResourceUnloadManager* manager = nullptr;
    };

    std::vector<StepRange> _entries;
};
