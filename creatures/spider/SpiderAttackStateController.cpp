#include "creatures/spider/SpiderAttackStateController.h"

#include "creatures/spider/Spider.h"
#include "creatures/spider/SpiderDamageInfo.h"
#include "media/sound/BaseSound.h"
#include "world/contacts/DamageDamageableContactManager.h"

void SpiderAttackStateController::enter()
{
	_damageWindowOpen = false;
	play("Attack", false);
	Spider* spider = owner;
	onEvent([this, spider](const std::string& name) {
		if (name == "Attack")
		{
			_damageWindowOpen = true;
			// The jaws may rest on the hero since before the bite: that touch began with the window
			// shut, and a touch deals its damage when it begins.
			b2Body* jaws = spider->getAttackBody();
			DamageDamageableContactManager::strikeWhatItTouches(jaws);
			if (BaseSound* sound = spider->getAttackSound())
				sound->start();
		}
		else if (name == "AttackEnd")
			_damageWindowOpen = false;
	});
	onComplete([spider] {
		if (spider->attackFinishedCallback)
			spider->attackFinishedCallback();
		spider->setWaitingState();
	});
}

int SpiderAttackStateController::getStateId() const
{
	return SpiderStateId::Attack;
}

DamageInfo* SpiderAttackStateController::getDamageInfo(DamageItem*)
{
	return _damageWindowOpen ? new SpiderDamageInfo() : nullptr;
}
