#include "creatures/armormonster/ArmorMonsterStanStateController.h"

#include "creatures/armormonster/ArmorMonster.h"
#include "world/movement/BodyMovementController.h"

// Damage goes to the stunned rule, not the barrier; any move, stop or attack order (0 to 3) ends
// the stun.
void ArmorMonsterStanStateController::handleEvent(int event, void* argument)
{
	if (event == ArmorMonsterEvent::Damage)
		owner->stunnedHit(static_cast<DamageInfo*>(argument));
	else if (event >= ArmorMonsterEvent::MoveLeft && event <= ArmorMonsterEvent::Attack)
		owner->setStanOutState();
}
