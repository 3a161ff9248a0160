#include "creatures/armormonster/ArmorMonsterTakeDamageStateController.h"

#include "creatures/armormonster/ArmorMonster.h"
#include "world/movement/BodyMovementController.h"

// The callback sets the handler following again; its next order then brings the monster out of the
// renewed stun.
void ArmorMonsterTakeDamageStateController::enter()
{
	ArmorMonster* monster = owner;
	playOnce("DamageTake", [monster] {
		if (monster->damageTakenCallback)
			monster->damageTakenCallback();
		monster->setStanState();
	});
}
