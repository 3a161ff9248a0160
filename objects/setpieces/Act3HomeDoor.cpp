/*
 * Takes a door through Wait, Light and None, each with its own animation. init caches the body
 * that carries the sounds and is moved by setTransform; createView finds the skeleton and ends in
 * Wait. lightUp plays Light once, and the skeleton's completion listener then moves the door on to
 * None. Body, skeleton and sounds may each be missing, and the state still changes without them.
 */
#include "objects/setpieces/Act3HomeDoor.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>

bool Act3HomeDoor::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	if (!_mainBody)
		Logger::getInstance()->log("Act3HomeDoor " + getName() + " has no MainBody; it stays where it is");
	return true;
}

bool Act3HomeDoor::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Animation");
	_doorParticles = findParticles("DoorParticles");
	if (_mainBody)
	{
		_openSound = createSoundOnBody(_mainBody, "HOME_DOOR_OPEN", false);
		_exitSound = createSoundOnBody(_mainBody, "HOME_DOOR_EXIT", false);
	}
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onAnimationComplete(); });
	else
		Logger::getInstance()->log("Act3HomeDoor " + getName() + " has no skeleton Animation");
	setWait();
	return true;
}

int Act3HomeDoor::getType()
{
	return ObjectType::Act3HomeDoor;
}

void Act3HomeDoor::setWait()
{
	_state = DoorState::Wait;
	if (_skeleton)
		_skeleton->setAnimation(0, "Wait", true);
}

void Act3HomeDoor::lightUp()
{
	_state = DoorState::Light;
	if (_skeleton)
		_skeleton->setAnimation(0, "Light", false);
	if (_openSound)
		_openSound->start();
}

void Act3HomeDoor::setNone()
{
	_state = DoorState::None;
	if (_skeleton)
		_skeleton->setAnimation(0, "None", false);
}

// The listener is not tied to one animation, so the state check is what lets only a finished Light
// lead to None.
void Act3HomeDoor::onAnimationComplete()
{
	if (_state == DoorState::Light)
		setNone();
}

void Act3HomeDoor::setTransform(float x, float y, float angle)
{
	if (!_mainBody)
		return;
	_mainBody->SetTransform(b2Vec2(x, y), angle);
	// The body has jumped, so its interpolation is reset to keep the old place out of the blend,
	// and the skeleton is then updated with the full factor 1.
	resetBodyInterpolation(BodyUserData::of(_mainBody));
	if (_skeleton)
		_skeleton->interpolationUpdate(1.0f);
}

ObjectState* Act3HomeDoor::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool Act3HomeDoor::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	const int saved = value["State"].asInt();
	// A saved 1 is restored as None, so neither the Light animation nor the opening sound plays
	// again. A number such as 5 is only stored: the animation stays as it is and the next save
	// writes 5 back.
	if (saved == 0)
		setWait();
	else if (saved == 1 || saved == 2)
		setNone();
	else
		_state = static_cast<DoorState>(saved);
	return true;
}
