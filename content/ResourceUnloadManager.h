#pragma once

/// Releases what a leaving scene held, one numbered step per frame on the main thread.
class ResourceUnloadManager
{
public:
    ResourceUnloadManager() = default;
    virtual ~ResourceUnloadManager() = default;
    ResourceUnloadManager(const ResourceUnloadManager&) = delete;
    ResourceUnloadManager& operator=(const ResourceUnloadManager&) = delete;

    /// Number of unload steps.
    virtual int stepCount() = 0;
    /// Runs one step, counted from 0.
    virtual bool unload(int step) = 0;
};
