#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace skeleton {

class SkeletonData;

/// Skeleton data by skeleton file, atlas file and scale: each pair is read once and shared by
/// every node that shows it. Main thread only (it loads textures).
class SkeletonDataCache final {
public:
    static SkeletonDataCache* getInstance();
    static void destroyInstance();

    SkeletonDataCache() = default;
    SkeletonDataCache(const SkeletonDataCache&) = delete;
    SkeletonDataCache& operator=(const SkeletonDataCache&) = delete;

    /// The data of a file pair at a scale, read through the engine's file utilities on first use;
    /// null (one log line) when a file is missing or malformed. Failures are not retried.
    std::shared_ptr<const SkeletonData> get(const std::string& jsonFile, const std::string& atlasFile, float scale);
    /// Drops data that no node uses any more.
    void removeUnused();
    void clear() { _entries.clear(); }
    size_t size() const { return _entries.size(); }

    /// Reads a file pair without caching.
    static std::shared_ptr<const SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile, float scale);

private:
    using Key = std::tuple<std::string, std::string, float>;
    std::map<Key, std::shared_ptr<const SkeletonData>> _entries;
};

} // namespace skeleton
