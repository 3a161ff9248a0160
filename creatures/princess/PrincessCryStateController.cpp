/*
 * Keeps the princess crying, lets damage take precedence over face and walk orders, and supplies
 * the damage for touching her.
 */
#include "creatures/princess/PrincessCryStateController.h"

#include "creatures/princess/Princess.h"
#include "creatures/princess/PrincessTouchDamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void PrincessCryStateController::enter()
{
	faceMovement();
	// A cry already playing goes on without a jump.
	const skeleton::TrackEntry* entry = skeleton ? skeleton->getCurrent(0) : nullptr;
	if (!entry || entry->getAnimationName() != "Cry")
		play("Cry", true);
}

void PrincessCryStateController::handleEvent(int event, void* argument)
{
	if (!handleDamage(event, argument))
		faceAndWalk(event);
}

DamageInfo* PrincessCryStateController::getDamageInfo(DamageItem*)
{
	// A new object for each query; the state keeps no pointer to it.
	return new PrincessTouchDamageInfo();
}
