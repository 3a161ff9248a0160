/*
 * Aims one bone, or bends a chain of two, at a target bone by changing applied rotations. The
 * target is read in world space and moved into the space of the first bone's parent, where the
 * angles are solved and blended in by the mix. World transforms must be current beforehand, and
 * the caller has to recompute them afterwards, as nothing here touches them.
 */
#include "platform/skeleton/IkConstraint.h"

#include "platform/skeleton/Bone.h"
#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/IkConstraintData.h"
#include "platform/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace skeleton {
namespace {

constexpr float kIkRadToDeg = 57.29577951308232f;

// Brings an angle into -180 to 180 so that blending takes the short way round: 350 becomes -10 and
// -190 becomes 170.
float wrapDegrees(float degrees)
{
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) {
        degrees -= 360.0f;
    } else if (degrees < -180.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

} // namespace

IkConstraint::IkConstraint(const IkConstraintData& data, Skeleton& skeleton) :
    _data(&data), _mix(data.mix), _bendDirection(data.bendDirection < 0 ? -1 : 1)
{
    // Data bones are matched by index to the skeleton's own, so the skeleton must have built its
    // bones already. Entries that are null or beyond its list are left out.
    for (const BoneData* boneData : data.bones) {
        if (boneData && boneData->index < static_cast<int>(skeleton.getBones().size())) {
            _bones.push_back(skeleton.getBones()[boneData->index].get());
        }
    }
    if (data.target && data.target->index < static_cast<int>(skeleton.getBones().size())) {
        _target = skeleton.getBones()[data.target->index].get();
    }
}

void IkConstraint::setToSetupPose()
{
    _mix = _data->mix;
    _bendDirection = _data->bendDirection < 0 ? -1 : 1;
}

void IkConstraint::apply()
{
    if (!_target || _mix == 0.0f || _bones.empty()) {
        return;
    }
    const float targetX = _target->getWorldX();
    const float targetY = _target->getWorldY();
    if (_bones.size() == 1) {
        applyOne(*_bones[0], targetX, targetY);
    } else {
        // With more than two bones, the first two are used.
        applyTwo(*_bones[0], *_bones[1], targetX, targetY);
    }
}

void IkConstraint::applyOne(Bone& bone, float targetX, float targetY)
{
    float px, py;
    bone.worldToParent(targetX, targetY, px, py);
    // The world transform adds shear to the x axis angle, so it is taken off here.
    float angle = std::atan2(py - bone.getAppliedY(), px - bone.getAppliedX()) * kIkRadToDeg - bone.getAppliedShearX();
    // A negative x scale makes the bone point backwards, which a half turn makes up for.
    if (bone.getAppliedScaleX() < 0.0f) {
        angle += 180.0f;
    }
    const float current = bone.getAppliedRotation();
    // From 170 towards -170 the difference wraps to 20, so a mix of 0.5 gives 180 rather than
    // swinging through 0.
    bone.setAppliedRotation(current + wrapDegrees(angle - current) * _mix);
}

void IkConstraint::applyTwo(Bone& parent, Bone& child, float targetX, float targetY)
{
    // Solved in the space of the first bone's parent, where its local pose lives.
    float tx, ty;
    parent.worldToParent(targetX, targetY, tx, ty);
    // The child's offset is scaled by the parent so that both lengths are in the same space as the
    // target.
    const float childX = child.getAppliedX() * parent.getAppliedScaleX();
    const float childY = child.getAppliedY() * parent.getAppliedScaleY();
    const float upper = std::sqrt(childX * childX + childY * childY);
    const float lower = std::fabs(child.getData().length * child.getAppliedScaleX() * parent.getAppliedScaleX());
    // A chain with a side of no length has no triangle to solve, so the first bone alone is aimed
    // and the child keeps its rotation.
    if (upper < 1e-4f || lower < 1e-4f) {
        applyOne(parent, targetX, targetY);
        return;
    }
    const float dx = tx - parent.getAppliedX();
    const float dy = ty - parent.getAppliedY();
    const float distance = std::max(std::sqrt(dx * dx + dy * dy), 1e-4f);
    const float toTarget = std::atan2(dy, dx);
    // Law of cosines on the triangle of both bones and the target. Lengths 3 and 4 with distance 5
    // give 0.6 at the root (53.13 degrees) and 0 at the joint (90 degrees). The clamp covers
    // targets out of reach: at distance 10 the values become 1 and -1, which straightens the
    // chain.
    const float cosAtRoot = std::clamp((upper * upper + distance * distance - lower * lower) / (2.0f * upper * distance), -1.0f, 1.0f);
    const float cosAtJoint = std::clamp((upper * upper + lower * lower - distance * distance) / (2.0f * upper * lower), -1.0f, 1.0f);
    const float bend = static_cast<float>(_bendDirection);
    // The first bone swings to one side of the target line and the joint turns back. With the
    // numbers above, a target at 0 degrees and bend 1, the bones point at -53.13 and 36.87 degrees
    // and the tip lands on (5, 0).
    const float upperDirection = toTarget - bend * std::acos(cosAtRoot);
    const float jointTurn = bend * (3.14159265358979f - std::acos(cosAtJoint));
    // The child may sit off the parent's x axis; its offset angle is part of the chain's bend.
    const float offset = std::atan2(childY, childX);

    const float parentRotation = (upperDirection - offset) * kIkRadToDeg - parent.getAppliedShearX();
    const float childRotation = (jointTurn + offset) * kIkRadToDeg - child.getAppliedShearX();
    const float parentCurrent = parent.getAppliedRotation();
    const float childCurrent = child.getAppliedRotation();
    parent.setAppliedRotation(parentCurrent + wrapDegrees(parentRotation - parentCurrent) * _mix);
    child.setAppliedRotation(childCurrent + wrapDegrees(childRotation - childCurrent) * _mix);
}

} // namespace skeleton
