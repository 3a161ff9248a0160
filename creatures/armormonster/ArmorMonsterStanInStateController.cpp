#include "creatures/armormonster/ArmorMonsterStanInStateController.h"

#include "creatures/armormonster/ArmorMonster.h"
#include "world/movement/BodyMovementController.h"

// Reports the stun before entering it, so the handler's recovery timer starts when the reeling
// animation ends.
void ArmorMonsterStanInStateController::enter()
{
	ArmorMonster* monster = owner;
	playOnce("StanIn", [monster] {
		if (monster->stunStartedCallback)
			monster->stunStartedCallback();
		monster->setStanState();
	});
}
