/*
 * Loops the dead pose with its sound and aura, and answers the first damaging hit with blood, a
 * sound and a callback. It never changes the state itself.
 */
#include "bosses/otherbro/scripted/OtherBroDeadStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "creatures/common/CreatureDamage.h"
#include "world/damage/DamageInfo.h"

void OtherBroDeadStateController::enter()
{
	OtherBro::startSound(_owner->getBossSound("OTHER_BRO_DEAD_IDLE"));
	OtherBro::restartParticles(_owner->getDeadAura());
	play("Dead", true);
}

void OtherBroDeadStateController::exit() {}

void OtherBroDeadStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroDeadStateController::handleEvent(int event, void* argument)
{
	const auto* info = static_cast<DamageInfo*>(argument);
	// The damage type is not checked, so a harmful hit from any source counts; one with 0 damage
	// does not use up the single reaction.
	if (event != OtherBroEvent::Damage || _hit || !info || info->getDamage() <= 0.0f)
		return;
	_owner->emitHitBlood();
	CreatureDamage::reportPlayerHit(_owner, info);
	OtherBro::startSound(_owner->getBossSound("BOSS_OTHER_TAKE_DAMAGE"));
	OtherBro::fire(_owner->onDeadHit);
	_hit = true;
}

int OtherBroDeadStateController::getStateId() const
{
	return OtherBroStateId::Dead;
}
