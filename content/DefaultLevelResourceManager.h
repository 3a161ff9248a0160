#pragma once

#include "content/ResourceLoadManager.h"

#include <vector>

// The load manager a level's scene entry hands out: joins its sub-managers' steps into one
// range, and answers the primary sub-manager's result as the whole's.
class DefaultLevelResourceManager final : public ResourceLoadManager
{
public:
    DefaultLevelResourceManager();
    /// Deletes every sub-manager, in the order they were added.
    ~DefaultLevelResourceManager() override;

    /// Appends a sub-manager (taken over) after the steps already held.
    void addManager(ResourceLoadManager* manager);
    /// Appends a sub-manager and makes its result the result of the whole.
    void setPrimaryManager(ResourceLoadManager* manager);

    int stepCount() override;
    /// False, without a log line, for a step outside every range.
    bool load(int step) override;
    ResourceContent* getResult() override;

private:
    struct StepRange
    {
        int first = 0;
        int last = -1; ///< inclusive
        ResourceLoadManager* manager = nullptr;
    };

    std::vector<StepRange> _entries;
    ResourceLoadManager* _primary = nullptr;
};

/// A new manager over one loader, which also gives the result (a level's WorldLoader).
DefaultLevelResourceManager* createLevelResourceManager(ResourceLoadManager* loader);
