/*
 * Reads skeleton and atlas files on demand and hands the same data to everyone who asks for it.
 * get() looks for the pair and scale among its entries and otherwise calls load(), which parses
 * the atlas, loads its textures and passes both to SkeletonJson. Whatever load() returns is
 * stored, null included. Clearing out unused data rests on the reference counts of the shared
 * pointers.
 */
#include "platform/skeleton/SkeletonDataCache.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonJson.h"

#include <json/value.h>

namespace skeleton {
namespace {

SkeletonDataCache* s_instance = nullptr;

} // namespace

SkeletonDataCache* SkeletonDataCache::getInstance()
{
    if (!s_instance) {
        s_instance = new SkeletonDataCache();
    }
    return s_instance;
}

void SkeletonDataCache::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::get(const std::string& jsonFile, const std::string& atlasFile,
                                                           float scale)
{
    // The scale is compared exactly, so one file pair asked for at 0.5 and at 0.25 is read twice
    // and kept as two entries.
    Key key{jsonFile, atlasFile, scale};
    auto found = _entries.find(key);
    if (found != _entries.end()) {
        return found->second;
    }
    auto data = load(jsonFile, atlasFile, scale);
    _entries.emplace(std::move(key), data);
    return data;
}

void SkeletonDataCache::removeUnused()
{
    for (auto it = _entries.begin(); it != _entries.end();) {
        // A count of one means the cache holds the last reference. Null entries stay, so a failed
        // pair is still remembered afterwards.
        if (it->second && it->second.use_count() == 1) {
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::load(const std::string& jsonFile, const std::string& atlasFile,
                                                            float scale)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string jsonText = files->getStringFromFile(jsonFile);
    if (jsonText.empty()) {
        engine::log("skeleton: cannot read skeleton file %s", jsonFile.c_str());
        return nullptr;
    }
    const std::string atlasText = files->getStringFromFile(atlasFile);
    if (atlasText.empty()) {
        engine::log("skeleton: cannot read atlas %s", atlasFile.c_str());
        return nullptr;
    }
    std::unique_ptr<Atlas> atlas = Atlas::parse(atlasText, atlasFile);
    if (!atlas) {
        return nullptr;
    }
    // The page folder keeps its slash: "ui/hero.atlas" gives "ui/", and a bare file name gives an
    // empty folder.
    const size_t slash = atlasFile.find_last_of('/');
    atlas->loadTextures(slash == std::string::npos ? std::string() : atlasFile.substr(0, slash + 1));
    return SkeletonJson::readSkeletonData(jsonText, std::move(atlas), scale, jsonFile);
}

} // namespace skeleton
