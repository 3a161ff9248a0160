/*
 * At start it chooses whether the creature still needs its scene's start state, and it turns the
 * behaviour state to and from a saved record.
 */
#include "creatures/common/CreatureBehaviourHandler.h"

#include "creatures/common/CreatureStateKeys.h"
#include "app/state/ObjectState.h"

CreatureBehaviourHandler::CreatureBehaviourHandler(const std::string& prefix, const std::string& creatureKey)
	: _stateKey(CreatureStateKeys::handlerKey(prefix, creatureKey))
{
}

bool CreatureBehaviourHandler::start()
{
	// Callbacks come before the check because a dead or restored creature needs them as well.
	wireCreature();
	if (!isCreatureDead() && !isCreatureRestored())
		putCreatureInPlay();
	return true;
}

ObjectState* CreatureBehaviourHandler::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _behaviourState;
	return new ObjectState(state, &_stateKey);
}

bool CreatureBehaviourHandler::load(ObjectState* record)
{
	_behaviourState = CreatureStateKeys::readInt(CreatureStateKeys::stateOf(record), "State");
	return true;
}
