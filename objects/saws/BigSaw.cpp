/*
 * Looks up the saw's joints, bodies and spike fixtures by name, then keeps its platform still. The
 * per-frame work hangs on the center sprite's scheduler, so it runs only if createView() finds
 * that sprite. The callback uses this object, which is why the destructor has to remove it.
 */
#include "objects/saws/BigSaw.h"

#include "app/services/Logger.h"
#include "world/display/SpriteBodyImage.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>

namespace
{
const char* const kUpdateKey = "BigSawUpdate";

// Checks Box2D's own type tag before the static cast, so a scene joint of another kind gives null
// and not a wrongly typed pointer.
template <typename T>
T* jointAs(b2Joint* joint, b2JointType type)
{
	return joint && joint->GetType() == type ? static_cast<T*>(joint) : nullptr;
}
} // namespace

BigSaw::~BigSaw()
{
	// The scheduled lambda captures this, and would run on a destroyed object if the sprite
	// outlived the saw.
	if (_centerSprite)
		_centerSprite->unschedule(kUpdateKey);
}

bool BigSaw::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_prismatic = jointAs<b2PrismaticJoint>(getJointByName<b2Joint>("BigSawPrismatic"), e_prismaticJoint);
	if (_prismatic)
	{
		_lowerLimit = _prismatic->GetLowerLimit();
		_upperLimit = _prismatic->GetUpperLimit();
	}
	_motor = jointAs<b2RevoluteJoint>(getJointByName<b2Joint>("BigSawMotor"), e_revoluteJoint);
	_platformPlanetJoint =
		jointAs<b2RevoluteJoint>(getJointByName<b2Joint>("BigSawPlatformPlanetJoint"), e_revoluteJoint);
	_centerBody = getBodyByName("BigSawCenter");
	_platformBody = getBodyByName("BigSawPlatform");
	_sawBody = getBodyByName("BigSaw");
	for (b2Fixture* fixture : getFixtures("SpikeFixture"))
		_spikeFixtures.insert(fixture);
	return true;
}

bool BigSaw::createView()
{
	DefaultWorldObject::createView();
	_centerSprite = findSprite("SawCenter");
	if (_centerSprite)
		_centerSprite->schedule([this](float) { holdPlatform(); }, kUpdateKey);
	else
		Logger::getInstance()->log("BigSaw " + getName() + " has no sprite SawCenter");
	return true;
}

int BigSaw::getType()
{
	return ObjectType::BigSaw;
}

engine::Node* BigSaw::getMainNode()
{
	// Before createView(), or when the sprite is missing, the base class picks the node.
	return _centerSprite ? _centerSprite : DefaultWorldObject::getMainNode();
}

void BigSaw::holdPlatform()
{
	// A static body has no speed to cancel.
	if (!_platformBody || _platformBody->GetType() == b2_staticBody)
		return;
	// Zeroing the velocity stops the motion but doesn't move the platform back; in Box2D a zero
	// velocity doesn't wake a sleeping body either.
	_platformBody->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	_platformBody->SetAngularVelocity(0.0f);
}
