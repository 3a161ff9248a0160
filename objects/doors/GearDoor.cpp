/*
 * Shows a gear door as one of three looping animations and lets an item go in while it is Broken
 * and come out while it is in Wait. Both moves hand takeWhen a condition and the state change to
 * make; during Work neither condition holds.
 */
#include "objects/doors/GearDoor.h"

#include "app/services/Logger.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool GearDoor::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("GearDoorImage");
	if (!_skeleton)
		Logger::getInstance()->log("GearDoor " + getName() + " has no skeleton GearDoorImage");
	// The state begins as None, so the first build enters Broken here and starts its animation.
	if (_state != State::Broken)
		setState(State::Broken);
	return true;
}

int GearDoor::getType()
{
	return ObjectType::GearDoor;
}

void GearDoor::setState(State state)
{
	static const char* const kAnimations[] = {"Broken", "Work", "Wait"};
	_state = state;
	// None is 3 and has no entry in the array, so it must not be used as an index.
	if (_skeleton && state != State::None)
		_skeleton->setAnimation(0, kAnimations[static_cast<int>(state)], true);
}

bool GearDoor::onItemUse()
{
	return takeWhen(_state == State::Broken, [this] { setState(State::Wait); });
}

bool GearDoor::onItemTakeBack()
{
	return takeWhen(_state == State::Wait, [this] { setState(State::Broken); });
}

ObjectState* GearDoor::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool GearDoor::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	const int saved = value["State"].asInt();
	// An equal state is skipped, which leaves the running loop undisturbed.
	if (saved != static_cast<int>(_state) && saved >= 0 && saved <= 2)
		setState(static_cast<State>(saved));
	return true;
}
