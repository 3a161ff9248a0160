/*
 * Turns a bone's pose into a 2x2 matrix plus a position, and converts points with the result.
 * Values flow one way: setup data into the local pose, local into applied, applied into world. The
 * world step reads the parent's finished matrix, so parents must be updated before their children.
 */
#include "platform/skeleton/Bone.h"

#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/Skeleton.h"

#include <cmath>

namespace skeleton {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

} // namespace

// Both poses are filled here, but the world transform stays at identity until updateWorldTransform
// runs.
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

// Starting again from the local pose on each update keeps constraint results from piling up frame
// after frame.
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
    // The y axis stands 90 degrees ahead of the x axis unless shear moves it. With rotation 30 and
    // no shear or scale, x points along (0.866, 0.5) and y along (-0.5, 0.866); these are the
    // columns (la, lc) and (lb, ld).
    const float rotationY = (_arotation + 90.0f + _ashearY) * kDegToRad;
    const float la = std::cos(rotationX) * _ascaleX;
    const float lb = std::cos(rotationY) * _ascaleY;
    const float lc = std::sin(rotationX) * _ascaleX;
    const float ld = std::sin(rotationY) * _ascaleY;
    const float sx = _skeleton->getScaleX();
    const float sy = _skeleton->getScaleY();

    // A root takes the skeleton's position and scale directly; sx scales the x row and sy the y
    // row. Children receive both through their parent's matrix.
    if (!_parent) {
        _a = la * sx;
        _b = lb * sx;
        _c = lc * sy;
        _d = ld * sy;
        _worldX = _ax * sx + _skeleton->getX();
        _worldY = _ay * sy + _skeleton->getY();
        return;
    }

    const float pa = _parent->_a, pb = _parent->_b, pc = _parent->_c, pd = _parent->_d;
    // The position is settled before the mode is looked at, so every transform mode follows the
    // parent's full matrix here.
    _worldX = pa * _ax + pb * _ay + _parent->_worldX;
    _worldY = pc * _ax + pd * _ay + _parent->_worldY;

    // A zero skeleton scale also takes the plain product, because the other modes divide by sx and
    // sy.
    if (_data->transformMode == TransformMode::Normal || sx == 0.0f || sy == 0.0f) {
        _a = pa * la + pb * lc;
        _b = pa * lb + pb * ld;
        _c = pc * la + pd * lc;
        _d = pc * lb + pd * ld;
        return;
    }

    // The other modes inherit part of the parent's own transform. The skeleton's scale (and
    // with it a mirrored skeleton) is kept out of that choice: every bone keeps it.
    const float qa = pa / sx, qb = pb / sx, qc = pc / sy, qd = pd / sy;
    // The parent's x axis direction; a parent squashed to nothing on x falls back to its y axis.
    float lengthX = std::sqrt(qa * qa + qc * qc);
    float cosine = 1.0f, sine = 0.0f;
    if (lengthX > 1e-5f) {
        cosine = qa / lengthX;
        sine = qc / lengthX;
    } else {
        lengthX = 0.0f;
        const float lengthY = std::sqrt(qb * qb + qd * qd);
        if (lengthY > 1e-5f) {
            // For a pure rotation the y axis is (-sine, cosine), so the angle can be read back
            // from it. If this axis has no length either, the rotation stays at zero.
            cosine = qd / lengthY;
            sine = -qb / lengthY;
        }
    }
    const float determinant = qa * qd - qb * qc;

    // What is inherited, as a matrix m applied between the skeleton's scale and the local pose.
    float ma = 1.0f, mb = 0.0f, mc = 0.0f, md = 1.0f;
    switch (_data->transformMode) {
    case TransformMode::OnlyTranslation:
        break;
    case TransformMode::NoRotationOrReflection: {
        // The parent's stretch along its own axes, turned back so that no rotation remains.
        const float scaleX = lengthX;
        // The determinant is the area spanned by the parent's axes; divided by the x length it
        // leaves the height across that axis, without shear, and fabs drops mirroring. A parent
        // turned 90 degrees with scale (2, 3) gives ma = 3, md = 2 and mb = 0.
        const float scaleY = lengthX > 0.0f ? std::fabs(determinant) / lengthX : std::sqrt(qb * qb + qd * qd);
        ma = cosine * cosine * scaleX + sine * sine * scaleY;
        mb = cosine * sine * (scaleX - scaleY);
        mc = mb;
        md = sine * sine * scaleX + cosine * cosine * scaleY;
        break;
    }
    case TransformMode::NoScale:
    case TransformMode::NoScaleOrReflection:
        // The parent's rotation at unit scale; a mirrored parent keeps mirroring in noScale.
        ma = cosine;
        mb = -sine;
        mc = sine;
        md = cosine;
        // A negative determinant means the parent is mirrored. Negating the y column brings that
        // back, since the rotation alone cannot express it.
        if (_data->transformMode == TransformMode::NoScale && determinant < 0.0f) {
            mb = -mb;
            md = -md;
        }
        break;
    case TransformMode::Normal:
        break;
    }
    _a = sx * (ma * la + mb * lc);
    _b = sx * (ma * lb + mb * ld);
    _c = sy * (mc * la + md * lc);
    _d = sy * (mc * lb + md * ld);
}

// Applies the inverse of the world matrix. A bone flattened to almost no area has no usable
// inverse, so the result is then the bone's own origin.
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

// A root has no parent matrix to invert, so the skeleton's position and scale are undone instead;
// an axis scaled to zero yields 0.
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
// Column lengths carry no sign, so a mirrored bone still reports a positive scale.
float Bone::getWorldScaleX() const { return std::sqrt(_a * _a + _c * _c); }
float Bone::getWorldScaleY() const { return std::sqrt(_b * _b + _d * _d); }

} // namespace skeleton
