/*
 * Drives a piston through a small state machine in which each state pairs an animation with a
 * motor speed. Repair takes the machine from broken to waiting, and work and return runs are
 * started by outside calls. The fixed update ends either run in the waiting state near its limit.
 * Loading replays the saved state through the same setters, so init and createView must have run
 * first to supply the speed and the skeleton.
 */
#include "objects/mechanisms/Pusher.h"

#include "app/services/Logger.h"
#include "player/InventoryItemType.h"
#include "player/InventoryObject.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_prismatic_joint.h>

#include <cmath>

namespace
{
constexpr float kStopDistance = 0.1f;
}

bool Pusher::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_pistonBody = getBodyInfo("Piston").first;
	b2Joint* joint = getJointByName<b2Joint>("PistonJoint");
	_pistonJoint = joint && joint->GetType() == e_prismaticJoint ? static_cast<b2PrismaticJoint*>(joint) : nullptr;
	if (_pistonJoint)
	{
		// The authored speed has to be read before it is zeroed below. It should be positive,
		// since a work run ends at the upper limit; an authored 2 gives 2 for work and -2 for
		// return.
		_workSpeed = _pistonJoint->GetMotorSpeed();
		// The piston holds until the level says otherwise.
		_pistonJoint->EnableMotor(true);
		_pistonJoint->SetMotorSpeed(0.0f);
	}
	else if (joint)
	{
		Logger::getInstance()->log("Pusher " + getName() + ": PistonJoint is not prismatic; it stays still");
	}
	return true;
}

bool Pusher::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Pusher");
	if (_skeleton)
	{
		_skeleton->setMix("Work", "Return", 0.2f);
		_skeleton->setMix("Return", "Work", 0.2f);
		_skeleton->setMix("Return", "Wait", 0.2f);
		_skeleton->setMix("Work", "Wait", 0.2f);
	}
	else
	{
		Logger::getInstance()->log("Pusher " + getName() + " has no skeleton Pusher");
	}
	EntityManager::getInstance()->add(this);
	return true;
}

int Pusher::getType()
{
	return ObjectType::Pusher;
}

void Pusher::setState(State state, const char* animation, bool loop, float speed)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
	if (!_pistonJoint)
		return;
	_pistonJoint->SetMotorSpeed(speed);
	// Zero speed does not switch the motor off: an enabled motor at zero speed brakes the piston
	// and holds it in place.
	if (speed != 0.0f)
		_pistonJoint->EnableMotor(true);
}

void Pusher::setBroken()
{
	setState(State::Broken, "Broken", false, 0.0f);
}

void Pusher::setReturn()
{
	setState(State::Returning, "Return", true, -_workSpeed);
}

void Pusher::setWork()
{
	setState(State::Working, "Work", true, _workSpeed);
}

void Pusher::setWait()
{
	setState(State::Waiting, "Wait", false, 0.0f);
}

bool Pusher::onItemUse()
{
	InventoryObject* item = getCurrentItem();
	if (!item || item->getItemType() != InventoryItemType::CRANE_WHEEL || _state != State::Broken)
		return false;
	// The repair only makes the machine wait; the piston moves after a separate call to setWork or
	// setReturn.
	setWait();
	return true;
}

void Pusher::fixedUpdate(float)
{
	if (!_pistonJoint)
		return;
	const float translation = _pistonJoint->GetJointTranslation();
	// Each run tests only its own end, so a return that starts beside the upper limit is not cut
	// short. With limits 0 and 2, work stops at 1.95 and return at 0.05.
	if (_state == State::Returning && std::fabs(translation - _pistonJoint->GetLowerLimit()) <= kStopDistance)
		setWait();
	else if (_state == State::Working && std::fabs(translation - _pistonJoint->GetUpperLimit()) <= kStopDistance)
		setWait();
}

ObjectState* Pusher::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool Pusher::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	// The numbers are those written by save, so renumbering the states would change the meaning of
	// existing saves. A saved 4 falls to the default and leaves the current state alone.
	switch (value["State"].asInt())
	{
	case 0: setBroken(); break;
	case 1: setReturn(); break;
	case 2: setWork(); break;
	case 3: setWait(); break;
	default: break;
	}
	return true;
}
