#include "objects/ropes/RopeDeadDog.h"

#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_joint.h>

namespace
{
const char* const kCutJointName = "DogRopeJointToCut";
} // namespace

bool RopeDeadDog::init()
{
	const bool ok = DefaultWorldObject::init();
	_cutJoint = getJointByName<b2Joint>(kCutJointName);
	return ok;
}

int RopeDeadDog::getType()
{
	return ObjectType::RopeDeadDog;
}

ObjectState* RopeDeadDog::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}

bool RopeDeadDog::load(ObjectState*)
{
	// A checkpoint from before the cut brings the joint back with the bodies.
	if (!_cutJoint)
		_cutJoint = getJointByName<b2Joint>(kCutJointName);
	return true;
}
