/*
 * Moves an attachment's vertices into skeleton space, either through the slot's own bone or as a
 * weighted sum over several bones.
 */
#include "platform/skeleton/attachments/VertexAttachment.h"

#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/Slot.h"

namespace skeleton {

void VertexAttachment::computeWorldVertices(const Slot& slot, float* out) const
{
    if (_bones.empty()) {
        const Bone& bone = slot.getBone();
        const float a = bone.getA(), b = bone.getB(), c = bone.getC(), d = bone.getD();
        const float x = bone.getWorldX(), y = bone.getWorldY();
        // Stops at the shorter of the two lengths; floats of out beyond that are left untouched.
        for (int i = 0; i + 1 < _worldVerticesLength && i + 1 < static_cast<int>(_vertices.size()); i += 2) {
            const float vx = _vertices[i];
            const float vy = _vertices[i + 1];
            out[i] = a * vx + b * vy + x;
            out[i + 1] = c * vx + d * vy + y;
        }
        return;
    }
    const auto& bones = slot.getBone().getSkeleton().getBones();
    const int boneCount = static_cast<int>(bones.size());
    // v walks the x, y, weight triples while b walks the counts and indices. For example, _bones
    // starting 2, 0, 3 blends the first vertex from bones 0 and 3 and uses six floats.
    size_t v = 0;
    size_t b = 0;
    for (int w = 0; w + 1 < _worldVerticesLength && b < _bones.size(); w += 2) {
        float wx = 0.0f;
        float wy = 0.0f;
        const int count = _bones[b++];
        for (int n = 0; n < count && b < _bones.size() && v + 2 < _vertices.size(); ++n, ++b, v += 3) {
            const int index = _bones[b];
            // The loop step still advances b and v, so skipping a bad index keeps later vertices
            // aligned.
            if (index < 0 || index >= boneCount) {
                continue;
            }
            const Bone& bone = *bones[index];
            const float vx = _vertices[v], vy = _vertices[v + 1], weight = _vertices[v + 2];
            // Weights are not normalised here, so they need to add up to 1.
            wx += (vx * bone.getA() + vy * bone.getB() + bone.getWorldX()) * weight;
            wy += (vx * bone.getC() + vy * bone.getD() + bone.getWorldY()) * weight;
        }
        out[w] = wx;
        out[w + 1] = wy;
    }
}

} // namespace skeleton
