/*
 * Shows one of four looping animations chosen by a pattern number, and saves that number.
 * createView sets up the blends and starts dark; setPattern accepts only the three lit patterns,
 * and setOff is the way back to dark.
 */
#include "objects/setpieces/Garland.h"

#include "app/services/Logger.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

namespace
{
// Indexed by pattern number, so the order must match GarlandPattern: 2 gives TwoFourZero. NotSet,
// 4, has no entry and must not be used as an index.
const char* const kPatternAnimations[] = {"OneZeroSix", "ThreeOneFive", "TwoFourZero", "Off"};
}

bool Garland::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("image0");
	if (!_skeleton)
	{
		Logger::getInstance()->log("Garland " + getName() + " has no skeleton image0");
		return true;
	}
	// Covers each ordered pair, 4 times 3 or 12 blends. Comparing pointers is enough, as both
	// loops walk the same array.
	for (const char* from : kPatternAnimations)
		for (const char* to : kPatternAnimations)
			if (from != to)
				_skeleton->setMix(from, to, 0.2f);
	if (_pattern != GarlandPattern::Off)
	{
		_pattern = GarlandPattern::Off;
		_skeleton->setAnimation(0, "Off", true);
	}
	return true;
}

int Garland::getType()
{
	return ObjectType::Garland;
}

void Garland::setPattern(int pattern)
{
	// Asking for the pattern already shown returns here, so its loop is not restarted.
	if (pattern < 0 || pattern > 2 || pattern == static_cast<int>(_pattern))
		return;
	_pattern = static_cast<GarlandPattern>(pattern);
	if (_skeleton)
		_skeleton->setAnimation(0, kPatternAnimations[pattern], true);
}

void Garland::setOff()
{
	_pattern = GarlandPattern::Off;
	if (_skeleton)
		_skeleton->setAnimation(0, kPatternAnimations[3], true);
}

ObjectState* Garland::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_pattern);
	return new ObjectState(state, &getStateKey());
}

bool Garland::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (value.isObject() && value["State"].isInt())
		setPattern(value["State"].asInt());
	return true;
}
