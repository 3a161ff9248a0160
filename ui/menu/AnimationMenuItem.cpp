/*
 * Focusing an item switches the shared skeleton's track 0 to that item's looping animation before
 * the base focus runs; without a skeleton only the base part happens.
 */
#include "ui/menu/AnimationMenuItem.h"

#include "platform/skeleton/nodes/SkeletonAnimation.h"

#include <utility>

AnimationMenuItem::AnimationMenuItem(skeleton::SkeletonAnimation* sharedSkeleton, std::string animation)
	: skeleton(sharedSkeleton), animationName(std::move(animation))
{
}

void AnimationMenuItem::focus(std::function<void()> done)
{
	if (skeleton)
	{
		// Setting the same loop again would restart it from its beginning.
		skeleton::TrackEntry* playing = skeleton->getCurrent(0);
		if (!playing || playing->getAnimationName() != animationName)
			skeleton->setAnimation(0, animationName, true);
	}
	GameMenuItem::focus(std::move(done));
}
