/*
 * Plays an eye through four states with one animation each. Opening and closing start only from
 * the opposite rest, so calls made during a run are ignored, and the skeleton's complete listener
 * brings a run to its rest. Without a skeleton no listener is set, and a started run stays in its
 * moving state.
 */
#include "objects/doors/EyeLock.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

namespace
{
// Indexed by the State value, so the order must match the enum: 0 Closing, 1 Closed, 2 Opening, 3
// Opened.
constexpr const char* kAnimations[] = {"Closing", "Closed", "Opening", "Opened"};
}

bool EyeLock::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("ImageEyeLock");
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onSpineAnimationComplete(); });
	else
		Logger::getInstance()->log("EyeLock " + getName() + " has no skeleton ImageEyeLock");
	_openSound = createSound(SoundId::EYE_LOCK_OPEN, false);
	_closeSound = createSound(SoundId::EYE_LOCK_CLOSE, false);
	// The first look is set silently, since setState itself plays no sound.
	setState(State::Closed);
	return true;
}

int EyeLock::getType()
{
	return ObjectType::EyeLock;
}

void EyeLock::setState(State state)
{
	_state = state;
	// Every look plays once and holds its last frame.
	if (_skeleton)
		_skeleton->setAnimation(0, kAnimations[static_cast<int>(state)], false);
}

void EyeLock::open()
{
	if (_state != State::Closed)
		return;
	setState(State::Opening);
	if (_openSound)
		_openSound->start();
}

void EyeLock::close()
{
	if (_state != State::Opened)
		return;
	setState(State::Closing);
	if (_closeSound)
		_closeSound->start();
}

void EyeLock::onSpineAnimationComplete()
{
	// The resting animations play to an end as well; neither branch matches them, so they change
	// nothing.
	if (_state == State::Closing)
		setState(State::Closed);
	else if (_state == State::Opening)
		setState(State::Opened);
}

ObjectState* EyeLock::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool EyeLock::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	switch (value["State"].asInt())
	{
	// An eye saved while closing starts that run again, sound included, and the listener then
	// brings it to Closed.
	case 0:
		setState(State::Closing);
		if (_closeSound)
			_closeSound->start();
		break;
	case 1:
		setState(State::Closed);
		break;
	case 2:
	case 3:
		// An eye saved while opening comes back open.
		setState(State::Opened);
		break;
	default:
		break;
	}
	return true;
}
