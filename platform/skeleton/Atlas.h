#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

namespace skeleton {

/// One picture of an atlas, as named in the atlas text.
struct AtlasPage {
    std::string name;
    int width = 0;
    int height = 0;
    std::string format = "RGBA8888";
    bool linearMin = false;
    bool linearMag = false;
    bool repeatX = false;
    bool repeatY = false;
    /// The picture's colours are premultiplied by alpha.
    bool pma = false;
    /// The loaded picture (retained by the atlas), null when the atlas was read without pictures.
    engine::Texture2D* texture = nullptr;
};

/// A rectangle of a page that one attachment draws.
struct AtlasRegion {
    std::string name;
    int page = 0;
    /// Packed position and size in page pixels; width and height are those of the unrotated picture.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// Texture coordinates of the packed rectangle (v grows downwards).
    float u = 0.0f;
    float v = 0.0f;
    float u2 = 0.0f;
    float v2 = 0.0f;
    /// Whitespace stripped by the packer: offset from the bottom-left and the untrimmed size.
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    int originalWidth = 0;
    int originalHeight = 0;
    /// 0, or 90 when the picture is stored turned a quarter counter-clockwise.
    int degrees = 0;
    int index = -1;
};

/// The regions of the pictures that a skeleton draws, read from the atlas text format.
class Atlas final {
public:
    Atlas() = default;
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Reads the text of an atlas file; null with one log line when it is malformed.
    static std::unique_ptr<Atlas> parse(const std::string& text, const std::string& name = "atlas");

    /// Loads every page picture through the engine's texture cache, relative to folder.
    /// Pages whose picture is missing keep a null texture (logged once each).
    void loadTextures(const std::string& folder);

    const AtlasRegion* findRegion(const std::string& name) const;

    const std::vector<AtlasPage>& getPages() const { return _pages; }
    std::vector<AtlasPage>& getPages() { return _pages; }
    const std::vector<AtlasRegion>& getRegions() const { return _regions; }

private:
    /// Texture coordinates of every region from its page's size.
    void updateUVs();

    std::vector<AtlasPage> _pages;
    std::vector<AtlasRegion> _regions;
};

} // namespace skeleton
