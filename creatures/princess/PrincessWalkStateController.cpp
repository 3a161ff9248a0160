/*
 * Walks the princess at her walk speed, with events turning her, changing the gait or sending her
 * to cry, while a player blow is handled before them.
 */
#include "creatures/princess/PrincessWalkStateController.h"

#include "creatures/princess/Princess.h"
#include "creatures/princess/PrincessTouchDamageInfo.h"
#include "world/movement/BodyMovementController.h"

namespace
{
const char* const kWalks[3] = {"Walk1", "Walk2", "Walk3"};
}

void PrincessWalkStateController::enter()
{
	if (movement)
		movement->moveSpeed = owner->walkSpeed;
	// The controller is reused, so the variant of an earlier walk is cleared to match the
	// animation started next.
	walkVariant = 0;
	play(kWalks[0], true);
	faceMovement();
}

void PrincessWalkStateController::handleEvent(int event, void* argument)
{
	if (handleDamage(event, argument))
		return;
	if (event == PrincessEvent::FaceLeft || event == PrincessEvent::FaceRight)
	{
		const int facing = event == PrincessEvent::FaceLeft ? 1 : 2;
		if (movement && movement->facing != facing)
		{
			movement->facing = facing;
			setDirection(facing);
		}
	}
	else if (event >= PrincessEvent::Walk1 && event <= PrincessEvent::Walk3)
	{
		// The walk events are taken as consecutive, so Walk1 gives index 0 and Walk3 gives 2; a
		// repeated event does not restart the loop.
		const int variant = event - PrincessEvent::Walk1;
		if (variant != walkVariant)
		{
			walkVariant = variant;
			play(kWalks[variant], true);
		}
	}
	else if (event == PrincessEvent::Cry)
		owner->setCryState();
}

DamageInfo* PrincessWalkStateController::getDamageInfo(DamageItem*)
{
	return new PrincessTouchDamageInfo();
}
