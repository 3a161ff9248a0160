#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {

class Image;
class Texture2D;

/// Textures by file: each picture is decoded and uploaded once and shared by every sprite. Safe to
/// fill from a loading thread: the upload then waits for the main thread's first use.
class TextureCache final {
public:
    /// The process-wide cache (the director hands out the same one).
    static TextureCache* getInstance();
    static void destroyInstance();

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture of a picture file, loaded on first use; null when it is missing (to the miss
    /// hook) or corrupt (one log line).
    Texture2D* addImage(const std::string& path);
    /// Receives the path of every picture asked for that no file holds. The game installs it at
    /// start-up; without one the miss is logged here.
    static void setMissHook(std::function<void(const std::string& path)> hook);
    /// A texture made from a decoded picture, kept under key (an existing key returns its texture).
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    /// Drops textures nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t getTextureCount() const { return _textures.size(); }

private:
    std::string keyFor(const std::string& path) const;

    std::unordered_map<std::string, Texture2D*> _textures; ///< Retained.
    mutable std::recursive_mutex _mutex;
};

} // namespace engine
