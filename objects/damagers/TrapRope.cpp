/*
 * Steps a rope through waiting, letting go and hanging slack, with one animation played once for
 * each state. startAction begins the release, and the skeleton's complete listener then calls
 * finish. Without a skeleton nothing here ends the release, so the state stays at Action until
 * finish is called from outside.
 */
#include "objects/damagers/TrapRope.h"

#include "app/services/Logger.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool TrapRope::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	return true;
}

bool TrapRope::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("TrapRope");
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) {
			// Wait and After also play to an end, so the check lets only the end of Action move
			// the rope on.
			if (_state == State::Action)
				finish();
		});
	else
		Logger::getInstance()->log("TrapRope " + getName() + " has no skeleton TrapRope");
	wait();
	return true;
}

int TrapRope::getType()
{
	return ObjectType::TrapRope;
}

void TrapRope::wait()
{
	_state = State::Wait;
	if (_skeleton)
		_skeleton->setAnimation(0, "Wait", false);
}

void TrapRope::startAction()
{
	_state = State::Action;
	if (_skeleton)
		_skeleton->setAnimation(0, "Action", false);
}

void TrapRope::finish()
{
	_state = State::After;
	if (_skeleton)
		_skeleton->setAnimation(0, "After", false);
}

ObjectState* TrapRope::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool TrapRope::load(ObjectState* record)
{
	if (!record || !record->getState().isObject() || !record->getState()["State"].isInt())
		return true;
	const int saved = record->getState()["State"].asInt();
	// Going through wait and finish restores the animation along with the state.
	if (saved == 0)
		wait();
	else if (saved == 2)
		finish();
	return true;
}
