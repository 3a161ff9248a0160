/*
 * Plays the recovery animation once, then waits, ready for orders again.
 */
#include "creatures/armormonster/ArmorMonsterStanOutStateController.h"

#include "creatures/armormonster/ArmorMonster.h"
#include "world/movement/BodyMovementController.h"

void ArmorMonsterStanOutStateController::enter()
{
	ArmorMonster* monster = owner;
	playOnce("StanOut", [monster] { monster->setWaitState(); });
}
