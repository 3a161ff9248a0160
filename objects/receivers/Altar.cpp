/*
 * Switches an altar between empty, ghost and activated. showGhost() plays a one-shot animation
 * with a sound; when it completes, the listener moves on to Activated and calls onActivated.
 * activate() and setEmpty() jump straight to their state without that chain.
 */
#include "objects/receivers/Altar.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool Altar::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	return true;
}

bool Altar::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Altar");
	if (_skeleton)
	{
		_skeleton->setCompleteListener([this](int, int) {
			if (_state != State::Ghost)
				return;
			// The state changes before the hook runs, so the hook sees an activated altar and may
			// change it again.
			setState(State::Activated, "Activated", true);
			if (onActivated)
				onActivated(this);
		});
	}
	else
	{
		Logger::getInstance()->log("Altar " + getName() + " has no skeleton Altar");
	}
	// Any earlier state is overwritten here, so a saved one has to be loaded after the view is
	// created.
	setState(State::Empty, "Empty", true);
	_sound = createSound(SoundId::ALTAR_ACTIVATED, false);
	return true;
}

int Altar::getType()
{
	return ObjectType::Altar;
}

void Altar::setState(State state, const char* animation, bool loop)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void Altar::showGhost()
{
	setState(State::Ghost, "Ghost", false);
	if (_sound)
		_sound->start();
}

void Altar::activate()
{
	setState(State::Activated, "Activated", true);
}

void Altar::setEmpty()
{
	setState(State::Empty, "Empty", true);
}

ObjectState* Altar::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool Altar::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	// A missing or non-integer number counts as 0 and replays the ghost with its sound and, at the
	// end, the hook. A saved 2 restores quietly, and a number such as 5 changes nothing.
	const int saved = value["State"].isInt() ? value["State"].asInt() : 0;
	if (saved == 2)
		activate();
	else if (saved == 1)
		setState(State::Empty, "Empty", true);
	else if (saved == 0)
		showGhost();
	return true;
}
