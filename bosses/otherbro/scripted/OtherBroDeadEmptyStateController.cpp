/*
 * Keeps him lying in a looped pose until a player attack arrives, then tells the script and moves
 * him to the final death. Other events and other kinds of damage are ignored.
 */
#include "bosses/otherbro/scripted/OtherBroDeadEmptyStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "creatures/common/CreatureDamage.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

void OtherBroDeadEmptyStateController::enter()
{
	play("DeadEmpty", true);
}

void OtherBroDeadEmptyStateController::exit() {}

void OtherBroDeadEmptyStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroDeadEmptyStateController::handleEvent(int event, void* argument)
{
	// Any player attack, even one without damage, ends him for good.
	const auto* info = static_cast<DamageInfo*>(argument);
	if (event != OtherBroEvent::Damage || !info || info->getType() != DamageType::PlayerAttackDamageInfo)
		return;
	// The script hears first and may set another state; in that case the hit is not reported and
	// does not lead to the final death.
	OtherBro::fire(_owner->onDeadEmptyHit);
	if (_owner->getState() == this)
	{
		CreatureDamage::reportPlayerHit(_owner, info, true);
		_owner->setFinalDeathState();
	}
}

int OtherBroDeadEmptyStateController::getStateId() const
{
	return OtherBroStateId::DeadEmpty;
}
