/*
 * Switches a looping skeleton animation and a wave sound together through one state number. init
 * caches the main body, createView finds the skeleton and builds the sound on that body, and
 * setState then drives both. save and load carry the number.
 */
#include "objects/scenery/Sea.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool Sea::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getMainBody();
	return true;
}

bool Sea::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Sea");
	if (_skeleton)
	{
		_skeleton->setMix("On", "Off", 0.5f);
		_skeleton->setMix("Off", "On", 0.5f);
	}
	else
	{
		Logger::getInstance()->log("Sea " + getName() + " has no skeleton Sea");
	}
	if (_mainBody)
		_wavesSound = createSoundOnBody(_mainBody, SoundId::CARDBOARD_WAVES, false);
	else
		Logger::getInstance()->log("Sea " + getName() + " has no main body: its waves are silent");
	// Skeleton and sound must be in place by now, because setState acts on both: a new sea starts
	// with Off looping and its sound stopped.
	_state = 2;
	setState(1);
	return true;
}

int Sea::getType()
{
	return ObjectType::Sea;
}

void Sea::setState(int state)
{
	// Stored before the range check, so a loaded 7 is kept and saved again while animation and
	// sound stay as they were.
	_state = state;
	if (state != 0 && state != 1)
		return;
	if (_skeleton)
		_skeleton->setAnimation(0, state == 0 ? "On" : "Off", true);
	if (!_wavesSound)
		return;
	if (state == 0)
		_wavesSound->start();
	else
		_wavesSound->stop();
}

ObjectState* Sea::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _state;
	return new ObjectState(state, &getStateKey());
}

bool Sea::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (value.isObject() && value["State"].isInt())
		setState(value["State"].asInt());
	return true;
}
