/*
 * Finds the piston's joint and remembers its starting motor speed, so later changes to the motor
 * don't lose it.
 */
#include "objects/damagers/TentaclePiston.h"

#include "app/services/Logger.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_prismatic_joint.h>

bool TentaclePiston::init()
{
	if (!DefaultWorldObject::init())
		return false;
	b2Joint* joint = getJointByName<b2Joint>("TentaclePistonJoint");
	// The type check must precede the static_cast; with no match getJoint() stays null and the
	// speed 0.
	if (joint && joint->GetType() == e_prismaticJoint)
		_joint = static_cast<b2PrismaticJoint*>(joint);
	if (_joint)
		_motorSpeed = _joint->GetMotorSpeed();
	else if (joint)
		Logger::getInstance()->log("TentaclePiston " + getName() + ": TentaclePistonJoint is not prismatic");
	return true;
}

int TentaclePiston::getType()
{
	return ObjectType::TentaclePiston;
}
