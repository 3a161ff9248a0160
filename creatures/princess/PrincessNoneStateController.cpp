/*
 * Loops Wait while the princess is out of play; leaving puts her back in play.
 */
#include "creatures/princess/PrincessNoneStateController.h"

#include "creatures/princess/Princess.h"

void PrincessNoneStateController::enter()
{
	play("Wait", true);
	owner->setInPlay(false);
}

void PrincessNoneStateController::exit()
{
	owner->setInPlay(true);
}
