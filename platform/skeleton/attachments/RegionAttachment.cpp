/*
 * Places a picture's rectangle on a bone in stages. setRegion copies the packed picture's size,
 * trim offset and texture coordinates; updateOffset combines them with the placement into four
 * corners in the bone's space; computeWorldVertices then moves those corners through the bone's
 * matrix. The corners are cached, so updateOffset has to run after a region or placement change
 * and before the corners are read.
 */
#include "platform/skeleton/attachments/RegionAttachment.h"

#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/Bone.h"

#include <cmath>

namespace skeleton {

void RegionAttachment::setRegion(const AtlasRegion* region, int pageIndex)
{
    _region = region;
    _pageIndex = region ? pageIndex : -1;
    // The earlier sizes and texture coordinates stay stored; updateOffset checks _region before it
    // uses the sizes.
    if (!region) {
        return;
    }
    _regionWidth = static_cast<float>(region->width);
    _regionHeight = static_cast<float>(region->height);
    _regionOriginalWidth = static_cast<float>(region->originalWidth);
    _regionOriginalHeight = static_cast<float>(region->originalHeight);
    _regionOffsetX = region->offsetX;
    _regionOffsetY = region->offsetY;
    if (region->degrees == 90) {
        // Stored a quarter turn counter-clockwise: the picture's bottom-left sits at the packed
        // rectangle's bottom-right.
        _uvs[0] = region->u2; _uvs[1] = region->v2;
        _uvs[2] = region->u;  _uvs[3] = region->v2;
        _uvs[4] = region->u;  _uvs[5] = region->v;
        _uvs[6] = region->u2; _uvs[7] = region->v;
    } else {
        _uvs[0] = region->u;  _uvs[1] = region->v2;
        _uvs[2] = region->u;  _uvs[3] = region->v;
        _uvs[4] = region->u2; _uvs[5] = region->v;
        _uvs[6] = region->u2; _uvs[7] = region->v2;
    }
}

void RegionAttachment::updateOffset()
{
    float regionWidth = _region ? _regionWidth : _width;
    float regionHeight = _region ? _regionHeight : _height;
    float originalWidth = _region && _regionOriginalWidth > 0.0f ? _regionOriginalWidth : regionWidth;
    float originalHeight = _region && _regionOriginalHeight > 0.0f ? _regionOriginalHeight : regionHeight;
    // Lets the original-size getters report the attachment's own size when there is no region.
    if (!_region) {
        _regionOriginalWidth = originalWidth;
        _regionOriginalHeight = originalHeight;
    }
    // Scale from picture units to attachment units. A width of 100 over an original 200 at scale 1
    // gives 0.5; a packed width of 160 with offset 20 then spans -40 to 40, inside the untrimmed
    // -50 to 50. A zero original size gives 0 instead of a division by zero.
    const float regionScaleX = originalWidth > 0.0f ? _width / originalWidth * _scaleX : 0.0f;
    const float regionScaleY = originalHeight > 0.0f ? _height / originalHeight * _scaleY : 0.0f;
    const float left = -_width * 0.5f * _scaleX + (_region ? _regionOffsetX : 0.0f) * regionScaleX;
    const float bottom = -_height * 0.5f * _scaleY + (_region ? _regionOffsetY : 0.0f) * regionScaleY;
    const float right = left + regionWidth * regionScaleX;
    const float top = bottom + regionHeight * regionScaleY;
    const float radians = _rotation * 0.017453292519943295f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const float corners[8] = {left, bottom, left, top, right, top, right, bottom};
    for (int i = 0; i < 8; i += 2) {
        // Rotating before adding _x and _y turns the picture about the centre of its untrimmed
        // rectangle.
        _offset[i] = corners[i] * cosine - corners[i + 1] * sine + _x;
        _offset[i + 1] = corners[i] * sine + corners[i + 1] * cosine + _y;
    }
}

void RegionAttachment::computeWorldVertices(const Bone& bone, float* out) const
{
    const float a = bone.getA(), b = bone.getB(), c = bone.getC(), d = bone.getD();
    const float x = bone.getWorldX(), y = bone.getWorldY();
    for (int i = 0; i < 8; i += 2) {
        out[i] = a * _offset[i] + b * _offset[i + 1] + x;
        out[i + 1] = c * _offset[i] + d * _offset[i + 1] + y;
    }
}

} // namespace skeleton
