/*
 * Adds a repair step, a power condition, an animation and a sound to the prismatic mechanism it
 * derives from. The animation state is the gate: onItemUse takes it from broken to waiting,
 * startRun from waiting to working, and stopRun back to waiting at a limit. Movement itself is
 * handed to the base through setMotion, and a saved state nests the base's state inside its own.
 */
#include "objects/mechanisms/HousePiles.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <memory>

namespace
{
// Indexed by AnimState, so the order must match the enum. Unset is 3 and has no entry, which is
// why setAnimState skips it.
const char* const kAnimations[] = {"Broken", "Work", "Wait"};
}

bool HousePiles::createView()
{
	PrismaticMechanism::createView();
	setMotion(State::AtUpperLimit, 0.0f);
	_skeleton = findSkeletonAnimation("image20");
	if (_skeleton)
	{
		// Sets a blend for the six ordered pairs of different animations. Comparing pointers is
		// enough here, as both loops walk the same array.
		for (const char* from : kAnimations)
			for (const char* to : kAnimations)
				if (from != to)
					_skeleton->setMix(from, to, 0.2f);
	}
	else
	{
		Logger::getInstance()->log("HousePiles " + getName() + " has no skeleton image20");
	}
	_movingSound = createSound(SoundId::DEADLY_CEILING_MOVING_DOWN, false);
	if (_animState != AnimState::Broken)
		setAnimState(AnimState::Broken);
	return true;
}

int HousePiles::getType()
{
	return ObjectType::HousePiles;
}

void HousePiles::setAnimState(AnimState state)
{
	_animState = state;
	if (_skeleton && state != AnimState::Unset)
		_skeleton->setAnimation(0, kAnimations[static_cast<int>(state)], true);
}

void HousePiles::setWork()
{
	if (_animState != AnimState::Work)
		setAnimState(AnimState::Work);
}

void HousePiles::startRun(State state, float speed)
{
	// A call while broken, already working or without power is dropped, not queued. A run can
	// therefore not be reversed before stopRun has ended it.
	if (_animState != AnimState::Wait || !powered)
		return;
	setMotion(state, speed);
	if (_movingSound)
	{
		// Set back to 0 before the start, because the previous run left the parameter at 1.
		_movingSound->setParameterValue("progression", 0.0f);
		_movingSound->start();
	}
	setWork();
}

void HousePiles::stopRun(State state)
{
	// Only a restored position runs without showing work: it settles at its limit, power or not.
	if (_animState != AnimState::Work)
	{
		setMotion(state, 0.0f);
		return;
	}
	// Without power nothing changes and the state stays at work, so a later call with power can
	// still end the run.
	if (!powered)
		return;
	setMotion(state, 0.0f);
	// The sound plays its ending; it is not stopped.
	if (_movingSound)
		_movingSound->setParameterValue("progression", 1.0f);
	if (_animState != AnimState::Wait)
		setAnimState(AnimState::Wait);
}

void HousePiles::moveToUpperLimit()
{
	startRun(State::MovingUp, _upSpeed);
}

void HousePiles::moveToLowerLimit()
{
	startRun(State::MovingDown, _downSpeed);
}

void HousePiles::onUpperLimitReached()
{
	stopRun(State::AtUpperLimit);
}

void HousePiles::onLowerLimitReached()
{
	stopRun(State::AtLowerLimit);
}

bool HousePiles::onItemUse()
{
	// A repair succeeds once: later uses find another state and return false.
	if (_animState != AnimState::Broken)
		return false;
	setAnimState(AnimState::Wait);
	return true;
}

ObjectState* HousePiles::save()
{
	// The base's state object is needed just for its JSON, so the unique_ptr frees it when this
	// method returns.
	std::unique_ptr<ObjectState> mechanism(PrismaticMechanism::save());
	Json::Value state(Json::objectValue);
	state["PrismaticStateHouse"] = mechanism ? mechanism->getState() : Json::Value(Json::objectValue);
	state["AnimState"] = static_cast<int>(_animState);
	return new ObjectState(state, &getStateKey());
}

bool HousePiles::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	if (value["PrismaticStateHouse"].isObject())
	{
		// Wraps the nested part in a state of its own, so the base reads the same shape that its
		// save wrote.
		ObjectState mechanism(value["PrismaticStateHouse"], &getStateKey());
		PrismaticMechanism::load(&mechanism);
	}
	const Json::Value& anim = value["AnimState"];
	// Unset (3) is refused along with other numbers outside the table. The state is set directly,
	// so a saved run comes back as working without the power check in startRun.
	if (anim.isInt() && anim.asInt() >= 0 && anim.asInt() <= 2)
		setAnimState(static_cast<AnimState>(anim.asInt()));
	return true;
}
