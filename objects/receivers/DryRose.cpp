/*
 * Takes a rose bush from dry through growing to flowering. An item starts the one-shot growth, and
 * the complete listener switches to the flower loop. Saved states go through the same setState, so
 * a restored growth also finishes by itself.
 */
#include "objects/receivers/DryRose.h"

#include "app/services/Logger.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool DryRose::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("DryRose");
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) {
			if (_state == State::Grow)
				setState(State::Flowers);
		});
	else
		Logger::getInstance()->log("DryRose " + getName() + " has no skeleton DryRose");
	setState(State::Dry);
	return true;
}

int DryRose::getType()
{
	return ObjectType::DryRose;
}

void DryRose::setState(State state)
{
	_state = state;
	// The state is already stored, so a bush without a skeleton still reports and saves it.
	if (!_skeleton)
		return;
	switch (state)
	{
	case State::Dry:
		_skeleton->setAnimation(0, "Dry", true);
		break;
	case State::Grow:
		_skeleton->setAnimation(0, "Grow", false);
		break;
	case State::Flowers:
		_skeleton->setAnimation(0, "Flowers", true);
		break;
	}
}

bool DryRose::onItemUse()
{
	// A growing or flowering bush does not meet the condition, so the item cannot restart the
	// growth.
	return takeWhen(_state == State::Dry, [this] { setState(State::Grow); });
}

ObjectState* DryRose::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool DryRose::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	const int saved = value["State"].asInt();
	// The range check comes before the cast so that no number outside the enum becomes a state.
	// The numbers do not follow the order of play: 2 is Grow, which leads to 1, Flowers.
	if (saved != static_cast<int>(_state) && saved >= 0 && saved <= 2)
		setState(static_cast<State>(saved));
	return true;
}
