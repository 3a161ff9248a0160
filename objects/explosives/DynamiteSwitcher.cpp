/*
 * Plays a plunger's push and calls onBoom when the animation raises its "Boom" event, so the
 * animation sets the timing. When "Push" completes, the plunger returns to Wait and can be pushed
 * again.
 */
#include "objects/explosives/DynamiteSwitcher.h"

#include "app/services/Logger.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/ObjectType.h"

bool DynamiteSwitcher::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("DynamiteSwitcher");
	if (_skeleton)
	{
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			if (event && event->getName() == "Boom" && onBoom)
				onBoom();
		});
		_skeleton->expectEvent("Boom");
		_skeleton->setCompleteListener([this](int, int) {
			// The looping "Wait" animation may report completion too, and must not restart itself.
			if (_state == State::Push)
				setWait();
		});
	}
	else
	{
		Logger::getInstance()->log("DynamiteSwitcher " + getName() + " has no skeleton DynamiteSwitcher");
	}
	setWait();
	return true;
}

int DynamiteSwitcher::getType()
{
	return ObjectType::DynamiteSwitcher;
}

void DynamiteSwitcher::setWait()
{
	_state = State::Wait;
	if (_skeleton)
		_skeleton->setAnimation(0, "Wait", true);
}

void DynamiteSwitcher::push()
{
	// A push during a running one is dropped, so the animation isn't restarted.
	if (_state != State::Wait)
		return;
	_state = State::Push;
	if (_skeleton)
		_skeleton->setAnimation(0, "Push", false);
}
