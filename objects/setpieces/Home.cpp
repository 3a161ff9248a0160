/*
 * Switches between a waiting and a lit look, both looping. init caches MainBody, createView builds
 * the sounds on it and enters Wait, and setLight also starts the opening sound. save writes a null
 * value, so the current look is not recorded.
 */
#include "objects/setpieces/Home.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"

namespace
{
constexpr int kHomeType = 160;
}

bool Home::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	if (!_mainBody)
		Logger::getInstance()->log("Home " + getName() + " has no MainBody");
	return true;
}

bool Home::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Home");
	if (!_skeleton)
		Logger::getInstance()->log("Home " + getName() + " has no skeleton Home");
	_doorParticles = findParticles("DoorParticles");
	_aura = findParticles("Aura");
	if (_mainBody)
	{
		_openSound = createSoundOnBody(_mainBody, "HOME_DOOR_OPEN", false);
		_enterSound = createSoundOnBody(_mainBody, "HOME_DOOR_ENTER", false);
	}
	// Comes after the skeleton lookup, since setWait can start the animation only on a skeleton
	// already found.
	setWait();
	return true;
}

int Home::getType()
{
	return kHomeType;
}

ObjectState* Home::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}

void Home::setWait()
{
	_state = HomeState::Wait;
	if (_skeleton)
		_skeleton->setAnimation(0, "Wait", true);
}

// The current state is not checked, so each call sets the animation and starts the sound again.
void Home::setLight()
{
	_state = HomeState::Light;
	if (_skeleton)
		_skeleton->setAnimation(0, "Light", true);
	if (_openSound)
		_openSound->start();
}
