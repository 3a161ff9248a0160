/*
 * Runs a priest that stands breathing until an event sends it into a turn, a walk, an attack or
 * its resurrection, with damage looked at before the rest.
 */
#include "creatures/priest/PriestStandingStateController.h"

#include "creatures/priest/Priest.h"
#include "creatures/priest/PriestNames.h"
#include "media/sound/SoundIds.h"
#include "world/movement/BodyMovementController.h"

void PriestStandingStateController::enter()
{
	play(PriestAnimation::Stay, true);
	Priest* priest = owner;
	onEvent([priest](const std::string& name) {
		if (name == PriestAnimation::BreathInEvent)
			priest->startSound(SoundId::PRIEST_BREATH_IN);
		else if (name == PriestAnimation::BreathOutEvent)
			priest->startSound(SoundId::PRIEST_BREATH_OUT);
	});
	faceMovement();
}

void PriestStandingStateController::exit()
{
	// The skeleton outlives this state, so the breath listener must go or it could sound in the
	// next one.
	clearEventListener();
}

void PriestStandingStateController::update(float dt)
{
	defaultUpdate(dt);
}

void PriestStandingStateController::handleEvent(int event, void* argument)
{
	if (handleDamage(event, argument))
		return;
	switch (event)
	{
	case PriestEvent::GoLeft:
	case PriestEvent::GoRight:
		// Facing and go events share their numbers: an event that differs from the facing turns
		// the priest first, and a repeat after the turn walks.
		if (movement && movement->facing != event)
			owner->setTurnState();
		else
			owner->setMovingState();
		break;
	case PriestEvent::CloseAttack:
		owner->setAttackCloseState();
		break;
	case PriestEvent::DistanceAttack:
		owner->setAttackDistanceState();
		break;
	case PriestEvent::Resurrect:
		owner->setResurrectState();
		break;
	default:
		break;
	}
}
