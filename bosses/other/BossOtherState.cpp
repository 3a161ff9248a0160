/*
 * Turns a state id into its animation name by a bounds-checked array lookup.
 */
#include "bosses/other/BossOtherState.h"

namespace BossOtherState
{
const char* animationOf(int state)
{
	// Position is the id, so order must follow the header's constants: index 13 is TeleportIn.
	static const char* const kNames[] = {
		"StandEmpty", "Death",  "Run",    "WalkNormal", "Attack3",  "Attack2",     "Attack1",     "TakeDamage",
		"Transform",  "Dead",   "DarkWave", "Dash",     "Sphere",   "TeleportIn",  "Stand",       "TakeKnife",
		"TeleportOut", "Attack4", "DashRoot", "WalkSlow", "SmallStep", "Rest", "TeleportInDeath", "FinalDeath",
	};
	// None is 24, one past the last entry, so it ends here.
	if (state < 0 || state >= static_cast<int>(sizeof(kNames) / sizeof(kNames[0])))
		return "";
	return kNames[state];
}
} // namespace BossOtherState
