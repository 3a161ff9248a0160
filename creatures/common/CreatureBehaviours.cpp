/*
 * Holds the steps that creature states share: standing upright, stepping the movement, testing for
 * walls, turning the art and driving the skeleton's track 0. The functions keep no state of their
 * own and work on the body, movement and skeleton handed to them. Both update functions turn the
 * body first and step the movement last.
 */
#include "creatures/common/CreatureBehaviours.h"

#include "world/display/SkeletonAnimationBody.h"
#include "world/contacts/ContactFixtures.h"
#include "world/movement/BodyMovementController.h"
#include "world/objects/WorldObject.h"
#include "world/physics/PhysicsHelpers.h"
#include "content/format/PhysicsWorld.h"
#include "platform/skeleton/TrackEntry.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace CreatureBehaviours
{
void alignUpright(b2Body* body)
{
	// In a flat world the gravity vector is no point to stand toward.
	const PhysicsWorld* world = body ? PhysicsWorld::of(body) : nullptr;
	// The global function of this name does the turning, hence the leading colons.
	if (world && world->isRadialGravity())
		::alignBodyToGravity(body);
}

void defaultUpdate(b2Body* body, BodyMovementController* movement, float dt)
{
	alignUpright(body);
	if (movement)
		movement->update(dt);
}

// Contact flags are read first and block whatever fixture caused them; the three probes are looked
// at only when the flag is clear. So oneSidedBlocks affects probe hits alone.
bool isSideBlocked(const BodyMovementController* movement, int side, bool oneSidedBlocks)
{
	if (!movement || (side != 1 && side != 2))
		return false;
	if (side == 1 ? movement->hitLeft : movement->hitRight)
		return true;
	const BodyMovementController::ThirdHit* thirds = side == 1 ? movement->leftThirds : movement->rightThirds;
	for (int i = 0; i < 3; ++i)
	{
		b2Fixture* fixture = thirds[i].fixture;
		if (!fixture)
			continue;
		if (oneSidedBlocks)
			return true;
		WorldObject* owner = ContactFixtures::ownerOf(fixture);
		// A fixture with no world object behind it counts as a wall, since nothing can say it is a
		// one-sided platform.
		if (!owner || !owner->isOneSidePlatformFixture(fixture))
			return true;
	}
	return false;
}

void walkingUpdate(b2Body* body, BodyMovementController* movement, float dt, bool walking)
{
	alignUpright(body);
	if (!movement)
		return;
	// The input has to be set before the step that reads it. When not walking, the input is left
	// as it was, not zeroed.
	if (walking)
	{
		if (movement->facing == 1)
			movement->horizontalInput = -1.0f;
		else if (movement->facing == 2)
			movement->horizontalInput = 1.0f;
	}
	movement->update(dt);
}

void setDirection(SkeletonAnimationBody* skeleton, int facing, bool mirroredArt)
{
	if (!skeleton || (facing != 1 && facing != 2))
		return;
	// Taking the size without its sign makes repeated calls harmless: a scale of -0.8 becomes 0.8
	// for facing 1 and stays -0.8 for facing 2. With mirroredArt the two results swap.
	const float size = std::fabs(skeleton->getScaleX());
	const bool unmirrored = (facing == 1) != mirroredArt;
	skeleton->setScaleX(unmirrored ? size : -size);
}

void clearListeners(SkeletonAnimationBody* skeleton)
{
	if (!skeleton)
		return;
	skeleton->setCompleteListener(nullptr);
	skeleton->setEventListener(nullptr);
}

void clearCompleteListener(SkeletonAnimationBody* skeleton)
{
	if (skeleton)
		skeleton->setCompleteListener(nullptr);
}

void play(SkeletonAnimationBody* skeleton, const std::string& animation, bool loop)
{
	if (skeleton)
		skeleton->setAnimation(0, animation, loop);
}

void setCompleteListener(SkeletonAnimationBody* skeleton, std::function<void(int trackIndex, int loopCount)> listener)
{
	skeleton->setCompleteListener(std::move(listener));
}

void setEventListener(SkeletonAnimationBody* skeleton,
                      std::function<void(int trackIndex, const skeleton::Event* event)> listener)
{
	skeleton->setEventListener(std::move(listener));
}

bool isPlaying(const SkeletonAnimationBody* skeleton, const std::string& animation)
{
	const skeleton::TrackEntry* entry = skeleton->getCurrent(0);
	// An empty track has no entry and so matches no name.
	return entry && entry->getAnimationName() == animation;
}
} // namespace CreatureBehaviours
