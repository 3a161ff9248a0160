#include "platform/skeleton/Bone.h"

#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/Skeleton.h"

#include <cmath>

namespace skeleton {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

} // namespace

Bone::Bone(const BoneData& data, Skeleton& skeleton, Bone* parent) : _data(&data), _skeleton(&skeleton), _parent(parent)
{
    setToSetupPose();
    resetAppliedPose();
}

void Bone::setToSetupPose()
{
    _x = _data->x;
    _y = _data->y;
    _rotation = _data->rotation;
    _scaleX = _data->scaleX;
    _scaleY = _data->scaleY;
    _shearX = _data->shearX;
    _shearY = _data->shearY;
}

void Bone::resetAppliedPose()
{
    _ax = _x;
    _ay = _y;
    _arotation = _rotation;
    _ascaleX = _scaleX;
    _ascaleY = _scaleY;
    _ashearX = _shearX;
    _ashearY = _shearY;
}

void Bone::updateWorldTransform()
{
    const float rotationX = (_arotation + _ashearX) * kDegToRad;
    const float rotationY = (_arotation + 90.0f + _ashearY) * kDegToRad;
    const float la = std::cos(rotationX) * _ascaleX;
    const float lb = std::cos(rotationY) * _ascaleY;
    const float lc = std::sin(rotationX) * _ascaleX;
    const float ld = std::sin(rotationY) * _ascaleY;
    const float sx = _skeleton->getScaleX();
    const float sy = _skeleton->getScaleY();

    if (!_parent) {
        _a = la * sx;
        _b = lb * sx;
        _c = lc * sy;
        _d = ld * sy;
        _worldX = _ax * sx + _skeleton->getX();
        _worldY = _ay * sy + _skeleton->getY();
        return;
    }

    float pa = _parent->_a, pb = _parent->_b, pc = _parent->_c, pd = _parent->_d;
    _worldX = pa * _ax + pb * _ay + _parent->_worldX;
    _worldY = pc * _ax + pd * _ay + _parent->_worldY;

    switch (_data->transformMode) {
    case TransformMode::Normal:
        break;
    case TransformMode::OnlyTranslation:
        pa = sx;
        pb = 0.0f;
        pc = 0.0f;
        pd = sy;
        break;
    case TransformMode::NoRotationOrReflection: {
        // Keep the parent's scale, drop its rotation; the skeleton's flip still applies.
        const float parentScaleX = std::sqrt(pa * pa + pc * pc);
        const float parentScaleY = parentScaleX > 1e-5f ? std::fabs(pa * pd - pb * pc) / parentScaleX : 0.0f;
        pa = parentScaleX * (sx < 0.0f ? -1.0f : 1.0f);
        pb = 0.0f;
        pc = 0.0f;
        pd = parentScaleY * (sy < 0.0f ? -1.0f : 1.0f);
        break;
    }
    case TransformMode::NoScale:
    case TransformMode::NoScaleOrReflection: {
        // Keep the parent's rotation, drop its scale.
        const float angle = std::atan2(pc, pa);
        const float cosine = std::cos(angle);
        const float sine = std::sin(angle);
        const bool reflected = pa * pd - pb * pc < 0.0f;
        const float flipY = (_data->transformMode == TransformMode::NoScale && reflected) ? -1.0f : 1.0f;
        pa = cosine;
        pc = sine;
        pb = -sine * flipY;
        pd = cosine * flipY;
        break;
    }
    }
    _a = pa * la + pb * lc;
    _b = pa * lb + pb * ld;
    _c = pc * la + pd * lc;
    _d = pc * lb + pd * ld;
}

void Bone::worldToLocal(float worldX, float worldY, float& localX, float& localY) const
{
    const float det = _a * _d - _b * _c;
    const float x = worldX - _worldX;
    const float y = worldY - _worldY;
    if (std::fabs(det) < 1e-12f) {
        localX = 0.0f;
        localY = 0.0f;
        return;
    }
    localX = (x * _d - y * _b) / det;
    localY = (y * _a - x * _c) / det;
}

void Bone::localToWorld(float localX, float localY, float& worldX, float& worldY) const
{
    worldX = _a * localX + _b * localY + _worldX;
    worldY = _c * localX + _d * localY + _worldY;
}

void Bone::worldToParent(float worldX, float worldY, float& parentX, float& parentY) const
{
    if (_parent) {
        _parent->worldToLocal(worldX, worldY, parentX, parentY);
        return;
    }
    const float sx = _skeleton->getScaleX();
    const float sy = _skeleton->getScaleY();
    parentX = sx != 0.0f ? (worldX - _skeleton->getX()) / sx : 0.0f;
    parentY = sy != 0.0f ? (worldY - _skeleton->getY()) / sy : 0.0f;
}

float Bone::getWorldRotationX() const { return std::atan2(_c, _a) * kRadToDeg; }
float Bone::getWorldRotationY() const { return std::atan2(_d, _b) * kRadToDeg; }
float Bone::getWorldScaleX() const { return std::sqrt(_a * _a + _c * _c); }
float Bone::getWorldScaleY() const { return std::sqrt(_b * _b + _d * _d); }

} // namespace skeleton
