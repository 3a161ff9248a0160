#pragma once

#include "platform/skeleton/attachments/Attachment.h"
#include "platform/skeleton/SkeletonTypes.h"

namespace skeleton {

class Bone;
struct AtlasRegion;

/// A rectangular picture fixed to a bone. Corners are ordered bottom-left, top-left, top-right,
/// bottom-right; each corner is an (x, y) pair.
class RegionAttachment final : public Attachment {
public:
    explicit RegionAttachment(const std::string& name) : Attachment(name, AttachmentType::Region) {}

    /// Takes the packed picture (null: the attachment keeps its own size and draws nothing).
    void setRegion(const AtlasRegion* region, int pageIndex);
    /// Recomputes the corner offsets from the placement and the region; call after changing them.
    void updateOffset();
    /// Writes the four corners in skeleton space (8 floats).
    void computeWorldVertices(const Bone& bone, float* out) const;

    const std::string& getPath() const { return _path; }
    void setPath(const std::string& path) { _path = path; }
    float getX() const { return _x; }
    float getY() const { return _y; }
    float getRotation() const { return _rotation; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    float getWidth() const { return _width; }
    float getHeight() const { return _height; }
    void setX(float x) { _x = x; }
    void setY(float y) { _y = y; }
    void setRotation(float degrees) { _rotation = degrees; }
    void setScaleX(float scale) { _scaleX = scale; }
    void setScaleY(float scale) { _scaleY = scale; }
    void setWidth(float width) { _width = width; }
    void setHeight(float height) { _height = height; }
    Color& getColor() { return _color; }
    const Color& getColor() const { return _color; }

    /// Size of the untrimmed picture in the atlas (the attachment's size when there is none).
    float getRegionOriginalWidth() const { return _regionOriginalWidth; }
    float getRegionOriginalHeight() const { return _regionOriginalHeight; }
    /// Corner offsets in the bone's space (8 floats), the first pair being the bottom-left corner.
    const float* getOffset() const { return _offset; }
    /// Texture coordinates of the corners (8 floats).
    const float* getUVs() const { return _uvs; }
    /// Index of the atlas page, -1 without a region.
    int getPageIndex() const { return _pageIndex; }
    const AtlasRegion* getRegion() const { return _region; }

private:
    std::string _path;
    float _x = 0.0f;
    float _y = 0.0f;
    float _rotation = 0.0f;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _width = 0.0f;
    float _height = 0.0f;
    Color _color;
    const AtlasRegion* _region = nullptr;
    int _pageIndex = -1;
    float _regionWidth = 0.0f;
    float _regionHeight = 0.0f;
    float _regionOriginalWidth = 0.0f;
    float _regionOriginalHeight = 0.0f;
    float _regionOffsetX = 0.0f;
    float _regionOffsetY = 0.0f;
    float _offset[8] = {};
    float _uvs[8] = {};
};

} // namespace skeleton
