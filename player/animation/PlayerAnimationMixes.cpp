/*
 * Holds two tables of blend times, keyed by the animation being left and the one being entered,
 * and either writes them into a skeleton's mix settings or looks up a single pair. The setup
 * methods choose the tables and install passes their entries on one at a time. findMix reads the
 * same tables without needing a skeleton, so it can tell what a setup asked for as long as its
 * real flag names the same choice of tables. Each table is built once, on first use, and is only
 * read from then on.
 */
#include "player/animation/PlayerAnimationMixes.h"

#include "platform/skeleton/nodes/SkeletonAnimation.h"

#include <vector>

namespace
{
// Applies to a table entry that names only its target, such as {"Stand1"}. Changing it retimes all
// of those and leaves the entries with their own number, which run from 0.1 to 0.5, as they are.
// It says nothing about pairs the tables lack.
constexpr float kDefaultMix = 0.2f;

// One target inside a row. The tables fill it by position, so the name has to stay the first
// member and the duration the second: {"Run", 0.1f} sets both, while {"Stand1"} leaves the
// duration at 0.2.
struct MixTo
{
	// Points at a string literal of the tables, which lives as long as the program, so nothing
	// here owns or frees it.
	const char* to;
	float duration = kDefaultMix;
};

// The animation being left, with its targets. A row holds for one direction only: WalkNormal to
// Run takes 0.1, while Run to WalkNormal is an entry of its own in the Run row and takes 0.5. A
// blend wanted both ways therefore needs an entry in two rows.
struct MixRow
{
	// Several rows may carry the same name, since both install and findMix visit every row instead
	// of stopping at the first that fits. The hospital table relies on this for BarrierSmall,
	// BarrierTall, LookUp and LookDown.
	const char* from;
	// The order of the targets matters only if one is repeated, because findMix then keeps the
	// later duration.
	std::vector<MixTo> to;
};

// One row per animation changed from, every animation it blends into, in install order.
const std::vector<MixRow>& commonMixes()
{
	// A function-local static is built on the first call, and C++ guarantees that this happens
	// once even when threads race to it. The names are written out here instead of being taken
	// from the PlayerAnimation constants, so renaming an animation means changing both places. A
	// row may also list its own animation, as JumpAirUp, TossingUp and Attack7 do, which gives a
	// restart of the same animation a blend time too.
	static const std::vector<MixRow> rows = {
	{"DeathNormal",
	 {{"LightTaking"}, {"LightGiving"}, {"Stand1"}}},
	{"DeathNormalBack",
	 {{"LightTaking"}, {"LightGiving"}}},
	{"DeathSpike",
	 {{"LightTaking"}, {"LightGiving"}}},
	{"DeathLie",
	 {{"LightTaking"}, {"LightGiving"}, {"Stand1"}}},
	{"DeathLieBack",
	 {{"LightTaking"}, {"LightGiving"}, {"Stand1"}}},
	{"LightTaking",
	 {{"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"}, {"DeathLie"}, {"DeathLieBack"}}},
	{"LightGiving",
	 {{"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"}, {"DeathLie"}, {"DeathLieBack"}}},
	{"Stand1",
	 {{"WalkNormal"}, {"WalkSlow"}, {"Run"}, {"RunKnife"}, {"JumpStart"}, {"PushForwardSmall"},
	  {"PushForwardTall"}, {"BarrierSmall"}, {"BarrierTall"}, {"GrabSmall"}, {"GrabTall"}, {"Action"},
	  {"Light"}, {"TossingUp"}, {"JumpStartForward"}, {"JumpAirUp"}, {"StandOnEdgeBack"},
	  {"StandOnEdgeForward"}, {"JumpDown"}, {"LookUp"}, {"LookDown"}, {"Shake"}, {"Shovel"}, {"Hide"},
	  {"DodgeJumpBack"}, {"DodgeJumpForward"}, {"FallingDown"}, {"LandingHard"}, {"FallBack"}, {"Fall"},
	  {"ToPrincess"}, {"ToPrincess2"}, {"StandKnife"}, {"DeathNormal"}, {"DeathNormalBack"},
	  {"DeathSpike"}, {"Attack1"}}},
	{"StandKnife",
	 {{"WalkNormal"}, {"Stand1"}, {"WalkSlow"}, {"Run"}, {"RunKnife"}, {"JumpStart"},
	  {"PushForwardSmall"}, {"PushForwardTall"}, {"BarrierSmall"}, {"BarrierTall"}, {"GrabSmall"},
	  {"GrabTall"}, {"Action"}, {"Light"}, {"TossingUp"}, {"JumpStartForward"}, {"JumpAirUp"},
	  {"StandOnEdgeBack"}, {"StandOnEdgeForward"}, {"JumpDown"}, {"LookUp"}, {"LookDown"}, {"Shake"},
	  {"Shovel"}, {"Hide"}, {"DodgeJumpBack"}, {"DodgeJumpForward"}, {"FallingDown"}, {"LandingHard"},
	  {"FallBack"}, {"Fall"}, {"Attack5"}, {"Attack6"}, {"Attack7"}, {"DeathNormal"},
	  {"DeathNormalBack"}, {"DeathSpike"}, {"HospitalFall"}, {"ToPrincess2"}, {"Attack1"}}},
	{"GetUp",
	 {{"Stand1"}, {"StandKnife"}, {"WalkNormal"}, {"Run"}, {"RunKnife"}, {"DeathLie"}, {"Hide"},
	  {"ToPrincess2"}}},
	{"GetUpBack",
	 {{"Stand1"}, {"StandKnife"}, {"WalkNormal"}, {"Run"}, {"RunKnife"}, {"DeathLieBack"}, {"Hide"},
	  {"LookUp"}, {"ToPrincess2"}}},
	{"Shake",
	 {{"Run"}, {"RunKnife"}, {"Stand1"}, {"StandKnife"}, {"WalkNormal"}, {"WalkSlow"}, {"Fall"},
	  {"FallBack"}, {"Hide"}, {"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"}}},
	{"Fall",
	 {{"Lie"}, {"GetUp"}, {"DeathLie"}}},
	{"FallBack",
	 {{"LieBack"}, {"GetUpBack"}, {"DeathLieBack"}, {"ToPrincess2"}}},
	{"LieBack",
	 {{"GetUpBack"}, {"DeathLieBack"}}},
	{"Lie",
	 {{"GetUp"}, {"Crawl"}, {"DeathLie"}, {"ToPrincess2"}}},
	{"Crawl",
	 {{"Lie"}, {"ToPrincess2"}}},
	{"StandOnEdgeBack",
	 {{"JumpAirUp"}, {"JumpAirForward"}, {"WalkNormal"}, {"WalkSlow"}, {"Run"}, {"RunKnife"},
	  {"JumpStart"}, {"PushForwardSmall"}, {"PushForwardTall"}, {"BarrierSmall"}, {"BarrierTall"},
	  {"GrabSmall"}, {"GrabTall"}, {"Action"}, {"Light"}, {"TossingUp"}, {"JumpStartForward"},
	  {"Stand1"}, {"StandKnife"}, {"JumpDown"}, {"DodgeJumpBack"}, {"DodgeJumpForward"}, {"Hide"},
	  {"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"}}},
	{"StandOnEdgeForward",
	 {{"JumpAirUp"}, {"JumpAirForward"}, {"WalkNormal"}, {"WalkSlow"}, {"Run"}, {"RunKnife"},
	  {"JumpStart"}, {"PushForwardSmall"}, {"PushForwardTall"}, {"BarrierSmall"}, {"BarrierTall"},
	  {"GrabSmall"}, {"GrabTall"}, {"Action"}, {"Light"}, {"TossingUp"}, {"JumpStartForward"},
	  {"Stand1"}, {"StandKnife"}, {"JumpDown"}, {"DodgeJumpBack"}, {"DodgeJumpForward"}, {"Hide"},
	  {"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"}}},
	{"JumpStart",
	 {{"JumpAirUp"}, {"JumpAirForward"}, {"TossingUp"}, {"JumpLanding"}, {"DeathNormal"},
	  {"DeathNormalBack"}, {"DeathSpike"}, {"ToPrincess2"}}},
	{"WalkNormal",
	 {{"Run", 0.1f}, {"RunKnife", 0.1f}, {"Stand1"}, {"StandKnife"}, {"JumpStart"}, {"JumpAirUp"},
	  {"JumpAirForward"}, {"BarrierSmall"}, {"BarrierTall"}, {"PushForwardSmall"}, {"PushForwardTall"},
	  {"Light"}, {"TossingUp"}, {"JumpStartForward"}, {"WalkSlow"}, {"JumpDown"}, {"LookUp"},
	  {"LookDown"}, {"Shake"}, {"Hide"}, {"Attack1"}, {"Attack2"}, {"Attack3"}, {"Attack4"}, {"Attack5"},
	  {"Attack6"}, {"Attack7"}, {"DodgeJumpBack"}, {"DodgeJumpForward"}, {"ToPrincess"}, {"DeathNormal"},
	  {"DeathNormalBack"}, {"DeathSpike"}, {"ToPrincess2"}}},
	{"WalkSlow",
	 {{"WalkNormal"}, {"Run", 0.1f}, {"RunKnife", 0.1f}, {"LookDown", 0.1f}, {"JumpAirForward"},
	  {"LookUp", 0.1f}, {"Shake", 0.1f}, {"Hide", 0.1f}, {"DeathNormal"}, {"DeathNormalBack"},
	  {"DeathSpike"}, {"ToPrincess2"}}},
	{"Action",
	 {{"WalkNormal"}, {"Stand1"}, {"StandKnife"}, {"Run", 0.1f}, {"RunKnife", 0.1f}, {"Hide", 0.1f},
	  {"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"}, {"ToPrincess2"}, {"LookUp"}}},
	{"Light",
	 {{"WalkNormal"}, {"Stand1"}, {"StandKnife"}, {"Run", 0.1f}, {"RunKnife", 0.1f}, {"Hide", 0.1f},
	  {"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"}, {"ToPrincess2"}}},
	{"Run",
	 {{"Stand1"}, {"StandKnife"}, {"WalkNormal", 0.5f}, {"JumpStart"}, {"JumpAirUp"},
	  {"BarrierSmall", 0.3f}, {"BarrierTall", 0.3f}, {"PushForwardSmall", 0.3f},
	  {"PushForwardTall", 0.3f}, {"Action", 0.1f}, {"Light", 0.1f}, {"TossingUp"}, {"JumpStartForward"},
	  {"WalkSlow"}, {"JumpDown"}, {"LookUp"}, {"LookDown"}, {"Shake"}, {"JumpAirForward"}, {"Hide"},
	  {"Attack1"}, {"Attack2"}, {"Attack3"}, {"Attack4"}, {"Attack5"}, {"Attack6"}, {"Attack7"},
	  {"DodgeJumpBack"}, {"DodgeJumpForward"}, {"ToPrincess"}, {"DeathNormal"}, {"DeathNormalBack"},
	  {"DeathSpike"}, {"PullTall"}, {"PullSmall"}, {"ToPrincess2"}}},
	{"RunKnife",
	 {{"Stand1"}, {"StandKnife"}, {"WalkNormal", 0.5f}, {"JumpStart"}, {"JumpAirUp"}, {"BarrierSmall"},
	  {"BarrierTall"}, {"PushForwardSmall"}, {"PushForwardTall"}, {"Action", 0.1f}, {"Light", 0.1f},
	  {"TossingUp"}, {"JumpStartForward"}, {"WalkSlow"}, {"JumpDown"}, {"LookUp"}, {"LookDown"},
	  {"Shake"}, {"JumpAirForward"}, {"Hide"}, {"Attack1"}, {"Attack2"}, {"Attack3"}, {"Attack4"},
	  {"Attack5"}, {"Attack6"}, {"Attack7"}, {"DodgeJumpBack"}, {"DodgeJumpForward"}, {"ToPrincess"},
	  {"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"}, {"ToPrincess2"}}},
	{"JumpStartForward",
	 {{"JumpAirUp"}, {"JumpAirForward"}, {"JumpStart"}, {"DeathNormal"}, {"DeathNormalBack"},
	  {"DeathSpike"}, {"ToPrincess2"}}},
	{"BarrierSmall",
	 {{"PushForwardSmall"}, {"PushForwardTall"}, {"ClimbMove"}, {"GrabSmall"}, {"Stand1"},
	  {"StandKnife"}, {"JumpDown"}, {"TossingUp"}, {"DodgeJumpBack"}, {"DodgeJumpForward"},
	  {"BarrierTall"}, {"Hide"}, {"Action"}, {"ActionPickUp"}, {"JumpStart"}, {"DeathNormal"},
	  {"DeathNormalBack"}, {"DeathSpike"}, {"ToPrincess2"}}},
	{"BarrierTall",
	 {{"PushForwardTall"}, {"PushForwardSmall"}, {"GrabTall"}, {"ClimbMove"}, {"Stand1"}, {"StandKnife"},
	  {"JumpDown"}, {"TossingUp"}, {"DodgeJumpBack"}, {"DodgeJumpForward"}, {"BarrierSmall"}, {"Hide"},
	  {"Action"}, {"ActionPickUp"}, {"JumpStart"}, {"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"},
	  {"ToPrincess2"}}},
	{"ClimbMove",
	 {{"Stand1"}, {"StandKnife"}, {"StandOnEdgeBack"}, {"StandOnEdgeForward"}, {"DeathNormal"},
	  {"DeathNormalBack"}, {"DeathSpike"}}},
	{"JumpAirUp",
	 {{"JumpLanding"}, {"Stand1"}, {"StandKnife"}, {"WalkNormal"}, {"Run"}, {"RunKnife"},
	  {"BarrierSmall"}, {"BarrierTall"}, {"TossingUp"}, {"JumpAirUp"}, {"JumpAirForward"},
	  {"FallingDown"}, {"LandingHard"}, {"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"}, {"LookUp"},
	  {"LookDown"}, {"ToPrincess2"}}},
	{"LookUp",
	 {{"JumpAirUp"}, {"ToPrincess2"}, {"Stand1"}, {"StandKnife"}, {"WalkNormal"}, {"Run"}, {"RunKnife"},
	  {"JumpDown"}, {"LookDown"}, {"WalkSlow"}, {"DodgeJumpBack"}, {"DodgeJumpForward"}, {"Hide"},
	  {"Attack1"}, {"Attack2"}, {"Attack3"}, {"Attack4"}, {"Attack5"}, {"Attack6"}, {"Attack7"},
	  {"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"}, {"Action"}}},
	{"LookDown",
	 {{"JumpAirUp"}, {"ToPrincess2"}, {"Stand1"}, {"StandKnife"}, {"WalkNormal"}, {"Run"}, {"RunKnife"},
	  {"JumpDown"}, {"LookUp"}, {"WalkSlow"}, {"DodgeJumpBack"}, {"DodgeJumpForward"}, {"Hide"},
	  {"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"}}},
	{"JumpAirForward",
	 {{"JumpAirUp"}, {"TossingUp"}, {"JumpLanding"}, {"JumpLandingForward"}, {"FallingDown"},
	  {"LandingHard"}, {"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"}, {"LookUp"}, {"LookDown"},
	  {"ToPrincess2"}}},
	{"JumpLanding",
	 {{"Stand1"}, {"StandKnife"}, {"WalkNormal"}, {"Run"}, {"RunKnife"}, {"JumpStart"},
	  {"JumpLandingForward"}, {"Hide"}, {"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"}, {"LookUp"},
	  {"LookDown"}, {"ToPrincess2"}}},
	{"JumpLandingForward",
	 {{"Stand1"}, {"BarrierTall"}, {"BarrierSmall"}, {"GrabSmall"}, {"GrabTall"}, {"StandKnife"},
	  {"WalkNormal"}, {"Run"}, {"RunKnife"}, {"JumpStart"}, {"JumpLanding"}, {"Hide"}, {"DeathNormal"},
	  {"DeathNormalBack"}, {"DeathSpike"}, {"LookUp"}, {"LookDown"}, {"ToPrincess2"}}},
	{"TossingUp",
	 {{"JumpAirUp", 0.4f}, {"JumpLanding"}, {"JumpLandingForward"}, {"TossingUp"}, {"DeathNormal"},
	  {"DeathNormalBack"}, {"DeathSpike"}}},
	{"GrabSmall",
	 {{"BarrierSmall"}, {"PullSmall"}, {"PushForwardSmall"}, {"Stand1"}, {"StandKnife"}, {"ClimbMove"},
	  {"Hide"}, {"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"}}},
	{"GrabTall",
	 {{"BarrierTall"}, {"PullTall"}, {"PushForwardTall"}, {"Stand1"}, {"StandKnife"}, {"ClimbMove"},
	  {"Hide"}, {"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"}}},
	{"PushForwardSmall",
	 {{"GrabSmall"}, {"ClimbMove"}, {"BarrierSmall"}, {"Stand1"}, {"StandKnife"}, {"PushForwardTall"},
	  {"PullTall"}, {"PullSmall"}, {"JumpStart"}, {"JumpStartForward"}, {"Hide"}, {"DeathNormal"},
	  {"DeathNormalBack"}, {"DeathSpike"}, {"Run"}}},
	{"PushForwardTall",
	 {{"GrabTall"}, {"BarrierTall"}, {"Stand1"}, {"StandKnife"}, {"PushForwardSmall"}, {"PullSmall"},
	  {"PullTall"}, {"JumpStart"}, {"JumpStartForward"}, {"Run"}}},
	{"PullSmall",
	 {{"GrabSmall"}, {"ClimbMove"}, {"BarrierSmall"}, {"BarrierTall"}, {"Stand1"}, {"StandKnife"},
	  {"PullTall"}, {"PushForwardSmall"}, {"PushForwardTall"}, {"JumpStart"}, {"JumpStartForward"},
	  {"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"}, {"Run"}}},
	{"PullTall",
	 {{"GrabTall"}, {"BarrierSmall"}, {"BarrierTall"}, {"Stand1"}, {"StandKnife"}, {"PullSmall"},
	  {"PushForwardTall"}, {"PushForwardSmall"}, {"JumpStart"}, {"JumpStartForward"}, {"Hide"},
	  {"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"}, {"Run"}}},
	{"JumpDown",
	 {{"Fall"}, {"Stand1"}, {"StandKnife"}, {"JumpAirUp"}, {"DeathNormal"}, {"DeathNormalBack"},
	  {"DeathSpike"}, {"LookUp"}, {"LookDown"}}},
	{"Attack1",
	 {{"Stand1"}, {"StandKnife"}, {"WalkNormal"}, {"Run"}, {"RunKnife"}, {"Attack2"}, {"Attack3", 0.4f},
	  {"Attack4", 0.4f}, {"Attack5", 0.4f}, {"Attack6", 0.4f}, {"Attack7", 0.4f}, {"DodgeJumpBack"},
	  {"DodgeJumpForward"}, {"FallBack"}, {"Fall"}, {"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"},
	  {"Hide"}}},
	{"Attack2",
	 {{"Stand1"}, {"StandKnife"}, {"WalkNormal"}, {"Run"}, {"RunKnife"}, {"Attack1"}, {"Attack3", 0.4f},
	  {"Attack4", 0.4f}, {"DodgeJumpBack"}, {"DodgeJumpForward"}, {"FallBack"}, {"Fall"},
	  {"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"}, {"Hide"}}},
	{"Attack3",
	 {{"Stand1"}, {"StandKnife"}, {"WalkNormal"}, {"Run"}, {"RunKnife"}, {"Attack1"}, {"Attack2"},
	  {"Attack4"}, {"DodgeJumpBack"}, {"DodgeJumpForward"}, {"FallBack"}, {"Fall"}, {"DeathNormal"},
	  {"DeathNormalBack"}, {"DeathSpike"}, {"Hide"}}},
	{"Attack4",
	 {{"Stand1"}, {"StandKnife"}, {"WalkNormal"}, {"Run"}, {"RunKnife"}, {"Attack1"}, {"Attack2"},
	  {"Attack3"}, {"DodgeJumpBack"}, {"DodgeJumpForward"}, {"FallBack"}, {"Fall"}, {"DeathNormal"},
	  {"DeathNormalBack"}, {"DeathSpike"}, {"Hide"}}},
	{"Attack5",
	 {{"Stand1"}, {"StandKnife"}, {"WalkNormal"}, {"Run"}, {"RunKnife"}, {"Attack6"}, {"Attack7"},
	  {"DodgeJumpBack"}, {"DodgeJumpForward"}, {"FallBack"}, {"Fall"}, {"DeathNormal"},
	  {"DeathNormalBack"}, {"DeathSpike"}, {"Hide"}, {"ToPrincess2"}}},
	{"Attack6",
	 {{"Stand1"}, {"StandKnife"}, {"WalkNormal"}, {"Run"}, {"RunKnife"}, {"Attack5"}, {"Attack7"},
	  {"DodgeJumpBack"}, {"DodgeJumpForward"}, {"FallBack"}, {"Fall"}, {"DeathNormal"},
	  {"DeathNormalBack"}, {"DeathSpike"}, {"Hide"}, {"ToPrincess2"}}},
	{"Attack7",
	 {{"Stand1"}, {"StandKnife"}, {"WalkNormal"}, {"Run"}, {"RunKnife"}, {"Attack5"}, {"Attack6"},
	  {"DodgeJumpBack"}, {"DodgeJumpForward"}, {"FallBack"}, {"Fall"}, {"DeathNormal"},
	  {"DeathNormalBack"}, {"DeathSpike"}, {"Hide"}, {"Attack7"}, {"ToPrincess2"}}},
	{"Hide",
	 {{"WalkNormal"}, {"WalkSlow"}, {"Run"}, {"RunKnife"}, {"JumpStart"}, {"PushForwardSmall"},
	  {"PushForwardTall"}, {"BarrierSmall"}, {"BarrierTall"}, {"GrabSmall"}, {"GrabTall"}, {"Action"},
	  {"Light"}, {"TossingUp"}, {"JumpStartForward"}, {"JumpAirUp"}, {"StandOnEdgeBack"},
	  {"StandOnEdgeForward"}, {"JumpDown"}, {"LookUp"}, {"LookDown"}, {"Shake"}, {"Shovel"}, {"Stand1"},
	  {"StandKnife"}, {"DodgeJumpBack"}, {"DodgeJumpForward"}, {"Attack1"}, {"Attack2"}, {"Attack3"},
	  {"Attack4"}, {"Attack5"}, {"Attack6"}, {"Attack7"}, {"DeathNormal"}, {"DeathNormalBack"},
	  {"DeathSpike"}}},
	{"DodgeJumpBack",
	 {{"WalkNormal"}, {"Run"}, {"RunKnife"}, {"Attack1"}, {"Attack2"}, {"Attack3"}, {"Attack4"},
	  {"Attack5"}, {"Attack6"}, {"Attack7"}, {"Hide"}, {"Stand1"}, {"StandKnife"}, {"StandOnEdgeBack"},
	  {"StandOnEdgeForward"}, {"DeathNormal"}, {"DeathNormalBack"}, {"DeathSpike"}, {"ToPrincess2"}}},
	{"DodgeJumpForward",
	 {{"WalkNormal"}, {"Run"}, {"RunKnife"}, {"Attack1"}, {"Attack2"}, {"Attack3"}, {"Attack4"},
	  {"Attack5"}, {"Attack6"}, {"Attack7"}, {"Hide"}, {"Stand1"}, {"StandKnife"}, {"StandOnEdgeBack"},
	  {"StandOnEdgeForward"}}},
	{"FallingDown",
	 {{"LandingHard"}}},
	{"LandingHard",
	 {{"LieHard"}, {"GetUpHard"}, {"DeathLie"}}},
	{"LieHard",
	 {{"GetUpHard"}, {"DeathLie"}}},
	{"GetUpHard",
	 {{"Stand1"}, {"StandKnife"}, {"DeathLie"}}},
	{"LieBackHard",
	 {{"DeathLieBack"}, {"GetUpBackHard"}}},
	{"GetUpBackHard",
	 {{"Stand1"}, {"StandKnife"}, {"DeathLieBack"}}},
	};
	// The reference stays valid for the rest of the program's normal run, so callers loop over the
	// one shared table without copying its vectors.
	return rows;
}

// The hospital's animations, on top of the common ones.
const std::vector<MixRow>& realMixes()
{
	// Eight rows with 26 entries, all at the default 0.2. Four of them start from animations that
	// have a common row as well: BarrierSmall, BarrierTall, LookUp and LookDown. Here those gain
	// only targets the common rows lack, such as Stand1Real, so their common blend times stay in
	// force. Repeating a common pair with another duration would override it in findMix when real
	// is true.
	static const std::vector<MixRow> rows = {
	{"HospitalWakeUp",
	 {{"Stand1Real"}}},
	{"Stand1Real",
	 {{"WalkSlowReal"}, {"ActionReal"}, {"BarrierSmall"}, {"BarrierTall"}, {"LookUp"}, {"LookDown"},
	  {"HospitalFall"}}},
	{"BarrierSmall",
	 {{"Stand1Real"}, {"WalkSlowReal"}, {"ActionReal"}}},
	{"BarrierTall",
	 {{"Stand1Real"}, {"WalkSlowReal"}, {"ActionReal"}}},
	{"WalkSlowReal",
	 {{"Stand1Real"}, {"ActionReal"}, {"BarrierSmall"}, {"BarrierTall"}, {"LookUp"}, {"LookDown"}}},
	{"ActionReal",
	 {{"Stand1Real"}, {"WalkSlowReal"}}},
	{"LookUp",
	 {{"Stand1Real"}, {"WalkSlowReal"}}},
	{"LookDown",
	 {{"Stand1Real"}, {"WalkSlowReal"}}},
	};
	return rows;
}

// Walks the rows in table order and hands each pair with its duration to setMix. The result counts
// the entries visited, so a repeated pair would count twice; the Fall row, with its targets Lie,
// GetUp and DeathLie, adds 3. What setMix does with a pair has no influence on the number.
int install(skeleton::SkeletonAnimation* skeleton, const std::vector<MixRow>& rows)
{
	int count = 0;
	for (const MixRow& row : rows)
		for (const MixTo& to : row.to)
		{
			// Testing for null here, and not returning early, keeps the count the same with and
			// without a skeleton, so the size of a table can be had by passing null.
			if (skeleton)
				skeleton->setMix(row.from, to.to, to.duration);
			++count;
		}
	return count;
}
} // namespace

// Covers the common table alone. Pairs that involve Stand1Real, WalkSlowReal or ActionReal are
// found only in the hospital table, so this call sets no blend time for them.
int PlayerAnimationMixes::setupAnimationMixes(skeleton::SkeletonAnimation* skeleton)
{
	return install(skeleton, commonMixes());
}

// Answers the sum of both counts, which is 26 more than setupAnimationMixes gives, from the
// hospital rows' 1 + 7 + 3 + 3 + 6 + 2 + 2 + 2 entries. The two tables have no pair in common, so
// neither replaces a blend time set by the other.
int PlayerAnimationMixes::setupRealAnimationMixes(skeleton::SkeletonAnimation* skeleton)
{
	return install(skeleton, commonMixes()) + install(skeleton, realMixes());
}

// Finds a pair by scanning the rows, with names compared as exact text, case included, and the
// direction taken into account. The real flag should match the setup that was used: HospitalWakeUp
// to Stand1Real answers 0.2 when real is true, but the fallback when it is false.
float PlayerAnimationMixes::findMix(bool real, const std::string& from, const std::string& to, float fallback)
{
	// Starting from the fallback spares a separate branch for missing pairs. With 0 passed as
	// fallback, Fall to Run answers 0, because the Fall row has no Run entry; kDefaultMix plays no
	// part in that case.
	float found = fallback;
	// The last entry of a pair wins, as installing them one by one would leave it.
	for (const MixRow& row : commonMixes())
		if (from == row.from)
			for (const MixTo& entry : row.to)
				if (to == entry.to)
					found = entry.duration;
	// Scanned after the common table, so a hospital duration would take the place of a common one
	// for the same pair. As above, the loops run on after a match; leaving at the first one would
	// make the earliest entry win instead.
	if (real)
		for (const MixRow& row : realMixes())
			if (from == row.from)
				for (const MixTo& entry : row.to)
					if (to == entry.to)
						found = entry.duration;
	// For Run to WalkNormal the Run row sets this to 0.5 and no later entry touches it, so 0.5
	// comes back whatever the fallback and the real flag were.
	return found;
}
