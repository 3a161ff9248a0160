#pragma once

#include <string>
#include <utility>
#include <vector>

/// The other brother's crossfades: every ordered pair of his ordinary animations but six, and
/// five pairs into and out of his scripted death and the portal jump.
class OtherBroMixTable final
{
public:
	static constexpr float kMix = 0.2f;

	/// From, to; built once.
	static const std::vector<std::pair<std::string, std::string>>& pairs();
};
