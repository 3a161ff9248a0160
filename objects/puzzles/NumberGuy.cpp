/*
 * Drives a figure through standing, being repaired and repaired, one skeleton animation per state.
 * An applied item starts the one-shot repair, and the skeleton's complete listener ends it and
 * calls onRepaired. The two sounds are created here but played by whoever fetches them.
 */
#include "objects/puzzles/NumberGuy.h"

#include "app/services/Logger.h"
#include "media/sound/SoundIds.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool NumberGuy::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getMainBody();
	return true;
}

bool NumberGuy::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("NumberGuyImage");
	if (_mainBody)
	{
		_winSound = createSoundOnBody(_mainBody, SoundId::NUMBER_GUY_WIN, false);
		_failSound = createSoundOnBody(_mainBody, SoundId::NUMBER_GUY_FAIL, false);
	}
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) {
			if (_state == State::Repairing)
				setRepaired();
		});
	else
		Logger::getInstance()->log("NumberGuy " + getName() + " has no skeleton NumberGuyImage");
	// The state begins as None, so the first view gets past this check and starts the idle loop.
	if (_state != State::Stand)
		setState(State::Stand, "Stand", true);
	return true;
}

int NumberGuy::getType()
{
	return ObjectType::NumberGuy;
}

void NumberGuy::setState(State state, const char* animation, bool loop)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void NumberGuy::setRepaired()
{
	// Keeps onRepaired from firing again when a repaired guy is told to be repaired once more.
	if (_state == State::Repaired)
		return;
	setState(State::Repaired, "Repaired", true);
	if (onRepaired)
		onRepaired();
}

bool NumberGuy::onItemUse()
{
	return takeWhen(_state == State::Stand, [this] { setState(State::Repairing, "Repairing", false); });
}

ObjectState* NumberGuy::save()
{
	Json::Value state(Json::objectValue);
	state["state"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool NumberGuy::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["state"].isInt())
		return true;
	switch (value["state"].asInt())
	{
	// Restoring goes through setRepaired, so onRepaired fires here too, unless the guy is already
	// repaired.
	case 1:
		setRepaired();
		break;
	case 0:
		// A save made in mid-repair replays the animation from its start; the listener then
		// finishes it as usual.
		if (_state != State::Repairing)
			setState(State::Repairing, "Repairing", false);
		break;
	case 2:
		if (_state != State::Stand)
			setState(State::Stand, "Stand", true);
		break;
	default:
		break;
	}
	return true;
}
