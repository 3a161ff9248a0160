#pragma once

#include <string>
#include <utility>
#include <vector>

/// The Other boss's crossfades, each 0.2 s, listed by the animation that ends.
class BossOtherMixTable final
{
public:
	static constexpr float kMix = 0.2f;

	/// From, to; built once.
	static const std::vector<std::pair<std::string, std::string>>& pairs();
};
