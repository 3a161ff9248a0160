/*
 * Plays the wake-up drop once, starts the landing sound, if there is one, at the "GroundImpact"
 * event, and goes on to waiting when the animation completes.
 */
#include "creatures/spider/SpiderAwakingUpStateController.h"

#include "creatures/spider/Spider.h"
#include "media/sound/BaseSound.h"

void SpiderAwakingUpStateController::enter()
{
	play("AwakeUp", false);
	Spider* spider = owner;
	onEvent([spider](const std::string& name) {
		if (name == "GroundImpact")
			if (BaseSound* sound = spider->getLandingSound())
				sound->start();
	});
	onComplete([spider] { spider->setWaitingState(); });
}

int SpiderAwakingUpStateController::getStateId() const
{
	return SpiderStateId::AwakingUp;
}
