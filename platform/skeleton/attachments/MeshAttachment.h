#pragma once

#include "platform/skeleton/attachments/VertexAttachment.h"
#include "platform/skeleton/SkeletonTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace skeleton {

struct AtlasRegion;

/// A picture deformed by a triangle mesh whose vertices follow one or several bones.
class MeshAttachment final : public VertexAttachment {
public:
    explicit MeshAttachment(const std::string& name) : VertexAttachment(name, AttachmentType::Mesh) {}

    /// Takes the packed picture and maps the mesh's picture coordinates into the page.
    void setRegion(const AtlasRegion* region, int pageIndex);

    const std::string& getPath() const { return _path; }
    void setPath(const std::string& path) { _path = path; }
    /// Picture coordinates 0..1 per vertex, as in the file.
    std::vector<float>& getRegionUVs() { return _regionUVs; }
    /// Page texture coordinates per vertex.
    const std::vector<float>& getUVs() const { return _uvs; }
    std::vector<uint16_t>& getTriangles() { return _triangles; }
    const std::vector<uint16_t>& getTriangles() const { return _triangles; }
    int getHullLength() const { return _hullLength; }
    void setHullLength(int length) { _hullLength = length; }
    float getWidth() const { return _width; }
    float getHeight() const { return _height; }
    void setWidth(float width) { _width = width; }
    void setHeight(float height) { _height = height; }
    Color& getColor() { return _color; }
    const Color& getColor() const { return _color; }
    int getPageIndex() const { return _pageIndex; }

private:
    std::string _path;
    std::vector<float> _regionUVs;
    std::vector<float> _uvs;
    std::vector<uint16_t> _triangles;
    int _hullLength = 0;
    float _width = 0.0f;
    float _height = 0.0f;
    Color _color;
    int _pageIndex = -1;
};

} // namespace skeleton
