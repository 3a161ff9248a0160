/*
 * Carries skeleton bone poses over to physics bodies and display nodes. A bone's position goes
 * from the skeleton node through world space into the given space node, and is divided into metres
 * where physics needs it. Rotation is summed along the parent chain in degrees and becomes radians
 * only for a body or transform. Functions that take a bone pointer mostly expect a real one, while
 * those that take a name look it up and have a fallback for a missing bone.
 */
#include "app/helpers/SpineBoneHelpers.h"

#include "app/helpers/GeometryHelpers.h"
#include "engine/nodes/Node.h"
#include "platform/skeleton/attachments/RegionAttachment.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/nodes/SkeletonRenderer.h"
#include "platform/skeleton/Slot.h"

#include <box2d/b2_body.h>

#include <cmath>

namespace
{
// The bone's "world" coordinates are relative to its skeleton, so they are treated as a point in
// the skeleton node, measured from its anchor, before the change to the space node.
engine::Vec2 bonePoint(const skeleton::SkeletonRenderer* skeletonNode, const skeleton::Bone* bone,
                       const engine::Node* space)
{
    const engine::Vec2 world = skeletonNode->convertToWorldSpaceAR(engine::Vec2(bone->getWorldX(), bone->getWorldY()));
    return space->convertToNodeSpace(world);
}

engine::Vec2 bonePointInMeters(const skeleton::SkeletonRenderer* skeletonNode, const skeleton::Bone* bone,
                               const engine::Node* space)
{
    const engine::Vec2 point = bonePoint(skeletonNode, bone, space);
    return pixelsToMeters(point.x, point.y);
}

// Gives the same sum as the public function called on the bone itself, but the bone must not be
// null because its parent is read first.
float boneRotation(const skeleton::Bone* bone)
{
    return spineBoneWorldRotation(bone->getParent()) + bone->getAppliedRotation();
}

// Degrees. Not mirrored: the bone turns against the node; mirrored: both flip round the offset.
float mirroredAngle(const skeleton::SkeletonRenderer* skeletonNode, const skeleton::Bone* bone, float offset,
                    bool mirrored)
{
    const float nodeRotation = skeletonNode->getRotation();
    // With the node at 10, the bone at 30 and an offset of 90, the mirrored angle is 90 - 40 = 50
    // and the plain one 30 - 10 + 90 = 110.
    return mirrored ? offset - (nodeRotation + boneRotation(bone)) : boneRotation(bone) - nodeRotation + offset;
}
} // namespace

float spineBoneWorldRotation(const skeleton::Bone* bone)
{
    float rotation = 0.0f;
    // Adds up applied rotations only; scale along the chain has no part in the result. The loop
    // ends after the root, whose parent is null.
    for (; bone; bone = bone->getParent())
        rotation += bone->getAppliedRotation();
    return rotation;
}

void moveBodyToSpineBoneWorld(b2Body* body, const skeleton::SkeletonRenderer* skeletonNode,
                              const skeleton::Bone* bone, const engine::Node* space)
{
    const engine::Vec2 position = bonePointInMeters(skeletonNode, bone, space);
    // The node's rotation is added here, whereas the unmirrored rule in mirroredAngle subtracts
    // it, so the two ways of moving a body agree only while the node is not rotated, given no
    // offset.
    const float angle = (boneRotation(bone) + skeletonNode->getRotation()) * kDegreesToRadians;
    // SetTransform puts the body there directly and leaves its velocity as it was. Box2D does not
    // allow it during a world step, so call this outside contact callbacks.
    body->SetTransform(b2Vec2(position.x, position.y), angle);
}

void moveBodyToSpineBone(b2Body* body, const skeleton::SkeletonRenderer* skeletonNode, const skeleton::Bone* bone,
                         const engine::Node* space, float offset, bool mirrored)
{
    const engine::Vec2 position = bonePointInMeters(skeletonNode, bone, space);
    const float angle = mirroredAngle(skeletonNode, bone, offset, mirrored) * kDegreesToRadians;
    body->SetTransform(b2Vec2(position.x, position.y), angle);
}

void moveBodyToSpineBoneByName(b2Body* body, const skeleton::SkeletonRenderer* skeletonNode,
                               const std::string& boneName, const engine::Node* space, float offset, bool mirrored)
{
    if (const skeleton::Bone* bone = skeletonNode->findBone(boneName))
        moveBodyToSpineBone(body, skeletonNode, bone, space, offset, mirrored);
}

b2Transform spineBoneTransform(const skeleton::SkeletonRenderer* skeletonNode, const engine::Node* space,
                               bool mirrored, const std::string& boneName, float offset)
{
    b2Transform transform;
    // A default b2Transform is uninitialised, so the identity has to be set before the early
    // return for a missing bone.
    transform.SetIdentity();
    const skeleton::Bone* bone = skeletonNode->findBone(boneName);
    if (!bone)
        return transform;
    const engine::Vec2 position = bonePointInMeters(skeletonNode, bone, space);
    transform.Set(b2Vec2(position.x, position.y), mirroredAngle(skeletonNode, bone, offset, mirrored) * kDegreesToRadians);
    return transform;
}

void placeNodeOnSpineBone(engine::Node* node, const skeleton::SkeletonRenderer* skeletonNode,
                          const skeleton::Bone* bone, const engine::Node* space)
{
    node->setPosition(bonePoint(skeletonNode, bone, space));
    // Nodes take degrees, so the sum goes in without conversion.
    node->setRotation(boneRotation(bone) + skeletonNode->getRotation());
}

engine::Vec2 spineBoneBodyPosition(const skeleton::SkeletonRenderer* skeletonNode, const skeleton::Bone* bone,
                                   const engine::Node* space)
{
    return bonePointInMeters(skeletonNode, bone, space);
}

engine::Vec2 spineBonePositionByName(const skeleton::SkeletonRenderer* skeletonNode, const std::string& boneName,
                                     const engine::Node* space)
{
    const skeleton::Bone* bone = skeletonNode->findBone(boneName);
    // The fallback is also a valid position, so a caller that must tell a missing bone from one at
    // the origin has to look the bone up itself.
    return bone ? bonePointInMeters(skeletonNode, bone, space) : engine::Vec2(0.0f, 0.0f);
}

float spineBoneDistance(const skeleton::SkeletonRenderer* skeletonNode, const engine::Node* space,
                        const std::string& firstBone, const std::string& secondBone)
{
    const skeleton::Bone* first = skeletonNode->findBone(firstBone);
    const skeleton::Bone* second = skeletonNode->findBone(secondBone);
    if (!first || !second)
        return 0.0f;
    // Both points are in metres in the same space node, so the distance includes any scaling
    // between the skeleton and that node.
    return bonePointInMeters(skeletonNode, first, space).distance(bonePointInMeters(skeletonNode, second, space));
}

engine::Vec2 spineBoneScaledWorldPosition(const skeleton::SkeletonRenderer* skeletonNode, const engine::Node* space,
                                          const std::string& boneName)
{
    const skeleton::Bone* bone = skeletonNode->findBone(boneName);
    if (!bone)
        return engine::Vec2(0.0f, 0.0f);
    // The bone's own scale is applied to its coordinates before the node conversions, and the
    // result stays in points, unlike the metre results of the functions above.
    const engine::Vec2 world = skeletonNode->convertToWorldSpaceAR(spineBoneScaledPosition(bone));
    return space->convertToNodeSpace(world);
}

engine::Vec2 spineBoneWorldPosition(const skeleton::Bone* bone)
{
    return engine::Vec2(bone->getWorldX(), bone->getWorldY());
}

engine::Vec2 spineBoneScaledPosition(const skeleton::Bone* bone)
{
    // Multiplies by the bone's own scale alone, not its parents', and stays in the skeleton's
    // coordinates.
    return engine::Vec2(bone->getWorldX() * bone->getScaleX(), bone->getWorldY() * bone->getScaleY());
}

engine::Vec2 spineSlotAttachmentOffset(const skeleton::Slot* slot)
{
    const skeleton::Attachment* attachment = slot ? slot->getAttachment() : nullptr;
    // The type check is what makes the cast below valid, since other attachment kinds are not
    // RegionAttachment objects.
    if (!attachment || attachment->getType() != skeleton::AttachmentType::Region)
        return engine::Vec2(0.0f, 0.0f);
    const float* offset = static_cast<const skeleton::RegionAttachment*>(attachment)->getOffset();
    return engine::Vec2(offset[0], offset[1]);
}
