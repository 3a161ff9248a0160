/*
 * Spells out which animation changes of the boss get a crossfade, as a flat list of name pairs.
 * The rows group targets by the animation being left, and a builder flattens them on the first
 * call to pairs(); later calls hand back the same list. Pairs are one-way: WalkNormal to Run is
 * listed, Run to WalkNormal is not.
 */
#include "bosses/other/BossOtherMixTable.h"

#include <initializer_list>

namespace
{
struct BossOtherMixRow
{
	const char* from;
	// Does not own its strings or the array behind them, so rows are only usable inside the
	// function that builds them.
	std::initializer_list<const char*> to;
};

std::vector<std::pair<std::string, std::string>> buildBossOtherMixes()
{
	// Shared by the Attack3, Attack1 and Attack2 rows, so an edit here changes all three. It must
	// outlive rows, which refer to its array without copying it.
	const std::initializer_list<const char*> strike = {"Death",  "Attack2",    "Attack1",  "TakeDamage", "Attack4",
	                                                   "Run",    "WalkNormal", "DarkWave", "Dash",       "Sphere"};
	const BossOtherMixRow rows[] = {
		{"Death", {"Transform", "TeleportInDeath", "TeleportIn", "FinalDeath"}},
		{"Attack3", strike},
		{"Attack1", strike},
		{"Attack2", strike},
		{"Attack4", {"Rest", "TakeDamage"}},
		{"TakeDamage", {"Death", "Attack3", "Attack2", "Attack1", "Transform", "Attack4", "Rest", "SmallStep",
		                "StandEmpty", "Run", "WalkSlow", "WalkNormal", "DarkWave", "TeleportInDeath", "TeleportIn",
		                "Stand", "DashRoot", "TeleportOut", "TakeKnife", "Dead", "Dash", "Sphere", "FinalDeath"}},
		{"Transform", {"TeleportIn"}},
		{"Rest", {"Death", "Attack3", "Attack2", "Attack1", "TakeDamage", "Attack4", "Run", "WalkNormal", "DarkWave",
		          "TeleportIn", "Dash", "Sphere"}},
		{"StandEmpty", {"TakeKnife"}},
		{"Run", {"Death", "Attack3", "Attack2", "Attack1", "TakeDamage", "TeleportIn", "Dash"}},
		{"WalkSlow", {"TakeKnife"}},
		{"WalkNormal", {"Death", "Attack3", "Attack2", "Attack1", "TakeDamage", "Transform", "Attack4", "Rest", "Run",
		                "DarkWave", "TeleportInDeath", "TeleportIn", "TakeKnife", "Dead", "Dash", "Sphere"}},
		{"DarkWave", {"Death", "Attack3", "Attack2", "Attack1", "TakeDamage", "Transform", "Attack4", "Rest", "Run",
		              "WalkNormal", "TeleportIn", "TeleportOut", "TakeKnife", "Dead", "Dash", "Sphere"}},
		{"TeleportInDeath", {"TeleportIn"}},
		{"TeleportIn", {"TeleportOut"}},
		{"Stand", {"TakeKnife"}},
		{"TeleportOut", {"Death", "Attack3", "Attack2", "Attack1", "TakeDamage", "Transform", "Attack4", "Rest",
		                 "SmallStep", "StandEmpty", "Run", "WalkSlow", "WalkNormal", "DarkWave", "TeleportInDeath",
		                 "TeleportIn", "Stand", "DashRoot", "TakeKnife", "Dead", "Dash", "Sphere"}},
		{"TakeKnife", {"WalkNormal", "TeleportIn"}},
		{"Dash", {"Rest"}},
		{"Sphere", {"Death", "Attack3", "Attack2", "Attack1", "TakeDamage", "Transform", "Attack4", "Rest", "SmallStep",
		            "StandEmpty", "Run", "WalkSlow", "WalkNormal", "DarkWave", "TeleportInDeath", "TeleportIn", "Stand",
		            "DashRoot", "TeleportOut", "TakeKnife", "Dead", "Dash"}},
	};
	std::vector<std::pair<std::string, std::string>> list;
	// Row order, then target order, is kept: the Attack4 row gives (Attack4, Rest), then (Attack4,
	// TakeDamage). Each name is copied into a std::string, so the result does not depend on the
	// rows.
	for (const BossOtherMixRow& row : rows)
		for (const char* to : row.to)
			list.emplace_back(row.from, to);
	return list;
}
} // namespace

const std::vector<std::pair<std::string, std::string>>& BossOtherMixTable::pairs()
{
	// Initialised on the first call and kept until the program ends, so the returned reference
	// stays valid.
	static const std::vector<std::pair<std::string, std::string>> list = buildBossOtherMixes();
	return list;
}
