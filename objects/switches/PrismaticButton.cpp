/*
 * Turns the position of a button on a prismatic joint into two states and reports each change.
 * Every fixed step reads the joint's translation, and only a difference from the stored state runs
 * a hook and its effects. init finds the bodies and the joint first, since createView hangs the
 * vibration on the main body.
 */
#include "objects/switches/PrismaticButton.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "media/vibration/ControllerVibration.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_prismatic_joint.h>

int PrismaticButton::stateForTranslation(float translation)
{
	// The cast cuts toward zero, so the sign does not matter: 0.05 gives 0.5, then 0, pushed; 0.25
	// gives 2 and -0.25 gives -2, both released.
	return static_cast<int>(translation * 10.0f) != 0 ? 1 : 0;
}

bool PrismaticButton::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	_buttonBody = getBodyInfo("ButtonBody").first;
	b2Joint* joint = getJointByName<b2Joint>("ButtonJoint");
	// The type is checked before the downcast, because a static_cast of another joint kind would
	// be undefined behaviour.
	_joint = joint && joint->GetType() == e_prismaticJoint ? static_cast<b2PrismaticJoint*>(joint) : nullptr;
	// Starting from the real position keeps the first step from reporting a change that did not
	// happen.
	if (_joint)
		_state = stateForTranslation(_joint->GetJointTranslation());
	else if (joint)
		Logger::getInstance()->log("PrismaticButton " + getName() + ": ButtonJoint is not prismatic; it stays still");
	return true;
}

bool PrismaticButton::createView()
{
	DefaultWorldObject::createView();
	EntityManager::getInstance()->add(this);
	_pushSound = createSound(SoundId::PRISMATIC_BUTTON_PUSH, false);
	_releaseSound = createSound(SoundId::PRISMATIC_BUTTON_RELEASE, false);
	if (_mainBody)
		_vibration = createVibrationOnBody(_mainBody, 0.3f, false, 100.0f, 1000.0f, 100.0f, 1000.0f);
	return true;
}

int PrismaticButton::getType()
{
	return ObjectType::PrismaticButton;
}

void PrismaticButton::fixedUpdate(float)
{
	// Without a joint the state stays at its default or loaded value, and no hook runs.
	if (!_joint)
		return;
	const int previous = _state;
	_state = stateForTranslation(_joint->GetJointTranslation());
	if (_state == previous)
		return;
	if (_state == 0)
	{
		if (onPushed)
			onPushed(this);
		if (_pushSound)
			_pushSound->start();
		if (_vibration)
			_vibration->start();
	}
	else
	{
		if (onReleased)
			onReleased(this);
		if (_releaseSound)
			_releaseSound->start();
	}
}

ObjectState* PrismaticButton::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _state;
	return new ObjectState(state, &getStateKey());
}

bool PrismaticButton::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	// Other numbers are dropped, since the step only tells 0 from the rest. A loaded 1 over a rail
	// at 0 runs onPushed on the next step.
	if (value.isObject() && value["State"].isInt() && (value["State"].asInt() == 0 || value["State"].asInt() == 1))
		_state = value["State"].asInt();
	return true;
}
