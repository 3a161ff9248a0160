/*
 * Runs a small state machine in which a touch starts a one-shot light animation, an event inside
 * that animation fires the matching callback, and its completion moves the statue to a looping
 * resting pose. The path is WaitLight, LightGiving, LightGiven, or WaitDark, LightTaking,
 * LightTaken. Contact, animation listeners and loading all work on the same state number, while a
 * separate active flag decides whether a touch counts.
 */
#include "objects/lights/PrincessStatue.h"

#include "app/services/Logger.h"
#include "level/acts/ActsHandler.h"
#include "level/acts/DelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

namespace
{
// These numbers index kNames and are written into saved states, so both the order and the values
// must stay. kNone doubles as the number of names and must not be used as an index.
enum : int
{
	kWaitLight = 0,
	kLightGiving = 1,
	kLightTaken = 2,
	kLightTaking = 3,
	kLightGiven = 4,
	kWaitDark = 5,
	kNone = 6
};

const char* const kNames[] = {"WaitLight", "LightGiving", "LightTaken", "LightTaking", "LightGiven", "WaitDark"};
} // namespace

bool PrincessStatue::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("PrincessStatue");
	if (!_skeleton)
		Logger::getInstance()->log("PrincessStatue " + getName() + " has no skeleton PrincessStatue");
	_takeLightSound = createSound(SoundId::PRINCESS_STATUE_TAKE_LIGHT, false);
	_giveLightSound = createSound(SoundId::PRINCESS_STATUE_GIVE_LIGHT, false);
	setupMixes();
	if (_skeleton)
		_skeleton->setCompleteListener([this](int track, int loops) { onAnimationComplete(track, loops); });
	int sceneState = _state;
	// Without a "State" property the statue keeps the state it already has; one that is not a
	// string ends up as kNone.
	const Json::Value& properties = getCustomProperties();
	if (properties.isObject() && properties.isMember("State"))
	{
		const Json::Value& name = properties["State"];
		sceneState = stateFromName(name.isString() ? name.asString() : std::string("NONE"));
	}
	if (_skeleton)
	{
		_skeleton->setEventListener([this](int track, const skeleton::Event* event) { onAnimationEvent(track, event); });
		for (const char* event : {"light_giving", "light_taking"})
			_skeleton->expectEvent(event);
	}
	// A resting pose from the scene goes through its setter so that its animation shows; the
	// others are taken as they stand.
	setStateNumber(sceneState);
	// setStateNumber ignores 1, 3 and 6, so this assignment is what makes those scene values
	// stick.
	_state = sceneState;
	// The re-arming after a load runs on the object's acts.
	if (ActsHandler* acts = getActsHandler())
		EntityManager::getInstance()->add(acts);
	return true;
}

int PrincessStatue::getType()
{
	return ObjectType::PrincessStatue;
}

int PrincessStatue::stateFromName(const std::string& name)
{
	// "LightTaken" matches at index 2 and returns 2.
	for (int i = 0; i < kNone; ++i)
		if (name == kNames[i])
			return i;
	return kNone;
}

void PrincessStatue::setupMixes()
{
	if (!_skeleton)
		return;
	// Every ordered pair gets its own blend, 6 × 5 = 30 in all, because a mix is set for one
	// direction.
	for (int from = 0; from < kNone; ++from)
		for (int to = 0; to < kNone; ++to)
			if (from != to)
				_skeleton->setMix(kNames[from], kNames[to], 0.2f);
}

void PrincessStatue::setStateNumber(int state)
{
	switch (state)
	{
	case kWaitLight:
	case kWaitDark:
		// Asking for the pose already held must not restart its loop.
		if (_state == state)
			return;
		_state = state;
		if (_skeleton)
			_skeleton->setAnimation(0, kNames[state], true);
		break;
	case kLightTaken:
		setLightTaken();
		break;
	case kLightGiven:
		setLightGiven();
		break;
	default:
		break;
	}
}

void PrincessStatue::setLightTaken()
{
	if (_state == kLightTaken)
		return;
	_state = kLightTaken;
	if (_skeleton)
		_skeleton->setAnimation(0, kNames[kLightTaken], true);
}

void PrincessStatue::setLightGiven()
{
	if (_state == kLightGiven)
		return;
	_state = kLightGiven;
	if (_skeleton)
		_skeleton->setAnimation(0, kNames[kLightGiven], true);
}

void PrincessStatue::onPlayerContact()
{
	// A touch clears the flag, and after that only the act started by load can set it again, so
	// repeated contacts don't replay the animation or the sound.
	if (!_isActive)
		return;
	BaseSound* sound = nullptr;
	if (_state == kWaitDark)
	{
		_state = kLightTaking;
		sound = _takeLightSound;
	}
	else if (_state == kWaitLight)
	{
		_state = kLightGiving;
		sound = _giveLightSound;
	}
	else
		return;
	_isActive = false;
	// Played without looping, since its completion is what leads on to the resting state.
	if (_skeleton)
		_skeleton->setAnimation(0, kNames[_state], false);
	if (sound)
		sound->start();
}

void PrincessStatue::onAnimationEvent(int, const skeleton::Event* event)
{
	if (!event)
		return;
	// The state check drops an event that arrives after the statue has moved on. The callback is
	// tested as well because calling an empty std::function throws.
	if (event->getName() == "light_giving" && _state == kLightGiving && onLightGiving)
		onLightGiving();
	else if (event->getName() == "light_taking" && _state == kLightTaking && onLightTaking)
		onLightTaking();
}

void PrincessStatue::onAnimationComplete(int, int)
{
	// Completions in other states fall through, so the end of a resting loop changes nothing.
	if (_state == kLightGiving)
		setLightGiven();
	else if (_state == kLightTaking)
		setLightTaken();
}

ObjectState* PrincessStatue::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _state;
	state["IsActive"] = _isActive;
	return new ObjectState(state, &getStateKey());
}

bool PrincessStatue::load(ObjectState* record)
{
	const Json::Value value = record ? record->getState() : Json::Value();
	if (value.isObject() && value["State"].isInt())
		setStateNumber(value["State"].asInt());
	if (value.isObject() && value["IsActive"].isBool())
		_pendingActive = value["IsActive"].asBool();
	// The saved arming takes over a moment later; until then the statue keeps its own.
	runAct(new SequenceAct({new DelayAct(kRearmDelay), new SimpleAct([this]() { _isActive = _pendingActive; })}));
	return true;
}
