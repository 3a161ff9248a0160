/*
 * Switches a moon's revolute joint between motor-driven turning and being held at its current
 * angle; the turning flag changes even without a joint.
 */
#include "world/objects/BaseMoonObject.h"

#include <box2d/b2_revolute_joint.h>

void BaseMoonObject::startTurning()
{
	_turning = true;
	if (!_moonJoint)
		return;
	_moonJoint->EnableMotor(true);
	_moonJoint->EnableLimit(false);
}

void BaseMoonObject::stopTurning()
{
	_turning = false;
	if (!_moonJoint)
		return;
	_moonJoint->EnableMotor(false);
	const float angle = _moonJoint->GetJointAngle();
	_moonJoint->SetLimits(angle, angle);
	_moonJoint->EnableLimit(true);
}
