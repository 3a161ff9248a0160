/*
 * Takes the moon off its orbit, plays the fall and hands over to the lying state when the
 * animation completes.
 */
#include "bosses/moon/states/BossMoonFallingStateController.h"

#include "bosses/moon/BossMoon.h"
#include "bosses/moon/states/BossMoonLieStateController.h"
#include "media/sound/BaseSound.h"

#include <box2d/b2_body.h>

void BossMoonFallingStateController::enter()
{
	if (BaseSound* sound = _owner->getDeathSound())
		sound->start();
	if (BaseSound* sound = _owner->getGrowlLoopSound())
		sound->stop();
	_owner->releaseOrbit();
	// Dropped together with the orbit, so this state keeps no pointer to the joint.
	_joint = nullptr;
	// With fixed rotation, contacts and torques cannot spin the body as it drops.
	if (_body)
		_body->SetFixedRotation(true);
	play("Falling", false);
	listenToBoth();
}

void BossMoonFallingStateController::exit()
{
	fullExit();
}

void BossMoonFallingStateController::onComplete()
{
	fire(_owner->onFallFinished);
	_owner->setState(new BossMoonLieStateController());
}

void BossMoonFallingStateController::onEvent(const std::string& name)
{
	if (name == "Release")
	{
		fire(_owner->onFallRelease);
	}
	else if (name == "Fall")
	{
		if (BaseSound* sound = _owner->getHitSound())
			sound->start();
		fire(_owner->onFallLanded);
	}
}
