#pragma once

#include "ui/menu/GameMenuItem.h"

#include <string>

namespace skeleton
{
class SkeletonAnimation;
}

// A choice shown by a looping animation of a skeleton that every item of its menu shares.
class AnimationMenuItem final : public GameMenuItem
{
public:
	AnimationMenuItem(skeleton::SkeletonAnimation* sharedSkeleton, std::string animation);

	/// Loops the animation on track 0 unless it already plays there, then focuses as the base does.
	void focus(std::function<void()> done) override;

	/// Not owned.
	skeleton::SkeletonAnimation* skeleton = nullptr;
	std::string animationName;
};
