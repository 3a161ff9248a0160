#pragma once

#include <functional>
#include <string>

class BodyMovementController;
class SkeletonAnimationBody;
class b2Body;

namespace skeleton
{
class Event;
}

// The controller behaviours every creature family shares, written once for any member order.
namespace CreatureBehaviours
{
/// Upright on a radial-gravity planet (angle only, velocities kept); nothing in a flat world.
void alignUpright(b2Body* body);
/// Upright, then one movement step.
void defaultUpdate(b2Body* body, BodyMovementController* movement, float dt);
/// Upright; when walking, asks the movement to go forward along its facing; one movement step.
void walkingUpdate(b2Body* body, BodyMovementController* movement, float dt, bool walking = true);
/// Whether a wall stands at a side (1 left, 2 right) after the movement's last step: a contact on
/// that side, or a hit of one of that side's probes. A one-sided platform beside the body blocks
/// only when oneSidedBlocks is set; a creature that walks through those passes false.
bool isSideBlocked(const BodyMovementController* movement, int side, bool oneSidedBlocks);
/// Facing 1 (left) shows the art unmirrored, 2 (right) mirrored; anything else leaves the scale.
/// Art drawn facing the other way passes mirroredArt.
void setDirection(SkeletonAnimationBody* skeleton, int facing, bool mirroredArt = false);
/// Both listeners of the skeleton replaced by empty ones.
void clearListeners(SkeletonAnimationBody* skeleton);
/// Only the completion listener replaced by an empty one.
void clearCompleteListener(SkeletonAnimationBody* skeleton);
/// One animation on track 0; nothing without a skeleton.
void play(SkeletonAnimationBody* skeleton, const std::string& animation, bool loop);
// The listener setters and the track check live here so that the state templates need not see
// the skeleton renderer.
void setCompleteListener(SkeletonAnimationBody* skeleton, std::function<void(int trackIndex, int loopCount)> listener);
void setEventListener(SkeletonAnimationBody* skeleton,
                      std::function<void(int trackIndex, const skeleton::Event* event)> listener);
/// Whether the named animation is the one on track 0.
bool isPlaying(const SkeletonAnimationBody* skeleton, const std::string& animation);
} // namespace CreatureBehaviours
