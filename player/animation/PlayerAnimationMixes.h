#pragma once

#include <string>

namespace skeleton
{
class SkeletonAnimation;
}

/// The blend times between the player's animations, installed once on its skeleton.
class PlayerAnimationMixes final
{
public:
	PlayerAnimationMixes() = delete;

	/// The common table; answers how many entries it installed (null skeleton: none, still counted).
	static int setupAnimationMixes(skeleton::SkeletonAnimation* skeleton);
	/// The common table, then the hospital's own entries.
	static int setupRealAnimationMixes(skeleton::SkeletonAnimation* skeleton);
	/// The table's blend time of a pair, or fallback when the table has none.
	static float findMix(bool real, const std::string& from, const std::string& to, float fallback);
};
