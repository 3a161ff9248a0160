#pragma once

#include "platform/skeleton/attachments/Attachment.h"

#include <vector>

namespace skeleton {

class Slot;

/// An attachment made of vertices, either fixed to the slot's bone or weighted over several bones.
class VertexAttachment : public Attachment {
public:
    VertexAttachment(const std::string& name, AttachmentType type) : Attachment(name, type) {}

    /// Writes (x, y) pairs in skeleton space; out holds getWorldVerticesLength() floats.
    void computeWorldVertices(const Slot& slot, float* out) const;

    /// Empty when unweighted; else for each vertex: bone count, then that many bone indices.
    std::vector<int>& getBones() { return _bones; }
    const std::vector<int>& getBones() const { return _bones; }
    /// Unweighted: x, y per vertex. Weighted: x, y, weight per bone of each vertex.
    std::vector<float>& getVertices() { return _vertices; }
    const std::vector<float>& getVertices() const { return _vertices; }
    int getWorldVerticesLength() const { return _worldVerticesLength; }
    void setWorldVerticesLength(int length) { _worldVerticesLength = length; }

private:
    std::vector<int> _bones;
    std::vector<float> _vertices;
    int _worldVerticesLength = 0;
};

} // namespace skeleton
