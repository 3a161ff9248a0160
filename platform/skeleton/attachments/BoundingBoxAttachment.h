#pragma once

#include "platform/skeleton/attachments/VertexAttachment.h"

namespace skeleton {

/// A polygon that follows the bones, used for hit tests rather than drawing.
class BoundingBoxAttachment final : public VertexAttachment {
public:
    explicit BoundingBoxAttachment(const std::string& name) : VertexAttachment(name, AttachmentType::BoundingBox) {}

    /// True when (x, y) lies inside the polygon of world vertices (count floats, even-odd rule).
    static bool containsPoint(const float* worldVertices, int count, float x, float y);
};

} // namespace skeleton
