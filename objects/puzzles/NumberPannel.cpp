/*
 * Shows one number by looping the matching skeleton animation. Every change, from the level,
 * reset() or a saved state, passes through setNumber, which filters out bad and repeated values.
 */
#include "objects/puzzles/NumberPannel.h"

#include "app/services/Logger.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <string>

bool NumberPannel::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("NumberPannelImage");
	if (!_skeleton)
		Logger::getInstance()->log("NumberPannel " + getName() + " has no skeleton NumberPannelImage");
	setNumber(kWaiting);
	return true;
}

int NumberPannel::getType()
{
	return ObjectType::NumberPannel;
}

void NumberPannel::setNumber(int number)
{
	// The initial 11 lies outside the accepted 0 to 10, so the first setNumber(kWaiting) counts as
	// a change and starts "Wait". Afterwards 7 plays "Number7", while a second 7 returns here and
	// does not restart the loop.
	if (number == _number || number < 0 || number > kWaiting)
		return;
	_number = number;
	if (_skeleton)
		_skeleton->setAnimation(0, number == kWaiting ? std::string("Wait") : "Number" + std::to_string(number), true);
}

void NumberPannel::reset()
{
	setNumber(0);
}

ObjectState* NumberPannel::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _number;
	return new ObjectState(state, &getStateKey());
}

bool NumberPannel::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (value.isObject() && value["State"].isInt())
		setNumber(value["State"].asInt());
	return true;
}
