/*
 * Plays a scenery creature's calm, fright and cowering animations from one skeleton. createView
 * builds the three animation names from whichever animation the skeleton starts with, so frighten
 * and load depend on it having run. A fright plays once, and its completion listener then moves
 * the creature on to the cowering loop. The position used for the distance check comes from a bone
 * of that skeleton.
 */
#include "objects/cowardly/AnimationCowardlyObject.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/WorldSoundHelper.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"

namespace
{
constexpr int kAnimationCowardlyType = 229;
} // namespace

bool AnimationCowardlyObject::init()
{
	if (!DefaultWorldObject::init())
		return false;
	readCowardlyProperties(getCustomProperties());
	return true;
}

bool AnimationCowardlyObject::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimationByTypeName("ImageAnimationCowardlyObject");
	if (!_skeleton)
	{
		Logger::getInstance()->log("AnimationCowardlyObject " + getName() +
		                           " has no ImageAnimationCowardlyObject skeleton");
		return true;
	}
	// A skeleton starting on "CalmnessA" gives the variant "A", and so "OnCowardA" and "CowardA"
	// below. The empty check matters because size() - 1 would wrap and substr would throw.
	const std::string animation = _skeleton->getAnimationName();
	// One skeleton holds several creatures, told apart by the last letter.
	const std::string variant = animation.empty() ? std::string() : animation.substr(animation.size() - 1);
	_calmName = "Calmness" + variant;
	_frightName = "OnCoward" + variant;
	_cowardName = "Coward" + variant;
	_skeleton->setMix(_calmName, _frightName, 0.2f);
	_skeleton->setMix(_frightName, _cowardName, 0.2f);
	// Looping animations complete too, so the state is checked and only a finished fright moves
	// on.
	_skeleton->setCompleteListener([this](int, int) {
		if (_state == State::OnCoward)
			show(State::Coward, _cowardName);
	});
	if (animation == _cowardName && _state != State::Coward)
		show(State::Coward, _cowardName);
	else if (animation == _calmName && _state != State::Calmness)
		show(State::Calmness, _calmName);
	return true;
}

int AnimationCowardlyObject::getType()
{
	return kAnimationCowardlyType;
}

void AnimationCowardlyObject::show(State state, const std::string& animation)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, state != State::OnCoward);
}

void AnimationCowardlyObject::frighten()
{
	// canBeFrightened stays true during the fright, so calls keep arriving while a stimulus is
	// near; restarting here would keep the animation from ever finishing.
	if (_state == State::OnCoward)
		return;
	show(State::OnCoward, _frightName);
}

engine::Vec2 AnimationCowardlyObject::getCowardPosition()
{
	BaseLevelWorld* world = getWorld();
	if (!_skeleton || !world)
		return engine::Vec2(0.0f, 0.0f);
	return spineBonePositionByName(_skeleton, "cowardBody", world->getLayer(WorldSoundHelper::kMainLayerName));
}

ObjectState* AnimationCowardlyObject::save()
{
	Json::Value state(Json::objectValue);
	state["state"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool AnimationCowardlyObject::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (!value.isObject() || !value["state"].isInt())
		return true;
	// 3, or a number outside the enum, leaves the creature as createView set it.
	const int saved = value["state"].asInt();
	if (saved == 1 && _state != State::Calmness)
		show(State::Calmness, _calmName);
	else if ((saved == 0 || saved == 2) && _state != State::Coward)
		show(State::Coward, _cowardName);
	return true;
}
