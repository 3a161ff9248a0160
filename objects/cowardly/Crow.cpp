/*
 * Animates a crow that is both coward and stimulus. The state number picks its animation from
 * kRows; a fright or a bell stroke moves it to the take-off, and the completion listener then
 * chooses one of two flying loops. Since a crow away from its perch is itself a stimulus, one
 * fright can spread from crow to crow through the manager's update.
 */
#include "objects/cowardly/Crow.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "engine/base/RandomHelper.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/WorldSoundHelper.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"

namespace
{
constexpr int kCrowType = 215;
struct Row
{
	const char* animation;
	bool loop;
};
// Indexed by the state number, so the order must match kSit (2), kTakeOff (3), setFly, setFly2 and
// the saved states.
const Row kRows[] = {{"Fly", true}, {"All", true}, {"Sit", true}, {"TakeOff", false}, {"Fly2", true}};
} // namespace

bool Crow::init()
{
	if (!DefaultWorldObject::init())
		return false;
	readCowardlyProperties(getCustomProperties());
	return true;
}

bool Crow::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimationByTypeName("ImageCrow");
	if (!_skeleton)
	{
		Logger::getInstance()->log("Crow " + getName() + " has no ImageCrow skeleton");
		return true;
	}
	_animationName = _skeleton->getAnimationName();
	// 5 stands for an animation outside kRows; setState refuses it, so loading a saved 5 changes
	// nothing.
	_state = 5;
	for (int i = 0; i < 5; ++i)
		if (_animationName == kRows[i].animation)
			_state = i;
	_skeleton->setCompleteListener([this](int, int) {
		if (_state != kTakeOff)
			return;
		if (engine::random(0, 1) == 0)
			setFly();
		else
			setFly2();
	});
	return true;
}

int Crow::getType()
{
	return kCrowType;
}

void Crow::setState(int state)
{
	if (state == _state || state < 0 || state > 4)
		return;
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, kRows[state].animation, kRows[state].loop);
}

void Crow::takeOff()
{
	if (_state != kSit)
		return;
	_state = kTakeOff;
	if (_skeleton)
		_skeleton->setAnimation(0, "TakeOff", false);
}

void Crow::frighten()
{
	// The hook runs before the state check, so a repeated call during take-off still reports the
	// fright without restarting the animation.
	CowardlyObject::frighten();
	if (_state == kTakeOff)
		return;
	_state = kTakeOff;
	if (_skeleton)
		_skeleton->setAnimation(0, "TakeOff", false);
}

engine::Vec2 Crow::bodyPosition()
{
	if (!_skeleton || !getWorld())
		return engine::Vec2(0.0f, 0.0f);
	return spineBonePositionByName(_skeleton, "body", getWorld()->getLayer(WorldSoundHelper::kMainLayerName));
}

engine::Vec2 Crow::getCowardPosition()
{
	return bodyPosition();
}

engine::Vec2 Crow::getStimulusPosition()
{
	return bodyPosition();
}

ObjectState* Crow::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _state;
	return new ObjectState(state, &getStateKey());
}

bool Crow::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (value.isObject() && value["State"].isInt())
		setState(value["State"].asInt());
	return true;
}
