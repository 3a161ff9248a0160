/*
 * Plays the dead animation once, with no listener to lead further.
 */
#include "bosses/larva/states/BossLarvaDeadStateController.h"

void BossLarvaDeadStateController::enter()
{
	play("Dead", false);
}
