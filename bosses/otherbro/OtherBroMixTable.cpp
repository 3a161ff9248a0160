/*
 * Builds the list of animation pairs that get a crossfade, once, on the first request. Every
 * ordered pair of different names in the first table goes in unless the second table bars it, then
 * the third table is appended as it stands. With 28 ordinary names that is 28 * 27 = 756 pairs,
 * less 6, plus 5: 755 in all.
 */
#include "bosses/otherbro/OtherBroMixTable.h"

#include <algorithm>

namespace
{
const char* const kOrdinary[] = {
	"TeleportOutEmpty", "Death", "Attack3", "Attack2", "Attack1", "TeleportInEmpty", "Transform",
	"Attack4", "FinalDeath", "Rest", "SmallStep", "StandEmpty", "Run", "WalkSlow",
	"WalkNormal", "DarkWaveEmpty", "TakeDamage", "DarkWave", "TeleportInDeath", "TeleportIn", "Stand",
	"DashRoot", "TeleportOut", "TakeKnife", "Dead", "Dash", "Sphere", "StandEmptyNormal",
};

// A snap, not a blend, between these: the scripted poses start from a clean stance.
const std::pair<const char*, const char*> kUnmixed[] = {
	{"TeleportOutEmpty", "StandEmptyNormal"}, {"Death", "StandEmptyNormal"},
	{"StandEmpty", "StandEmptyNormal"},       {"StandEmpty", "TeleportOutEmpty"},
	{"StandEmptyNormal", "StandEmpty"},       {"StandEmptyNormal", "TeleportOutEmpty"},
};

// DeathEmpty, DeadEmpty and Jump are not in kOrdinary, so the loops make no pairs for them and
// nothing here repeats a pair.
const std::pair<const char*, const char*> kExtra[] = {
	{"StandEmpty", "DeathEmpty"}, {"StandEmpty", "Jump"},         {"StandEmptyNormal", "Jump"},
	{"DeathEmpty", "DeadEmpty"},  {"DeathEmpty", "FinalDeath"},
};

std::vector<std::pair<std::string, std::string>> build()
{
	std::vector<std::pair<std::string, std::string>> list;
	for (const char* from : kOrdinary)
		for (const char* to : kOrdinary)
		{
			if (std::string(from) == to)
				continue;
			// The order counts: StandEmpty to TeleportOutEmpty is barred, while TeleportOutEmpty
			// to StandEmpty still mixes.
			const bool skipped = std::any_of(std::begin(kUnmixed), std::end(kUnmixed), [&](const auto& pair) {
				return std::string(pair.first) == from && std::string(pair.second) == to;
			});
			if (!skipped)
				list.emplace_back(from, to);
		}
	for (const auto& pair : kExtra)
		list.emplace_back(pair.first, pair.second);
	return list;
}
} // namespace

const std::vector<std::pair<std::string, std::string>>& OtherBroMixTable::pairs()
{
	static const std::vector<std::pair<std::string, std::string>> list = build();
	return list;
}
