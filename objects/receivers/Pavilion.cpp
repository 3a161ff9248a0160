/*
 * Switches an object between two looped animations and takes a linked action along with it. Every
 * later change of _state goes through turnOn or turnOff, whether it comes from an item, the level
 * or a load, so state, animation and action move together. init has to find the battery body
 * before getMainBody can return it, and createView has to find the skeleton before a switch can be
 * seen.
 */
#include "objects/receivers/Pavilion.h"

#include "app/services/Logger.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/IAction.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool Pavilion::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_batteryPlaceBody = getBodyInfo("BatteryPlace").first;
	if (!_batteryPlaceBody)
		Logger::getInstance()->log("Pavilion " + getName() + " has no BatteryPlace body");
	return true;
}

bool Pavilion::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Pavilion");
	if (!_skeleton)
		Logger::getInstance()->log("Pavilion " + getName() + " has no skeleton Pavilion");
	// _state is Off from the start, but the Off animation still has to be started here.
	turnOff();
	return true;
}

int Pavilion::getType()
{
	return ObjectType::Pavilion;
}

void Pavilion::turnOn()
{
	if (_skeleton)
		_skeleton->setAnimation(0, "On", true);
	_state = PavilionState::On;
	if (_linkedAction)
		_linkedAction->start();
	if (onTurnedOn)
		onTurnedOn();
}

void Pavilion::turnOff()
{
	if (_skeleton)
		_skeleton->setAnimation(0, "Off", true);
	_state = PavilionState::Off;
	if (_linkedAction)
		_linkedAction->stop();
}

bool Pavilion::onItemUse()
{
	return takeWhen(_state == PavilionState::Off, [this] { turnOn(); });
}

bool Pavilion::onItemTakeBack()
{
	return takeWhen(_state == PavilionState::On, [this] { turnOff(); });
}

ObjectState* Pavilion::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool Pavilion::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	// A null state leaves value null, which stops here too, so the pavilion keeps the state it
	// has.
	if (!value.isObject() || !value["State"].isInt())
		return true;
	const int saved = value["State"].asInt();
	if (saved == 0)
		turnOn();
	else if (saved == 1)
		turnOff();
	return true;
}
