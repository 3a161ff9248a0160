/*
 * Shared tools for the moon's states: animation calls that tolerate a missing skeleton, starting
 * and stopping the flight through the moon, and skeleton listeners that lead back into the state's
 * onComplete and onEvent. wire has to run first, because the flight helpers use _owner without a
 * check. A state that installs listeners in enter must empty them in exit, since the lambdas
 * capture this.
 */
#include "bosses/moon/BossMoonStateController.h"

#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonEvent.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"

void BossMoonStateController::wire(BossMoon* owner, SkeletonAnimationBody* skeleton, b2Body* body, b2Body* armLeft,
                                   b2Body* armRight, b2RevoluteJoint* joint)
{
	_owner = owner;
	_skeleton = skeleton;
	_body = body;
	_armLeft = armLeft;
	_armRight = armRight;
	_joint = joint;
}

void BossMoonStateController::play(const char* animation, bool loop)
{
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void BossMoonStateController::halt()
{
	_owner->stopFlying();
}

void BossMoonStateController::fly()
{
	_owner->startFlying();
}

void BossMoonStateController::playFlyAnimation()
{
	play(_owner->getDirection() == 2 ? "FlyRight" : "FlyLeft", true);
}

bool BossMoonStateController::turn(int event)
{
	// Direction 1 is left and 2 is right. Flying left (1), TurnRight gives 2, so the flight stops
	// and restarts; TurnLeft gives 1 and nothing happens.
	const int wanted = event == BossMoonEvent::TurnLeft ? 1 : 2;
	if (_owner->getDirection() == wanted)
		return false;
	_owner->setDirection(wanted);
	halt();
	fly();
	return true;
}

void BossMoonStateController::listenToBoth()
{
	listenToComplete();
	if (_skeleton)
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			if (event)
				onEvent(event->getName());
		});
}

void BossMoonStateController::listenToComplete()
{
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onComplete(); });
}

void BossMoonStateController::fullExit()
{
	if (!_skeleton)
		return;
	_skeleton->setCompleteListener(nullptr);
	_skeleton->setEventListener(nullptr);
}

void BossMoonStateController::shortExit()
{
	// Enough after listenToComplete only; the event listener stays.
	if (_skeleton)
		_skeleton->setCompleteListener(nullptr);
}

void BossMoonStateController::playArmSound(b2Body* arm, const char* id)
{
	_owner->playSoundOnBody(arm, id, true);
}
