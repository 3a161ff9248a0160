#pragma once

#include "engine/math/Vec2.h"

#include <box2d/b2_math.h>

#include <string>

class b2Body;

namespace engine
{
class Node;
}

namespace skeleton
{
class Bone;
class SkeletonRenderer;
class Slot;
}

// Placing bodies and nodes on skeleton bones. A "bone point" is the bone's world position
// turned into the space node's coordinates (the layer the bodies live in).

/// Degrees: the parent chain's value plus the bone's applied rotation; 0 for no bone.
float spineBoneWorldRotation(const skeleton::Bone* bone);
/// Body on the bone point, turned by the bone's rotation plus the skeleton node's rotation.
void moveBodyToSpineBoneWorld(b2Body* body, const skeleton::SkeletonRenderer* skeletonNode,
                              const skeleton::Bone* bone, const engine::Node* space);
/// Body on the bone point, turned by the mirror rule (offset in degrees).
void moveBodyToSpineBone(b2Body* body, const skeleton::SkeletonRenderer* skeletonNode, const skeleton::Bone* bone,
                         const engine::Node* space, float offset, bool mirrored);
/// As moveBodyToSpineBone with the bone found by name; nothing happens when it is missing.
void moveBodyToSpineBoneByName(b2Body* body, const skeleton::SkeletonRenderer* skeletonNode,
                               const std::string& boneName, const engine::Node* space, float offset, bool mirrored);
/// The physics transform of a named bone (the identity when it is missing).
b2Transform spineBoneTransform(const skeleton::SkeletonRenderer* skeletonNode, const engine::Node* space,
                               bool mirrored, const std::string& boneName, float offset);
/// A node on the bone point (points), turned like moveBodyToSpineBoneWorld (degrees).
void placeNodeOnSpineBone(engine::Node* node, const skeleton::SkeletonRenderer* skeletonNode,
                          const skeleton::Bone* bone, const engine::Node* space);
/// The bone point in metres.
engine::Vec2 spineBoneBodyPosition(const skeleton::SkeletonRenderer* skeletonNode, const skeleton::Bone* bone,
                                   const engine::Node* space);
/// The named bone's point in metres; (0, 0) when it is missing.
engine::Vec2 spineBonePositionByName(const skeleton::SkeletonRenderer* skeletonNode, const std::string& boneName,
                                     const engine::Node* space);
/// Metres between two named bones' points; 0 when either is missing.
float spineBoneDistance(const skeleton::SkeletonRenderer* skeletonNode, const engine::Node* space,
                        const std::string& firstBone, const std::string& secondBone);
/// (worldX × scaleX, worldY × scaleY) turned into the space node (points); (0, 0) when the bone is missing.
engine::Vec2 spineBoneScaledWorldPosition(const skeleton::SkeletonRenderer* skeletonNode, const engine::Node* space,
                                          const std::string& boneName);
engine::Vec2 spineBoneWorldPosition(const skeleton::Bone* bone);
engine::Vec2 spineBoneScaledPosition(const skeleton::Bone* bone);
/// The first corner offset of the slot's region attachment; (0, 0) without one.
engine::Vec2 spineSlotAttachmentOffset(const skeleton::Slot* slot);
