/*
 * Loops the walk animation, plays a footstep sound and calls the level's callback at the foot
 * events, and switches state on command. A blow is tried first; other events then choose a turn, a
 * strike or a stop.
 */
#include "creatures/priest/PriestMovingStateController.h"

#include "creatures/priest/Priest.h"
#include "creatures/priest/PriestNames.h"
#include "media/sound/SoundIds.h"
#include "world/movement/BodyMovementController.h"

void PriestMovingStateController::enter()
{
	play(PriestAnimation::Walk, true);
	Priest* priest = owner;
	onEvent([priest](const std::string& name) {
		if (name == PriestAnimation::LeftFootstepEvent)
		{
			priest->startSound(SoundId::PRIEST_WALK_FOOTSTEP);
			if (priest->leftFootstepCallback)
				priest->leftFootstepCallback(priest);
		}
		else if (name == PriestAnimation::RightFootstepEvent)
		{
			priest->startSound(SoundId::PRIEST_WALK_FOOTSTEP);
			if (priest->rightFootstepCallback)
				priest->rightFootstepCallback(priest);
		}
	});
	// walkSpeed is read on entry, so a change made during a walk counts from the next one.
	if (movement)
		movement->moveSpeed = owner->walkSpeed;
	faceMovement();
}

void PriestMovingStateController::exit()
{
	clearEventListener();
}

void PriestMovingStateController::update(float dt)
{
	walkingUpdate(dt);
}

void PriestMovingStateController::handleEvent(int event, void* argument)
{
	// A damage event ends here and never reaches the switch.
	if (handleDamage(event, argument))
		return;
	switch (event)
	{
	case PriestEvent::GoLeft:
	case PriestEvent::GoRight:
		// Event numbers equal facings: GoRight (2) while facing 1 starts a turn, while GoLeft (1)
		// just lets the walk go on.
		if (movement && movement->facing != event)
			owner->setTurnState();
		break;
	case PriestEvent::CloseAttack:
		owner->setAttackCloseState();
		break;
	case PriestEvent::DistanceAttack:
		owner->setAttackDistanceState();
		break;
	case PriestEvent::Stop:
		owner->setStandingState();
		break;
	// Resurrect lands here too, so a walking priest does not begin the ritual.
	default:
		break;
	}
}
