/*
 * Plays the landing animation once, starts the landing sound at its "GroundImpact" event if the
 * spider has one, and switches to waiting when the animation completes.
 */
#include "creatures/spider/SpiderLandingStateController.h"

#include "creatures/spider/Spider.h"
#include "media/sound/BaseSound.h"

void SpiderLandingStateController::enter()
{
	play("Landing", false);
	Spider* spider = owner;
	onEvent([spider](const std::string& name) {
		if (name == "GroundImpact")
			if (BaseSound* sound = spider->getLandingSound())
				sound->start();
	});
	onComplete([spider] { spider->setWaitingState(); });
}

int SpiderLandingStateController::getStateId() const
{
	return SpiderStateId::Landing;
}
