/*
 * Maps a mesh's own picture coordinates into the rectangle that its picture occupies on an atlas
 * page.
 */
#include "platform/skeleton/attachments/MeshAttachment.h"

#include "platform/skeleton/Atlas.h"

namespace skeleton {

void MeshAttachment::setRegion(const AtlasRegion* region, int pageIndex)
{
    _pageIndex = region ? pageIndex : -1;
    _uvs.assign(_regionUVs.size(), 0.0f);
    if (!region) {
        return;
    }
    const float width = region->u2 - region->u;
    const float height = region->v2 - region->v;
    for (size_t i = 0; i + 1 < _regionUVs.size(); i += 2) {
        const float s = _regionUVs[i];
        const float t = _regionUVs[i + 1];
        if (region->degrees == 90) {
            // The packed picture is turned, so the axes swap: (s, t) = (0, 0) lands on (u, v2) and
            // (1, 0) on (u, v).
            _uvs[i] = region->u + t * width;
            _uvs[i + 1] = region->v + (1.0f - s) * height;
        } else {
            _uvs[i] = region->u + s * width;
            _uvs[i + 1] = region->v + t * height;
        }
    }
}

} // namespace skeleton
