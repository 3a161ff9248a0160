/*
 * Compares a slider's translation with its limits, widened by kLimitReach: for a lower limit of 2,
 * 2.0005 passes and 2.002 does not.
 */
#include "world/physics/JointLimits.h"

#include <box2d/b2_prismatic_joint.h>

namespace
{
constexpr float kLimitReach = 0.001f;
} // namespace

bool atLowerLimit(const b2PrismaticJoint& joint)
{
	return joint.GetJointTranslation() <= joint.GetLowerLimit() + kLimitReach;
}

bool atUpperLimit(const b2PrismaticJoint& joint)
{
	return joint.GetJointTranslation() + kLimitReach >= joint.GetUpperLimit();
}
