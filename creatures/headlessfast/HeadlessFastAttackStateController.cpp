#include "creatures/headlessfast/HeadlessFastAttackStateController.h"

#include "creatures/headlessfast/HeadlessFast.h"
#include "creatures/headlessfast/HeadlessFastDamageInfo.h"
#include "world/contacts/DamageDamageableContactManager.h"

void HeadlessFastAttackStateController::update(float dt)
{
	defaultUpdate(dt);
}

void HeadlessFastAttackStateController::enter()
{
	play("Attack", false);
	onEvent([this](const std::string& name) {
		if (name == "attack_start")
		{
			damageWindowOpen = true;
			// The hand may rest on the hero since before the swing: that touch began harmless, and
			// a touch deals its damage when it begins.
			b2Body* hand = owner->getDamageBody();
			DamageDamageableContactManager::strikeWhatItTouches(hand);
		}
		else if (name == "attack_stop")
			damageWindowOpen = false;
	});
	onCompleteOf("Attack", [this] { owner->setStandingState(); });
}

void HeadlessFastAttackStateController::exit()
{
	defaultExit();
}

void HeadlessFastAttackStateController::handleEvent(int event, void* argument)
{
	handleCommonEvent(event, argument);
}

DamageInfo* HeadlessFastAttackStateController::getDamageInfo(DamageItem*)
{
	return damageWindowOpen ? new HeadlessFastDamageInfo() : nullptr;
}
