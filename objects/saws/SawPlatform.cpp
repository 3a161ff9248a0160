/*
 * Checks the paired saw on every fixed step and reverses it when its slide joint reaches a limit.
 * State 1 turns to 2 at the lower limit and 2 to 1 at the upper one; a stopped saw matches
 * neither.
 */
#include "objects/saws/SawPlatform.h"

#include "objects/saws/SawMotors.h"
#include "world/entities/EntityManager.h"
#include "world/objects/ObjectType.h"
#include "world/physics/JointLimits.h"

#include <box2d/b2_prismatic_joint.h>

bool SawPlatform::createView()
{
	DefaultWorldObject::createView();
	EntityManager::getInstance()->add(this);
	return true;
}

int SawPlatform::getType()
{
	return ObjectType::SawPlatform;
}

void SawPlatform::fixedUpdate(float)
{
	// A held saw keeps its way until it is released.
	if (!_motors || _motors->isHeld())
		return;
	b2PrismaticJoint* slide = _motors->getSlideJoint();
	if (!slide)
		return;
	if (_motors->getState() == 1 && atLowerLimit(*slide))
	{
		_motors->setState(2);
		_motors->setStateBeforeStop(2);
		// setState only records the number, so the motor must be reversed here too: at speed 4 it
		// goes from -4 to +4.
		slide->SetMotorSpeed(_motors->getSlideSpeed());
	}
	if (_motors->getState() == 2 && atUpperLimit(*slide))
	{
		_motors->setState(1);
		_motors->setStateBeforeStop(1);
		slide->SetMotorSpeed(-_motors->getSlideSpeed());
	}
}
