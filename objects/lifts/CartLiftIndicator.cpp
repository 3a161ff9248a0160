/*
 * Shows one of three looping lamp animations and remembers which one as a number. The three
 * setters go through setLight(), which keeps number and picture together, while save() and load()
 * handle the number alone. The change sound is created here but not played.
 */
#include "objects/lifts/CartLiftIndicator.h"

#include "app/services/Logger.h"
#include "media/sound/SoundIds.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool CartLiftIndicator::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getMainBody();
	return true;
}

bool CartLiftIndicator::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Animation");
	if (!_skeleton)
		Logger::getInstance()->log("CartLiftIndicator " + getName() + " has no skeleton Animation");
	// Without a main body there is nothing to attach the sound to, so getChangeSound() returns
	// null.
	if (_mainBody)
		_changeSound = createSoundOnBody(_mainBody, SoundId::CART_LIFT_INDICATOR_CHANGE, false);
	return true;
}

int CartLiftIndicator::getType()
{
	return ObjectType::CartLiftIndicator;
}

void CartLiftIndicator::setLight(int light, const char* animation)
{
	// Stored before the skeleton check, so a lamp without a skeleton still saves the right light.
	_light = light;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, true);
}

void CartLiftIndicator::setGreen()
{
	setLight(0, "Green");
}

void CartLiftIndicator::setRed()
{
	setLight(1, "Red");
}

void CartLiftIndicator::setYellow()
{
	setLight(2, "Yellow");
}

ObjectState* CartLiftIndicator::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _light;
	return new ObjectState(state, &getStateKey());
}

bool CartLiftIndicator::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	// A missing or non-integer value keeps the current light.
	if (value.isObject() && value["State"].isInt())
		_light = value["State"].asInt();
	return true;
}
