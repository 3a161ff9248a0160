/*
 * Freezes the rising animation at its start by setting it with a speed of zero.
 */
#include "bosses/princess/states/BossPrincessHiddenStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "platform/skeleton/TrackEntry.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessHiddenStateController::enter()
{
	if (!_skeleton)
		return;
	// The zero speed goes on this track entry, not on the whole skeleton; a null entry is skipped.
	if (skeleton::TrackEntry* entry = _skeleton->setAnimation(0, "Transformation", false))
		entry->setTimeScale(0.0f);
}

void BossPrincessHiddenStateController::exit()
{
	// She stays held until the rising starts.
}
