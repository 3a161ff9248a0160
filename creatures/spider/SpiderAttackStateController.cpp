#include "creatures/spider/SpiderAttackStateController.h"

#include "creatures/spider/Spider.h"
#include "creatures/spider/SpiderDamageInfo.h"
#include "media/sound/BaseSound.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"

void SpiderAttackStateController::enter()
{
	_damageWindowOpen = false;
	playAnimation("Attack", false);
	if (!_skeleton)
		return;
	_skeleton->setEventListener([this](int, const skeleton::Event* event) {
		if (!event)
			return;
		if (event->getName() == "Attack")
		{
			_damageWindowOpen = true;
			if (BaseSound* sound = _spider->getAttackSound())
				sound->start();
		}
		else if (event->getName() == "AttackEnd")
			_damageWindowOpen = false;
	});
	_skeleton->setCompleteListener([this](int track, int) {
		if (track != 0)
			return;
		Spider* spider = _spider;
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
