/*
 * Loops the usual cut-scene stance and hands events to the shared scripted rules, under which he
 * can be felled or sent walking.
 */
#include "bosses/otherbro/scripted/OtherBroStandingEmptyNormalStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "world/movement/BodyMovementController.h"

void OtherBroStandingEmptyNormalStateController::enter()
{
	play("StandEmptyNormal", true);
	if (_movement)
		setDirection(_movement->facing);
}

void OtherBroStandingEmptyNormalStateController::exit()
{

}

void OtherBroStandingEmptyNormalStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroStandingEmptyNormalStateController::handleEvent(int event, void* argument)
{
	followScriptedStanding(event, argument);
}

int OtherBroStandingEmptyNormalStateController::getStateId() const
{
	// The unarmed stance answers the same id, so the id alone does not tell them apart.
	return OtherBroStateId::Standing;
}
