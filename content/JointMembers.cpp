/*
 * Converts Box2D joints to JSON members and back, one branch per joint type. The scene format
 * keeps springs as frequency and damping ratio and knows a rope type, while the library has
 * stiffness and damping and makes ropes from distance joints. LegacyJointValues bridges the two:
 * write asks it for a joint's old values, and read hands it those it loaded once the joint exists.
 * Bodies must be in place, with their masses set, before read runs, because spring strength and
 * the mouse joint's grip are worked out from them.
 */
#include "content/format/JointMembers.h"

#include "content/format/LegacyJointValues.h"
#include "content/format/b2dJson.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

namespace
{
bool readFlag(const char* name, const Json::Value& item)
{
	return b2dJson::readBool(name, item, false);
}

float readFloat(const char* name, const Json::Value& item)
{
	return b2dJson::readFloat(name, item);
}

b2Vec2 readVector(const char* name, const Json::Value& item)
{
	return b2dJson::readVector(name, item);
}

// Both anchors in their bodies' coordinates.
template <typename Def>
void readAnchors(Def& def, const Json::Value& item)
{
	def.localAnchorA = readVector("anchorA", item);
	def.localAnchorB = readVector("anchorB", item);
}

// Springs are stored as frequency and damping ratio; the library wants non-negative stiffness and damping.
template <typename Def>
void setSpring(Def& def, bool angular, const LegacyJointParams& legacy, b2Body* bodyA, b2Body* bodyB)
{
	// The linear form scales with the bodies' masses, the angular one with their rotational
	// inertia. Two dynamic bodies of mass 2 act as mass 1, so frequency 1 and ratio 0.5 give a
	// stiffness of about 39.5 and a damping of about 6.3.
	if (angular)
		b2AngularStiffness(def.stiffness, def.damping, legacy.frequency, legacy.dampingRatio, bodyA, bodyB);
	else
		b2LinearStiffness(def.stiffness, def.damping, legacy.frequency, legacy.dampingRatio, bodyA, bodyB);
	def.stiffness = std::max(0.0f, def.stiffness);
	// A negative frequency or ratio makes the product negative; it ends as no damping.
	def.damping = std::max(0.0f, def.damping);
}
} // namespace

bool JointMembers::write(b2Joint* joint, Json::Value& target, const MemberEncoding& encoding)
{
	b2Body* bodyA = joint->GetBodyA();
	b2Body* bodyB = joint->GetBodyB();
	// The joint answers its anchors in world coordinates, while the format wants them relative to
	// each body, as readAnchors takes them back.
	const b2Vec2 anchorA = bodyA->GetLocalPoint(joint->GetAnchorA());
	const b2Vec2 anchorB = bodyB->GetLocalPoint(joint->GetAnchorB());
	// Carries the frequency and damping ratio, and tells whether a distance joint stands for a
	// rope.
	const LegacyJointParams legacy = LegacyJointValues::of(joint);
	auto writeFloat = [&](const char* name, float value) { encoding.writeFloat(name, value, target); };
	auto writeVector = [&](const char* name, const b2Vec2& value) { encoding.writeVector(name, value, target); };
	auto writeAnchors = [&]() {
		writeVector("anchorA", anchorA);
		writeVector("anchorB", anchorB);
	};
	auto writeSpring = [&](const char* frequency, const char* dampingRatio) {
		writeFloat(frequency, legacy.frequency);
		writeFloat(dampingRatio, legacy.dampingRatio);
	};

	// Revolute and prismatic joints share their limit and motor members.
	auto writeLimitsAndMotor = [&](auto* j) {
		target["enableLimit"] = j->IsLimitEnabled();
		// Radians for a revolute joint, a distance for a prismatic one; read puts them into the
		// angle or the translation limits to match.
		writeFloat("lowerLimit", j->GetLowerLimit());
		writeFloat("upperLimit", j->GetUpperLimit());
		target["enableMotor"] = j->IsMotorEnabled();
		writeFloat("motorSpeed", j->GetMotorSpeed());
	};

	switch (joint->GetType())
	{
	case e_revoluteJoint:
	{
		b2RevoluteJoint* j = static_cast<b2RevoluteJoint*>(joint);
		target["type"] = "revolute";
		writeAnchors();
		// The joint angle is B's angle minus A's minus the reference, so taking it away again
		// leaves the reference: bodies at 0.5 and 2.0 with a joint angle of 1.0 give 0.5.
		writeFloat("refAngle", bodyB->GetAngle() - bodyA->GetAngle() - j->GetJointAngle());
		// Derived from the bodies' angular velocities, so read does not take it back.
		writeFloat("jointSpeed", j->GetJointSpeed());
		writeLimitsAndMotor(j);
		writeFloat("maxMotorTorque", j->GetMaxMotorTorque());
		return true;
	}
	case e_prismaticJoint:
	{
		b2PrismaticJoint* j = static_cast<b2PrismaticJoint*>(joint);
		target["type"] = "prismatic";
		writeAnchors();
		writeVector("localAxisA", j->GetLocalAxisA());
		writeFloat("refAngle", j->GetReferenceAngle());
		writeLimitsAndMotor(j);
		writeFloat("maxMotorForce", j->GetMaxMotorForce());
		return true;
	}
	case e_distanceJoint:
		writeAnchors();
		// Both kinds are distance joints to the library; only this flag decides which type name
		// and members are written.
		if (legacy.rope)
		{
			target["type"] = "rope";
			writeFloat("maxLength", legacy.maxLength);
		}
		else
		{
			target["type"] = "distance";
			writeFloat("length", static_cast<b2DistanceJoint*>(joint)->GetLength());
			writeSpring("frequency", "dampingRatio");
		}
		return true;
	case e_pulleyJoint:
	{
		b2PulleyJoint* j = static_cast<b2PulleyJoint*>(joint);
		target["type"] = "pulley";
		writeVector("groundAnchorA", j->GetGroundAnchorA());
		writeVector("groundAnchorB", j->GetGroundAnchorB());
		writeAnchors();
		// These are the rope's lengths at the moment of writing. The library holds lengthA + ratio
		// * lengthB constant, so lengths 3 and 5 with ratio 2 come back as the same total of 13.
		writeFloat("lengthA", (j->GetGroundAnchorA() - j->GetAnchorA()).Length());
		writeFloat("lengthB", (j->GetGroundAnchorB() - j->GetAnchorB()).Length());
		writeFloat("ratio", j->GetRatio());
		return true;
	}
	case e_mouseJoint:
	{
		b2MouseJoint* j = static_cast<b2MouseJoint*>(joint);
		target["type"] = "mouse";
		writeVector("target", j->GetTarget());
		writeVector("anchorB", j->GetAnchorB()); // the world point body B is held at
		writeFloat("maxForce", j->GetMaxForce());
		writeSpring("frequency", "dampingRatio");
		return true;
	}
	case e_gearJoint:
		// A gear links two other joints, which these members do not name; read has no branch for
		// it and returns null.
		target["type"] = "gear";
		return true;
	case e_wheelJoint:
	{
		b2WheelJoint* j = static_cast<b2WheelJoint*>(joint);
		target["type"] = "wheel";
		writeAnchors();
		writeVector("localAxisA", j->GetLocalAxisA());
		target["enableMotor"] = j->IsMotorEnabled();
		writeFloat("motorSpeed", j->GetMotorSpeed());
		writeFloat("maxMotorTorque", j->GetMaxMotorTorque());
		writeSpring("springFrequency", "springDampingRatio");
		return true;
	}
	case e_weldJoint:
		target["type"] = "weld";
		writeAnchors();
		writeFloat("refAngle", static_cast<b2WeldJoint*>(joint)->GetReferenceAngle());
		writeSpring("frequency", "dampingRatio");
		return true;
	case e_frictionJoint:
	{
		b2FrictionJoint* j = static_cast<b2FrictionJoint*>(joint);
		target["type"] = "friction";
		writeAnchors();
		writeFloat("maxForce", j->GetMaxForce());
		writeFloat("maxTorque", j->GetMaxTorque());
		return true;
	}
	case e_motorJoint:
	{
		b2MotorJoint* j = static_cast<b2MotorJoint*>(joint);
		target["type"] = "motor";
		// A motor joint's anchors are its bodies' origins.
		writeVector("anchorA", b2Vec2(0.0f, 0.0f));
		writeVector("anchorB", b2Vec2(0.0f, 0.0f));
		writeFloat("refAngle", j->GetAngularOffset());
		writeFloat("maxForce", j->GetMaxForce());
		writeFloat("maxTorque", j->GetMaxTorque());
		return true;
	}
	default:
		// Nothing has been put into target for such a joint.
		return false;
	}
}

// Returns null for a type without a branch here and for a pulley of ratio 0. Call it outside a
// world step, since the library creates no joint while the world is locked. The report callback
// may be null, and the world owns the joint that is returned.
b2Joint* JointMembers::read(b2World* world, const std::string& type, b2Body* bodyA, b2Body* bodyB,
                            bool collideConnected, const Json::Value& item, void (*report)(JointMemberProblem))
{
	LegacyJointParams legacy;
	bool keepLegacy = false;
	b2Joint* joint = nullptr;
	// Every branch ends here with its own definition. The bodies are filled in last, so a branch
	// that needs them sooner sets them itself or passes them on.
	auto create = [&](b2JointDef& def) {
		def.bodyA = bodyA;
		def.bodyB = bodyB;
		def.collideConnected = collideConnected;
		joint = world->CreateJoint(&def);
	};
	// Has to run before setSpring or setupDistance, which work from the numbers it stores in
	// legacy. It also marks them to be remembered with the joint.
	auto readSpring = [&](const char* frequency, const char* dampingRatio) {
		legacy.frequency = readFloat(frequency, item);
		legacy.dampingRatio = readFloat(dampingRatio, item);
		keepLegacy = true;
	};

	if (type == "revolute")
	{
		b2RevoluteJointDef def;
		readAnchors(def, item);
		def.referenceAngle = readFloat("refAngle", item);
		def.enableLimit = readFlag("enableLimit", item);
		def.lowerAngle = readFloat("lowerLimit", item);
		def.upperAngle = readFloat("upperLimit", item);
		def.enableMotor = readFlag("enableMotor", item);
		def.motorSpeed = readFloat("motorSpeed", item);
		def.maxMotorTorque = readFloat("maxMotorTorque", item);
		create(def);
	}
	else if (type == "prismatic")
	{
		b2PrismaticJointDef def;
		readAnchors(def, item);
		// Older scenes name the axis "localAxis1".
		const bool newAxis = item.isObject() && !item.get("localAxisA", Json::Value()).isNull();
		def.localAxisA = readVector(newAxis ? "localAxisA" : "localAxis1", item);
		def.referenceAngle = readFloat("refAngle", item);
		def.enableLimit = readFlag("enableLimit", item);
		def.lowerTranslation = readFloat("lowerLimit", item);
		def.upperTranslation = readFloat("upperLimit", item);
		def.enableMotor = readFlag("enableMotor", item);
		def.maxMotorForce = readFloat("maxMotorForce", item);
		def.motorSpeed = readFloat("motorSpeed", item);
		if (def.lowerTranslation > def.upperTranslation)
		{
			// The library refuses inverted limits outright.
			if (report)
				report(JointMemberProblem::invertedPrismaticLimits);
			// Limits of 3 and -1 become -1 and 3, so the joint keeps its range instead of being
			// lost.
			std::swap(def.lowerTranslation, def.upperTranslation);
		}
		create(def);
	}
	else if (type == "distance" || type == "rope")
	{
		b2DistanceJointDef def;
		def.bodyA = bodyA; // a spring's stiffness depends on the bodies' masses
		def.bodyB = bodyB;
		readAnchors(def, item);
		if (type == "rope")
		{
			legacy.rope = true;
			legacy.maxLength = readFloat("maxLength", item);
			keepLegacy = true;
			// The rope's length is also kept in legacy, so that the joint can be written as a rope
			// again.
			LegacyJointValues::setupRope(def, legacy.maxLength);
		}
		else
		{
			readSpring("frequency", "dampingRatio");
			LegacyJointValues::setupDistance(def, readFloat("length", item), legacy.frequency, legacy.dampingRatio);
		}
		create(def);
	}
	else if (type == "pulley")
	{
		b2PulleyJointDef def;
		def.groundAnchorA = readVector("groundAnchorA", item);
		def.groundAnchorB = readVector("groundAnchorB", item);
		readAnchors(def, item);
		def.lengthA = readFloat("lengthA", item);
		def.lengthB = readFloat("lengthB", item);
		def.ratio = readFloat("ratio", item);
		if (def.ratio == 0.0f)
		{
			if (report)
				report(JointMemberProblem::zeroPulleyRatio);
			// Unlike inverted limits, a zero ratio has no evident repair, so no joint is made and
			// the caller must cope with null.
			return nullptr;
		}
		create(def);
	}
	else if (type == "mouse")
	{
		b2MouseJointDef def;
		// The library fixes the grip on body B from the target given at creation. With B held at
		// (1, 0) and pulled to (3, 0), creating it at (3, 0) would move the grip there and lose
		// the pull, so it starts at (1, 0) and SetTarget follows.
		def.target = readVector("anchorB", item);
		def.maxForce = std::max(0.0f, readFloat("maxForce", item));
		readSpring("frequency", "dampingRatio");
		setSpring(def, false, legacy, bodyA, bodyB);
		create(def);
		// Body B is held at "anchorB"; the target it is pulled to comes after.
		static_cast<b2MouseJoint*>(joint)->SetTarget(readVector("target", item));
	}
	else if (type == "wheel")
	{
		b2WheelJointDef def;
		readAnchors(def, item);
		def.localAxisA = readVector("localAxisA", item);
		def.enableMotor = readFlag("enableMotor", item);
		def.motorSpeed = readFloat("motorSpeed", item);
		def.maxMotorTorque = readFloat("maxMotorTorque", item);
		readSpring("springFrequency", "springDampingRatio");
		setSpring(def, false, legacy, bodyA, bodyB);
		create(def);
	}
	else if (type == "weld")
	{
		b2WeldJointDef def;
		readAnchors(def, item);
		def.referenceAngle = readFloat("refAngle", item);
		readSpring("frequency", "dampingRatio");
		// The spring of a weld acts on its angle, hence the angular form. Frequency 0 gives
		// stiffness 0, which the library treats as a rigid angle.
		setSpring(def, true, legacy, bodyA, bodyB);
		create(def);
	}
	else if (type == "friction")
	{
		b2FrictionJointDef def;
		readAnchors(def, item);
		def.maxForce = readFloat("maxForce", item);
		def.maxTorque = readFloat("maxTorque", item);
		create(def);
	}
	else if (type == "motor")
	{
		b2MotorJointDef def;
		def.linearOffset = readVector("anchorA", item);
		def.angularOffset = readFloat("refAngle", item);
		def.maxForce = readFloat("maxForce", item);
		def.maxTorque = readFloat("maxTorque", item);
		def.correctionFactor = readFloat("correctionFactor", item);
		create(def);
	}

	// Remembering needs the finished joint, so it comes last. Joints without a spring or rope
	// length have nothing to keep and skip it.
	if (joint && keepLegacy)
		LegacyJointValues::remember(joint, legacy);
	return joint;
}
