#include "creatures/spider/SpiderAwakingUpStateController.h"

#include "creatures/spider/Spider.h"
#include "media/sound/BaseSound.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"

void SpiderAwakingUpStateController::enter()
{
	playAnimation("AwakeUp", false);
	if (!_skeleton)
		return;
	_skeleton->setEventListener([this](int, const skeleton::Event* event) {
		if (event && event->getName() == "GroundImpact")
			if (BaseSound* sound = _spider->getLandingSound())
				sound->start();
	});
	_skeleton->setCompleteListener([this](int track, int) {
		if (track == 0)
			_spider->setWaitingState();
	});
}

int SpiderAwakingUpStateController::getStateId() const
{
	return SpiderStateId::AwakingUp;
}
