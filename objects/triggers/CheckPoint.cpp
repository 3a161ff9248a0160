/*
 * Turns a touch into a reached checkpoint. requestStart() puts the work off until after the
 * physics step, start() then switches the linked objects on, clears _active and runs reachedHook,
 * and the skeleton goes from Activate to Active. Only _active is saved; load() works out the
 * animation and the linked objects from it.
 */
#include "objects/triggers/CheckPoint.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "media/vibration/ControllerVibration.h"
#include "world/contacts/AfterStepCallMessage.h"
#include "world/contacts/ContactFixtures.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool CheckPoint::createView()
{
	DefaultActionObject::createView();
	_skeleton = findSkeletonAnimation("CheckPoint0");
	if (_skeleton)
	{
		// setState() loops its animations, so a completion comes at the end of each pass; the
		// state check lets only the end of Activate lead on to Active.
		_skeleton->setCompleteListener([this](int, int) {
			if (_state == State::Activate)
				setState(State::Active, "Active");
		});
	}
	else
	{
		Logger::getInstance()->log("CheckPoint " + getName() + " has no skeleton CheckPoint0");
	}
	if (b2Body* body = getMainBody())
		_rumble = createVibrationOnBody(body, 0.5f, false, 100.0f, 1000.0f, 100.0f, 1000.0f);
	_sound = createSound(SoundId::CHECK_POINT, false);
	return true;
}

int CheckPoint::getType()
{
	return ObjectType::CheckPoint;
}

void CheckPoint::setState(State state, const char* animation)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, true);
}

void CheckPoint::startTargets()
{
	// Linked objects that are not an IAction are passed over.
	for (WorldObject* target : _targets)
		if (auto* action = dynamic_cast<IAction*>(target))
			action->start();
}

void CheckPoint::stopTargets()
{
	for (WorldObject* target : _targets)
		if (auto* action = dynamic_cast<IAction*>(target))
			action->stop();
}

bool CheckPoint::start()
{
	startTargets();
	// Cleared before the hook runs, so the file it writes already has us reached.
	_active = false;
	setState(State::Activate, "Activate");
	if (reachedHook)
		reachedHook(this);
	if (_rumble)
		_rumble->start();
	if (_sound)
		_sound->start();
	return true;
}

void CheckPoint::requestStart()
{
	if (_startRequested)
		return;
	_startRequested = true;
	// _active is tested when the message runs, not when it is queued, because start() may have
	// been called in between. Several touches in one step queue a single message.
	ContactFixtures::queue(new AfterStepCallMessage(nullptr, this, [this]() {
		_startRequested = false;
		if (_active)
			start();
	}));
}

void CheckPoint::handleQueueMessage(EntityQueueMessage* message)
{
	if (!AfterStepCallMessage::runIfAfterStepCall(message))
		DefaultActionObject::handleQueueMessage(message);
}

bool CheckPoint::stop()
{
	stopTargets();
	return true;
}

ObjectState* CheckPoint::save()
{
	Json::Value state(Json::objectValue);
	state["IsActiv"] = _active;
	return new ObjectState(state, &getStateKey());
}

bool CheckPoint::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	// A missing or mistyped flag leaves the checkpoint as it was set up.
	if (!value.isObject() || !value["IsActiv"].isBool())
		return true;
	_active = value["IsActiv"].asBool();
	if (_active)
	{
		stopTargets();
		setState(State::Wait, "Wait");
	}
	else
	{
		// Restoring does not go through start(), so the hook, the rumble and the sound are not run
		// again for a checkpoint reached earlier.
		startTargets();
		setState(State::Active, "Active");
	}
	return true;
}
