/*
 * Tests a point against a polygon by following a ray towards +x and flipping the answer at each
 * edge crossed.
 */
#include "platform/skeleton/attachments/BoundingBoxAttachment.h"

namespace skeleton {

bool BoundingBoxAttachment::containsPoint(const float* worldVertices, int count, float x, float y)
{
    bool inside = false;
    const int points = count / 2;
    for (int i = 0, j = points - 1; i < points; j = i++) {
        const float xi = worldVertices[i * 2], yi = worldVertices[i * 2 + 1];
        const float xj = worldVertices[j * 2], yj = worldVertices[j * 2 + 1];
        // The first test rejects horizontal edges, so yj - yi is never zero.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) {
            inside = !inside;
        }
    }
    return inside;
}

} // namespace skeleton
