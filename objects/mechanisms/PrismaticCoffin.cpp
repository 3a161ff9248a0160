/*
 * Slides a coffin lid along a prismatic joint and freezes it at either end by switching its body
 * between dynamic and static. Scene properties, level calls and saved states all end in setLid,
 * which changes the state, the body type, the motor speed and the sound together. fixedUpdate
 * finishes a movement by calling setOpened or setClosed once the joint reaches the limit for that
 * direction.
 */
#include "objects/mechanisms/PrismaticCoffin.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>

namespace
{
// The position of each name is its state number, so the order must match applyState.
const char* const kCoffinStateNames[] = {"OPENING", "OPEN", "CLOSING", "CLOSE"};
}

int PrismaticCoffin::stateOfName(const std::string& name)
{
	for (int i = 0; i < 4; ++i)
		if (name == kCoffinStateNames[i])
			return i;
	// An unknown name counts as opening, so a coffin with a misspelt State property starts to open
	// when its view is created.
	return 0;
}

bool PrismaticCoffin::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	b2Joint* joint = getJointInfo("JointCoffin").first;
	_joint = joint && joint->GetType() == e_prismaticJoint ? static_cast<b2PrismaticJoint*>(joint) : nullptr;
	if (!_mainBody || (joint && !_joint))
		Logger::getInstance()->log("PrismaticCoffin " + getName() +
		                           " has no lid body or a JointCoffin that is not prismatic; it stays shut");
	// A property that is absent or of the wrong type keeps its default: closed, with speeds 1 and
	// -1. The scene supplies the sign as well, and closing needs a negative speed to reach the
	// lower limit.
	const Json::Value& properties = getCustomProperties();
	if (properties.isObject())
	{
		if (properties["State"].isString())
			_initialState = stateOfName(properties["State"].asString());
		if (properties["CloseSpeed"].isNumeric())
			_closeSpeed = properties["CloseSpeed"].asFloat();
		if (properties["OpenSpeed"].isNumeric())
			_openSpeed = properties["OpenSpeed"].asFloat();
	}
	return true;
}

bool PrismaticCoffin::createView()
{
	DefaultWorldObject::createView();
	EntityManager::getInstance()->add(this);
	_sound = createSound(SoundId::PRISMATIC_COFFIN, false);
	// Comes after createSound because an initial state of opening or closing starts that sound at
	// once.
	applyState(_initialState);
	return true;
}

int PrismaticCoffin::getType()
{
	return ObjectType::PrismaticCoffin;
}

void PrismaticCoffin::applyState(int state)
{
	switch (state)
	{
	case 0: open(); break;
	case 1: setOpened(); break;
	case 2: close(); break;
	case 3: setClosed(); break;
	// Other numbers leave the lid as it is.
	default: break;
	}
}

void PrismaticCoffin::setLid(int state, bool moving, float progression, bool startSound)
{
	_state = state;
	// The joint motor cannot move a static body, so the lid rests without the motor being stopped.
	// Box2D does not allow SetType during a world step, so the methods that lead here must not be
	// called from a contact callback.
	if (_mainBody)
		_mainBody->SetType(moving ? b2_dynamicBody : b2_staticBody);
	// A moving lid is in state 0 or 2, so anything but 0 means closing.
	if (moving && _joint)
		_joint->SetMotorSpeed(state == 0 ? _openSpeed : _closeSpeed);
	if (!_sound)
		return;
	// Set before the start, so a new movement begins at 0 and not at the 1 left by the last rest.
	_sound->setParameterValue("progression", progression);
	if (startSound)
		_sound->start();
}

void PrismaticCoffin::open()
{
	setLid(0, true, 0.0f, true);
}

void PrismaticCoffin::setOpened()
{
	// Freezes the lid where it stands and does not move it to the limit; the same holds for
	// setClosed.
	setLid(1, false, 1.0f, false);
}

void PrismaticCoffin::close()
{
	setLid(2, true, 0.0f, true);
}

void PrismaticCoffin::setClosed()
{
	setLid(3, false, 1.0f, false);
}

void PrismaticCoffin::fixedUpdate(float)
{
	if (!_joint)
		return;
	const float translation = _joint->GetJointTranslation();
	// The state selects the limit, so a lid that has just begun to open at its lower limit is not
	// closed again.
	if (_state == 2 && _joint->GetLowerLimit() >= translation)
		setClosed();
	else if (_state == 0 && translation >= _joint->GetUpperLimit())
		setOpened();
}

ObjectState* PrismaticCoffin::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _state;
	return new ObjectState(state, &getStateKey());
}

bool PrismaticCoffin::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	// A missing or non-integer State counts as closed. A saved 0 or 2 starts the movement and its
	// sound again from wherever the lid is now.
	applyState(value["State"].isInt() ? value["State"].asInt() : 3);
	return true;
}
