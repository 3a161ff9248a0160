/*
 * Opens a lock-like place when an item is applied. onItemUse() asks the level's condition and the
 * state, open() starts the one-shot animation and a jingle, and the complete listener calls
 * onOpened and settles on the open loop.
 */
#include "objects/receivers/KeyPlace.h"

#include "app/services/Logger.h"
#include "media/sound/SoundIds.h"
#include "media/sound/SoundManager.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool KeyPlace::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Chest");
	if (_skeleton)
	{
		_skeleton->setCompleteListener([this](int, int) {
			if (_state != State::Opening)
				return;
			// The hook runs while the state is still Opening; Open is set after it and replaces
			// any state the hook chose.
			if (onOpened)
				onOpened();
			_state = State::Open;
			setAnimation("Open", true);
		});
	}
	else
	{
		Logger::getInstance()->log("KeyPlace " + getName() + " has no skeleton Chest");
	}
	// Resets the state whatever it was, so loading must come after this.
	_state = State::Closed;
	setAnimation("Closed", true);
	return true;
}

int KeyPlace::getType()
{
	return ObjectType::KeyPlace;
}

void KeyPlace::setAnimation(const char* name, bool loop)
{
	if (_skeleton)
		_skeleton->setAnimation(0, name, loop);
}

void KeyPlace::open()
{
	_state = State::Opening;
	setAnimation("Opening", false);
	// The jingle is heard as a reward, not as a sound of the place: the pause does not hold it.
	if (SoundManager* sounds = SoundManager::getInstance())
		sounds->playAndForget(SoundId::KEY_PLACE_OPENED, SoundGroup::Interface);
}

bool KeyPlace::onItemUse()
{
	// The condition is asked on every use, even when the place is already open, so it should have
	// no side effects. With no condition set, the state alone decides.
	if (acceptCondition && !acceptCondition())
		return false;
	if (_state != State::Closed)
		return false;
	open();
	return true;
}

ObjectState* KeyPlace::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool KeyPlace::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	switch (value["State"].asInt())
	{
	case 0:
		_state = State::Closed;
		setAnimation("Closed", true);
		break;
	case 1:
		// A save made during opening plays it all again, jingle and onOpened included. A saved 2
		// goes straight to the open loop without either.
		open();
		break;
	case 2:
		_state = State::Open;
		setAnimation("Open", true);
		break;
	default:
		break;
	}
	return true;
}
