/*
 * Shares one texture per key, so that repeated requests for a picture return the same object. The
 * cache owns one reference to each entry, namely the one the texture was created with, and hands
 * out plain pointers; a caller that wants to outlast a removal must retain its own. Files are
 * keyed by their resolved path, while pictures passed in directly use the caller's key. Methods
 * that touch the map hold one recursive mutex.
 */
#include "engine/renderer/TextureCache.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"

#include <utility>

namespace engine {

namespace {
TextureCache* s_textureCache = nullptr;
std::function<void(const std::string&)> s_textureCacheMissHook;
}

void TextureCache::setMissHook(std::function<void(const std::string& path)> hook)
{
    // Replaces any earlier hook; an empty function brings back the log message.
    s_textureCacheMissHook = std::move(hook);
}

TextureCache* Director::getTextureCache() const
{
    return TextureCache::getInstance();
}

TextureCache* TextureCache::getInstance()
{
    if (s_textureCache == nullptr) {
        s_textureCache = new TextureCache();
    }
    return s_textureCache;
}

void TextureCache::destroyInstance()
{
    // The destructor releases the cache's textures. A later getInstance() starts with an empty
    // cache.
    delete s_textureCache;
    s_textureCache = nullptr;
}

TextureCache::TextureCache() = default;

TextureCache::~TextureCache()
{
    removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& path) const
{
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    // A path that cannot be resolved serves as its own key, so the lookup still has something to
    // search for.
    return full.empty() ? path : full;
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    if (path.empty()) {
        return nullptr;
    }
    std::string key = keyFor(path);
    auto it = _textures.find(key);
    if (it != _textures.end()) {
        return it->second;
    }
    // Checked only after the map, so a cached picture is returned even if its file has gone.
    if (!FileUtils::getInstance()->isFileExist(path)) {
        if (s_textureCacheMissHook) {
            // Called with the lock held. As the mutex is recursive, the hook may call the cache
            // again from the same thread.
            s_textureCacheMissHook(path);
        } else {
            log("TextureCache: no picture '%s'", path.c_str());
        }
        return nullptr;
    }
    Image* image = new Image();
    Texture2D* texture = nullptr;
    // If decoding fails, texture stays null and nothing is cached, so the next request tries the
    // file again.
    if (image->initWithImageFile(path)) {
        texture = new Texture2D();
        if (texture->initWithImage(image)) {
            texture->setPath(key);
            _textures.emplace(key, texture);
        } else {
            texture->release();
            texture = nullptr;
        }
    }
    // The texture has copied the pixels, so the image is not needed further on either outcome.
    image->release();
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key)
{
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    if (image == nullptr) {
        return nullptr;
    }
    // An existing key wins: the new image is ignored and the cached texture returned.
    auto it = _textures.find(key);
    if (it != _textures.end()) {
        return it->second;
    }
    Texture2D* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    texture->setPath(key);
    _textures.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const
{
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    auto it = _textures.find(key);
    // The key is tried as given first, which finds pictures added under a caller's key, and then
    // as a file name resolved to its full path.
    if (it == _textures.end()) {
        it = _textures.find(keyFor(key));
    }
    return it == _textures.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture)
{
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    if (texture == nullptr) {
        return;
    }
    // Searches by pointer because the caller has no key, so the cost grows with the cache. A
    // texture that is not cached is left untouched, without a release.
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second == texture) {
            _textures.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    auto it = _textures.find(key);
    if (it == _textures.end()) {
        it = _textures.find(keyFor(key));
    }
    if (it != _textures.end()) {
        Texture2D* texture = it->second;
        // The entry goes before the release, so the map never holds a pointer to a destroyed
        // texture.
        _textures.erase(it);
        texture->release();
    }
}

void TextureCache::removeUnusedTextures()
{
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 means only the cache's own reference is left. Pointers kept without a
        // retain do not show up here.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            // erase() invalidates the current iterator and returns the next one, so the loop must
            // not advance it again.
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures()
{
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    for (auto& entry : _textures) {
        // Gives up only the cache's reference; textures retained elsewhere live on, but a later
        // addImage() makes a new one.
        entry.second->release();
    }
    _textures.clear();
}

} // namespace engine
