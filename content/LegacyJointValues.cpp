/*
 * Converts the frequency and damping ratio of older joints into the stiffness, damping and length
 * limits of Box2D 2.4, and recovers them from a finished joint. The setup functions fill a
 * definition before the joint is made; remember then stores the original parameters with a
 * snapshot of the joint. A later call to of returns those parameters while the snapshot still
 * matches, and otherwise derives them from the joint and its bodies. The table is shared by all
 * worlds and guarded by one mutex, and entries stay in it until forget or forgetWorld removes
 * them.
 */
#include "content/format/LegacyJointValues.h"

#include <box2d/b2_body.h>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_mouse_joint.h>
#include <box2d/b2_weld_joint.h>
#include <box2d/b2_wheel_joint.h>

#include <cfloat>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace
{
// Holds the parameters as given plus the joint's state at that moment. The snapshot fields expose
// a joint whose spring or limits have changed since, or a different joint that reuses the address.
struct LegacyJointEntry
{
	LegacyJointParams params;
	const b2World* world = nullptr;
	b2JointType type = e_unknownJoint;
	float stiffness = 0.0f;
	float damping = 0.0f;
	float maxLength = 0.0f;
	float minLength = 0.0f;
};

// Loading runs on a worker while the main thread may write state records of another level.
std::mutex& tableLock()
{
	static std::mutex lock;
	return lock;
}

// Hold tableLock() for as long as the reference or an iterator into the map is in use.
std::unordered_map<const b2Joint*, LegacyJointEntry>& table()
{
	static std::unordered_map<const b2Joint*, LegacyJointEntry> entries;
	return entries;
}

// Kinds not listed give zero for both values, so snapshots can be compared without knowing the
// kind.
void springOf(const b2Joint* joint, float& stiffness, float& damping)
{
	stiffness = 0.0f;
	damping = 0.0f;
	switch (joint->GetType())
	{
	case e_distanceJoint:
		stiffness = static_cast<const b2DistanceJoint*>(joint)->GetStiffness();
		damping = static_cast<const b2DistanceJoint*>(joint)->GetDamping();
		break;
	case e_mouseJoint:
		stiffness = static_cast<const b2MouseJoint*>(joint)->GetStiffness();
		damping = static_cast<const b2MouseJoint*>(joint)->GetDamping();
		break;
	case e_weldJoint:
		stiffness = static_cast<const b2WeldJoint*>(joint)->GetStiffness();
		damping = static_cast<const b2WeldJoint*>(joint)->GetDamping();
		break;
	case e_wheelJoint:
		stiffness = static_cast<const b2WheelJoint*>(joint)->GetStiffness();
		damping = static_cast<const b2WheelJoint*>(joint)->GetDamping();
		break;
	default:
		break;
	}
}

float maxLengthOf(const b2Joint* joint)
{
	if (joint->GetType() != e_distanceJoint)
		return 0.0f;
	return static_cast<const b2DistanceJoint*>(joint)->GetMaxLength();
}

float minLengthOf(const b2Joint* joint)
{
	if (joint->GetType() != e_distanceJoint)
		return 0.0f;
	return static_cast<const b2DistanceJoint*>(joint)->GetMinLength();
}

// Inverts stiffness = mass * omega^2 and damping = 2 * mass * ratio * omega. With stiffness 4,
// damping 2 and mass 1, omega is 2, the frequency 2 / (2 * pi), about 0.318, and the ratio 2 / (2
// * 1 * 2) = 0.5.
void springFrom(float stiffness, float damping, float mass, float& frequency, float& dampingRatio)
{
	frequency = 0.0f;
	dampingRatio = 0.0f;
	// Guards the divisions below; without mass or stiffness both results stay 0.
	if (mass <= 0.0f || stiffness <= 0.0f)
		return;
	const float omega = std::sqrt(stiffness / mass);
	frequency = omega / (2.0f * b2_pi);
	dampingRatio = damping / (2.0f * mass * omega);
}

// Reduced mass of two movable bodies: 2 and 3 give 6 / 5 = 1.2. A static body has mass 0 in Box2D,
// so the other body then counts alone; two zeros give 0.
float pairMass(float a, float b)
{
	if (a > 0.0f && b > 0.0f)
		return a * b / (a + b);
	return a > 0.0f ? a : b;
}
} // namespace

// The definition's bodyA and bodyB must be set beforehand, because b2LinearStiffness takes the
// masses from them.
void LegacyJointValues::setupDistance(b2DistanceJointDef& def, float length, float frequency, float dampingRatio)
{
	def.length = length;
	if (frequency > 0.0f)
	{
		// A spring with no limits, as the old distance joint was.
		def.minLength = 0.0f;
		def.maxLength = FLT_MAX;
		float stiffness = 0.0f, damping = 0.0f;
		b2LinearStiffness(stiffness, damping, frequency, dampingRatio, def.bodyA, def.bodyB);
		def.stiffness = stiffness > 0.0f ? stiffness : 0.0f;
		def.damping = damping > 0.0f ? damping : 0.0f;
	}
	else
	{
		// Without a frequency the joint is a rigid rod: equal limits pin the length.
		def.minLength = length;
		def.maxLength = length;
		def.stiffness = 0.0f;
		def.damping = 0.0f;
	}
}

void LegacyJointValues::setupRope(b2DistanceJointDef& def, float maxLength)
{
	def.length = maxLength;
	def.minLength = 0.0f;
	def.maxLength = maxLength;
	def.stiffness = 0.0f;
	def.damping = 0.0f;
}

void LegacyJointValues::remember(b2Joint* joint, const LegacyJointParams& params)
{
	if (!joint)
		return;
	LegacyJointEntry entry;
	entry.params = params;
	entry.world = joint->GetBodyA()->GetWorld();
	entry.type = joint->GetType();
	springOf(joint, entry.stiffness, entry.damping);
	entry.maxLength = maxLengthOf(joint);
	entry.minLength = minLengthOf(joint);
	// The joint is read before locking, so the lock covers just the table write. An earlier entry
	// for the same address is replaced.
	std::lock_guard<std::mutex> guard(tableLock());
	table()[joint] = entry;
}

LegacyJointParams LegacyJointValues::of(const b2Joint* constJoint)
{
	// The library's accessors are not const.
	b2Joint* joint = const_cast<b2Joint*>(constJoint);
	LegacyJointParams params;
	if (!joint)
		return params;
	float stiffness = 0.0f, damping = 0.0f;
	springOf(joint, stiffness, damping);
	{
		std::lock_guard<std::mutex> guard(tableLock());
		auto it = table().find(joint);
		if (it != table().end())
		{
			const LegacyJointEntry& e = it->second;
			// Exact float comparison works because both sides come from the same accessors: an
			// untouched joint matches, while a changed limit or spring falls through to the
			// derivation below.
			if (e.world == joint->GetBodyA()->GetWorld() && e.type == joint->GetType() && e.stiffness == stiffness
			    && e.damping == damping && e.maxLength == maxLengthOf(joint) && e.minLength == minLengthOf(joint))
				return e.params;
		}
	}

	// No record of what made it: derive the values from the joint as it is.
	const b2Body* a = joint->GetBodyA();
	const b2Body* b = joint->GetBodyB();
	switch (joint->GetType())
	{
	case e_distanceJoint:
	{
		const b2DistanceJoint* d = static_cast<const b2DistanceJoint*>(joint);
		// A springless joint with room between its limits is a rope: limits 0 and 5 give maxLength
		// 5. Equal limits mean a rod, and a maximum near FLT_MAX, as set for springs, means no
		// limit.
		if (stiffness <= 0.0f && d->GetMinLength() < d->GetMaxLength() && d->GetMaxLength() < 0.5f * FLT_MAX)
		{
			params.rope = true;
			params.maxLength = d->GetMaxLength();
		}
		linearSpring(stiffness, damping, a, b, params.frequency, params.dampingRatio);
		break;
	}
	case e_mouseJoint:
	case e_wheelJoint:
		linearSpring(stiffness, damping, a, b, params.frequency, params.dampingRatio);
		break;
	// A weld's spring resists rotation, so inertia takes the place of mass.
	case e_weldJoint:
		angularSpring(stiffness, damping, a, b, params.frequency, params.dampingRatio);
		break;
	default:
		break;
	}
	return params;
}

void LegacyJointValues::forget(const b2Joint* joint)
{
	std::lock_guard<std::mutex> guard(tableLock());
	table().erase(joint);
}

// The world pointer is only compared, never dereferenced.
void LegacyJointValues::forgetWorld(const b2World* world)
{
	std::lock_guard<std::mutex> guard(tableLock());
	for (auto it = table().begin(); it != table().end();)
	{
		if (it->second.world == world)
			it = table().erase(it);
		else
			++it;
	}
}

void LegacyJointValues::linearSpring(float stiffness, float damping, const b2Body* a, const b2Body* b,
                                     float& frequency, float& dampingRatio)
{
	springFrom(stiffness, damping, pairMass(a ? a->GetMass() : 0.0f, b ? b->GetMass() : 0.0f), frequency,
	           dampingRatio);
}

void LegacyJointValues::angularSpring(float stiffness, float damping, const b2Body* a, const b2Body* b,
                                      float& frequency, float& dampingRatio)
{
	springFrom(stiffness, damping, pairMass(a ? a->GetInertia() : 0.0f, b ? b->GetInertia() : 0.0f), frequency,
	           dampingRatio);
}
