/*
 * Converts Box2D bodies, joints and image nodes to JSON records and back. Joint records refer to
 * bodies by name: registerBodyStateName fills a pair of shared maps, writeJointState takes names
 * from them and applyJointState finds the bodies through them, so names have to be registered
 * before either runs. Body states should go back before joint states, because spring stiffness is
 * worked out from the bodies' masses and a mouse joint's grip from their positions. The readers
 * fall back to defaults on absent or unsuitable values.
 */
#include "app/PhysicsStateRecords.h"

#include "app/Logger.h"
#include "content/LegacyJointValues.h"
#include "content/b2dJson.h"
#include "engine/Node.h"
#include "world/BodyProperties.h"
#include "world/WorldObject.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

namespace
{
// Both directions of one relation, guarded by one lock so that a reader does not see one map
// updated without the other. The body pointers are not owned, so the entries have to be cleared
// before they can outlive their bodies.
struct NameMaps
{
	std::mutex lock;
	std::map<b2Body*, std::string> bodyToName;
	std::map<std::string, b2Body*> nameToBody;
};

// Made at the first call, which C++ keeps to a single initialisation even when threads race for
// it.
NameMaps& nameMaps()
{
	static NameMaps maps;
	return maps;
}

// One lasting null value, so that member can return a reference in every case; a reference to a
// local null would dangle.
const Json::Value& nullValue()
{
	static const Json::Value value;
	return value;
}

// Looks a key up without adding it. JsonCpp's find accepts only objects and null, so an array,
// number or string is turned away first and reads as if the key were absent.
const Json::Value& member(const Json::Value& value, const char* name)
{
	if (!value.isObject())
		return nullValue();
	const Json::Value* found = value.find(name, name + std::strlen(name));
	return found ? *found : nullValue();
}

bool readStateBool(const Json::Value& source, const char* name, bool def)
{
	const Json::Value& v = member(source, name);
	// JsonCpp counts null as convertible to false, so it is tested first: an absent "allowSleep"
	// has to give its default of true. Numbers convert, strings give the default.
	if (v.isNull() || !v.isConvertibleTo(Json::booleanValue))
		return def;
	return v.asBool();
}

int readStateInt(const Json::Value& source, const char* name, int def)
{
	const Json::Value& v = member(source, name);
	// The conversion test also checks the range: 3000000000 does not fit an int and gives the
	// default, where asInt would raise an error.
	if (v.isNull() || !v.isConvertibleTo(Json::intValue))
		return def;
	return v.asInt();
}

std::string readStateString(const Json::Value& source, const char* name)
{
	const Json::Value& v = member(source, name);
	// asString would also turn numbers and booleans into text. Only true strings pass, so a
	// numeric "bodyA" reads as the empty name, which names no body.
	return v.isString() ? v.asString() : std::string();
}

const char* bodyTypeComment(b2BodyType type)
{
	// The slashes are part of the text because JsonCpp takes comments with their own marks. The
	// comment helps a human reader only; applyBodyState goes by the number.
	switch (type)
	{
	case b2_kinematicBody:
		return "//kinematic";
	case b2_dynamicBody:
		return "//dynamic";
	default:
		return "//static";
	}
}

b2Vec2 localAnchor(b2Body* body, const b2Vec2& worldAnchor)
{
	// Undoes the body's rotation and translation: for an unrotated body at (2, 0), the world point
	// (5, 1) becomes (3, 1).
	return b2MulT(body->GetTransform(), worldAnchor);
}

// The names have to match those that writeJointState stores and applyJointState accepts, since
// findRestoredJoint compares them.
const char* recordType(b2Joint* joint)
{
	switch (joint->GetType())
	{
	case e_revoluteJoint:
		return "revolute";
	case e_prismaticJoint:
		return "prismatic";
	case e_distanceJoint:
		// A rope is kept as a distance joint in the library, so only the remembered legacy values
		// tell the two apart.
		return LegacyJointValues::of(joint).rope ? "rope" : "distance";
	case e_pulleyJoint:
		return "pulley";
	case e_mouseJoint:
		return "mouse";
	case e_gearJoint:
		return "gear";
	case e_wheelJoint:
		return "wheel";
	case e_weldJoint:
		return "weld";
	case e_frictionJoint:
		return "friction";
	case e_motorJoint:
		return "motor";
	default:
		return "";
	}
}

// A joint that two objects share is in both objects' records; the second restore finds the joint
// the first one made instead of making it twice.
b2Joint* findRestoredJoint(b2Body* bodyA, b2Body* bodyB, const std::string& type, const b2Vec2& anchorA,
                           const b2Vec2& anchorB)
{
	// Compared with squared distances, so it allows 0.01 units between anchors. Two joints of one
	// kind whose anchors lie 0.02 apart give 0.0004 and stay separate.
	const float tolerance = 1e-4f;
	for (b2JointEdge* edge = bodyA->GetJointList(); edge; edge = edge->next)
	{
		b2Joint* joint = edge->joint;
		// The order of the bodies counts: a joint from B to A does not match a record from A to B.
		if (joint->GetBodyA() != bodyA || joint->GetBodyB() != bodyB || type != recordType(joint))
			continue;
		// Motor and mouse records carry no local anchors to compare, the first having zeros and
		// the second a world point. For these the pair of bodies and the kind are enough.
		if (type != "motor" && type != "mouse"
		    && (b2DistanceSquared(localAnchor(bodyA, joint->GetAnchorA()), anchorA) > tolerance
		        || b2DistanceSquared(localAnchor(bodyB, joint->GetAnchorB()), anchorB) > tolerance))
			continue;
		return joint;
	}
	return nullptr;
}
} // namespace

// Exact 0 and 1 are stored as JSON integers to keep the records short; readStateFloat takes
// integers and reals alike. The double holds each float without loss.
void writeStateFloat(const char* name, float value, Json::Value& target)
{
	if (value == 0.0f)
		target[name] = 0;
	else if (value == 1.0f)
		target[name] = 1;
	else
		target[name] = static_cast<double>(value);
}

// A zero vector shrinks to the single number 0, which readStateVector turns back into (0, 0). The
// vector (0, 3) becomes an object with x as 0 and y as 3.
void writeStateVector(const char* name, const b2Vec2& value, Json::Value& target)
{
	if (value.x == 0.0f && value.y == 0.0f)
	{
		target[name] = 0;
		return;
	}
	Json::Value v(Json::objectValue);
	writeStateFloat("x", value.x, v);
	writeStateFloat("y", value.y, v);
	target[name] = v;
}

// Accepts a plain number or a string holding the hexadecimal form of a float. A result that is
// infinite or not a number is replaced by the default, so that it does not reach the physics.
float readStateFloat(const char* name, const Json::Value& source, float def)
{
	const Json::Value& v = member(source, name);
	float result = def;
	if (v.isString())
		result = b2dJson::hexToFloat(v.asString());
	else if (v.isNumeric())
		result = v.asFloat();
	else
		return def; // absent, null or of another JSON type
	return std::isfinite(result) ? result : def;
}

// The default stands in for an absent key or an unsuitable type, not for a missing component: an
// object with only x set to 4 gives (4, 0), whatever the default's y is.
b2Vec2 readStateVector(const char* name, const Json::Value& source, const b2Vec2& def)
{
	if (!source.isObject() || !source.isMember(name))
		return def;
	const Json::Value& v = member(source, name);
	// An integral number stands for the zero vector whatever its value, and so does an explicit
	// null.
	if (v.isIntegral() || v.isNull())
		return b2Vec2(0.0f, 0.0f);
	if (!v.isObject())
		return def;
	return b2Vec2(readStateFloat("x", v, 0.0f), readStateFloat("y", v, 0.0f));
}

// Settings left out of the record are those at the default that applyBodyState assumes, so the two
// functions have to change together: if a default differed, an omitted value would come back
// altered. A null body gives an empty object, which applyBodyState refuses.
Json::Value writeBodyState(b2Body* body)
{
	Json::Value record(Json::objectValue);
	if (!body)
		return record;
	record["type"] = static_cast<int>(body->GetType());
	record["type"].setComment(std::string(bodyTypeComment(body->GetType())), Json::commentAfterOnSameLine);
	writeStateVector("position", body->GetPosition(), record);
	writeStateFloat("angle", body->GetAngle(), record);
	writeStateVector("linearVelocity", body->GetLinearVelocity(), record);
	writeStateFloat("angularVelocity", body->GetAngularVelocity(), record);
	if (body->GetLinearDamping() != 0.0f)
		writeStateFloat("linearDamping", body->GetLinearDamping(), record);
	if (body->GetAngularDamping() != 0.0f)
		writeStateFloat("angularDamping", body->GetAngularDamping(), record);
	if (body->GetGravityScale() != 1.0f)
		writeStateFloat("gravityScale", body->GetGravityScale(), record);
	if (body->IsBullet())
		record["bullet"] = true;
	if (!body->IsSleepingAllowed())
		record["allowSleep"] = false;
	// Written only when true, as the reader takes a body without this entry to be asleep.
	if (body->IsAwake())
		record["awake"] = true;
	if (!body->IsEnabled())
		record["active"] = false;
	if (body->IsFixedRotation())
		record["fixedRotation"] = true;

	// The library's mass data already holds the inertia about the body origin.
	b2MassData massData;
	body->GetMassData(&massData);
	if (massData.mass != 0.0f)
		writeStateFloat("massData-mass", massData.mass, record);
	if (massData.center.x != 0.0f || massData.center.y != 0.0f)
		writeStateVector("massData-center", massData.center, record);
	if (massData.I != 0.0f)
		writeStateFloat("massData-I", massData.I, record);
	return record;
}

// Must not run while the world is stepping, for example from a contact callback, because Box2D
// forbids changing a body's type or transform then. True means that a record was applied, not that
// it held each value; absent ones get their defaults.
bool applyBodyState(b2Body* body, const Json::Value& record)
{
	if (!body)
		return false;
	// A checkpoint without an entry for the body must not throw it to the origin as a static body.
	if (!record.isObject() || record.empty())
		return false;

	const int type = readStateInt(record, "type", 0);
	// The type goes first, since changing it recomputes the mass, and for a static body clears the
	// velocities. A number other than 1 or 2 gives a static body.
	body->SetType(type == 1 ? b2_kinematicBody : type == 2 ? b2_dynamicBody : b2_staticBody);
	body->SetTransform(readStateVector("position", record, b2Vec2(0.0f, 0.0f)), readStateFloat("angle", record, 0.0f));
	// Static bodies do not move, so velocities in their records are passed over.
	if (body->GetType() != b2_staticBody)
	{
		body->SetLinearVelocity(readStateVector("linearVelocity", record, b2Vec2(0.0f, 0.0f)));
		body->SetAngularVelocity(readStateFloat("angularVelocity", record, 0.0f));
	}
	body->SetLinearDamping(std::max(0.0f, readStateFloat("linearDamping", record, 0.0f)));
	body->SetAngularDamping(std::max(0.0f, readStateFloat("angularDamping", record, 0.0f)));
	body->SetGravityScale(readStateFloat("gravityScale", record, 1.0f));
	body->SetSleepingAllowed(readStateBool(record, "allowSleep", true));
	// Comes after the velocities and the sleep permission because setting those can wake the body.
	// Putting a body to sleep also zeroes its velocities, so one recorded as asleep comes back at
	// rest.
	body->SetAwake(readStateBool(record, "awake", false));
	body->SetFixedRotation(readStateBool(record, "fixedRotation", false));
	body->SetBullet(readStateBool(record, "bullet", false));
	body->SetEnabled(readStateBool(record, "active", true));

	b2MassData massData;
	massData.mass = readStateFloat("massData-mass", record, 0.0f);
	massData.center = readStateVector("massData-center", record, b2Vec2(0.0f, 0.0f));
	massData.I = readStateFloat("massData-I", record, 0.0f);
	if (body->GetType() == b2_dynamicBody && massData.I > 0.0f && !body->IsFixedRotation())
	{
		// The library asserts a positive inertia about the centre of mass.
		const float mass = massData.mass > 0.0f ? massData.mass : 1.0f;
		// The stored inertia is about the body origin, and the library subtracts mass times
		// squared distance to the centre. With mass 2, centre (1, 0) and inertia 1.5 that leaves
		// 1.5 - 2 = -0.5, so the inertia is dropped to 0, which the library accepts. The mass of 1
		// above is what Box2D itself uses in place of a mass that is not positive.
		if (massData.I - mass * b2Dot(massData.center, massData.center) <= 0.0f)
			massData.I = 0.0f;
	}
	// Stays behind the type and fixed-rotation calls, which recompute the mass from the fixtures
	// and would overwrite the recorded values. Box2D ignores it for bodies that are not dynamic.
	body->SetMassData(&massData);
	return true;
}

// Stores the body names first, then the kind and its own values. A body that was not registered
// gets an empty name, and a record with one cannot be restored. A null joint gives an empty
// object.
Json::Value writeJointState(b2Joint* joint)
{
	Json::Value record(Json::objectValue);
	if (!joint)
		return record;
	b2Body* bodyA = joint->GetBodyA();
	b2Body* bodyB = joint->GetBodyB();
	record["bodyA"] = getBodyStateName(bodyA);
	record["bodyB"] = getBodyStateName(bodyB);
	if (joint->GetCollideConnected())
		record["collideConnected"] = true;

	// The library reports anchors in world coordinates. Stored in body coordinates they stay right
	// wherever the bodies stand when the joint is made again.
	const b2Vec2 anchorA = localAnchor(bodyA, joint->GetAnchorA());
	const b2Vec2 anchorB = localAnchor(bodyB, joint->GetAnchorB());
	// The library keeps springs as stiffness and damping; the frequency, damping ratio and rope
	// length they came from are found here.
	const LegacyJointParams legacy = LegacyJointValues::of(joint);
	switch (joint->GetType())
	{
	case e_revoluteJoint:
	{
		b2RevoluteJoint* j = static_cast<b2RevoluteJoint*>(joint);
		record["type"] = "revolute";
		writeStateVector("anchorA", anchorA, record);
		writeStateVector("anchorB", anchorB, record);
		// The joint angle is angle B minus angle A minus the reference angle, solved here for the
		// last: with A at 0.5, B at 1.25 and a joint angle of 0.25 the result is 0.5.
		writeStateFloat("refAngle", bodyB->GetAngle() - bodyA->GetAngle() - j->GetJointAngle(), record);
		writeStateFloat("jointSpeed", bodyB->GetAngularVelocity() - bodyA->GetAngularVelocity(), record);
		record["enableLimit"] = j->IsLimitEnabled();
		writeStateFloat("lowerLimit", j->GetLowerLimit(), record);
		writeStateFloat("upperLimit", j->GetUpperLimit(), record);
		record["enableMotor"] = j->IsMotorEnabled();
		writeStateFloat("motorSpeed", j->GetMotorSpeed(), record);
		writeStateFloat("maxMotorTorque", j->GetMaxMotorTorque(), record);
		break;
	}
	case e_prismaticJoint:
	{
		b2PrismaticJoint* j = static_cast<b2PrismaticJoint*>(joint);
		record["type"] = "prismatic";
		writeStateVector("anchorA", anchorA, record);
		writeStateVector("anchorB", anchorB, record);
		writeStateVector("localAxisA", j->GetLocalAxisA(), record);
		writeStateFloat("refAngle", j->GetReferenceAngle(), record);
		record["enableLimit"] = j->IsLimitEnabled();
		writeStateFloat("lowerLimit", j->GetLowerLimit(), record);
		writeStateFloat("upperLimit", j->GetUpperLimit(), record);
		record["enableMotor"] = j->IsMotorEnabled();
		writeStateFloat("maxMotorForce", j->GetMaxMotorForce(), record);
		writeStateFloat("motorSpeed", j->GetMotorSpeed(), record);
		break;
	}
	case e_distanceJoint:
	{
		b2DistanceJoint* j = static_cast<b2DistanceJoint*>(joint);
		writeStateVector("anchorA", anchorA, record);
		writeStateVector("anchorB", anchorB, record);
		// Both kinds are one class in the library, so the flag picks the record: a rope stores a
		// maximum length, a distance joint its length and spring values.
		if (legacy.rope)
		{
			record["type"] = "rope";
			writeStateFloat("maxLength", legacy.maxLength, record);
		}
		else
		{
			record["type"] = "distance";
			writeStateFloat("length", j->GetLength(), record);
			writeStateFloat("frequency", legacy.frequency, record);
			writeStateFloat("dampingRatio", legacy.dampingRatio, record);
		}
		break;
	}
	case e_pulleyJoint:
	{
		b2PulleyJoint* j = static_cast<b2PulleyJoint*>(joint);
		record["type"] = "pulley";
		writeStateVector("groundAnchorA", j->GetGroundAnchorA(), record);
		writeStateVector("groundAnchorB", j->GetGroundAnchorB(), record);
		writeStateVector("anchorA", anchorA, record);
		writeStateVector("anchorB", anchorB, record);
		// Measured from the present positions: a ground anchor at (0, 10) over a body anchor at
		// (0, 4) gives 6. The library derives the pulley's fixed total from both lengths and the
		// ratio.
		writeStateFloat("lengthA", (j->GetGroundAnchorA() - j->GetAnchorA()).Length(), record);
		writeStateFloat("lengthB", (j->GetGroundAnchorB() - j->GetAnchorB()).Length(), record);
		writeStateFloat("ratio", j->GetRatio(), record);
		break;
	}
	case e_mouseJoint:
	{
		b2MouseJoint* j = static_cast<b2MouseJoint*>(joint);
		record["type"] = "mouse";
		writeStateVector("target", j->GetTarget(), record);
		// Kept in world coordinates, unlike the other kinds' anchors, because applyJointState
		// passes it on as the first target.
		writeStateVector("anchorB", j->GetAnchorB(), record);
		writeStateFloat("maxForce", j->GetMaxForce(), record);
		writeStateFloat("frequency", legacy.frequency, record);
		writeStateFloat("dampingRatio", legacy.dampingRatio, record);
		break;
	}
	case e_gearJoint:
		record["type"] = "gear";
		break;
	case e_wheelJoint:
	{
		b2WheelJoint* j = static_cast<b2WheelJoint*>(joint);
		record["type"] = "wheel";
		writeStateVector("anchorA", anchorA, record);
		writeStateVector("anchorB", anchorB, record);
		writeStateVector("localAxisA", j->GetLocalAxisA(), record);
		record["enableMotor"] = j->IsMotorEnabled();
		writeStateFloat("motorSpeed", j->GetMotorSpeed(), record);
		writeStateFloat("maxMotorTorque", j->GetMaxMotorTorque(), record);
		writeStateFloat("springFrequency", legacy.frequency, record);
		writeStateFloat("springDampingRatio", legacy.dampingRatio, record);
		break;
	}
	case e_weldJoint:
	{
		b2WeldJoint* j = static_cast<b2WeldJoint*>(joint);
		record["type"] = "weld";
		writeStateVector("anchorA", anchorA, record);
		writeStateVector("anchorB", anchorB, record);
		writeStateFloat("refAngle", j->GetReferenceAngle(), record);
		writeStateFloat("frequency", legacy.frequency, record);
		writeStateFloat("dampingRatio", legacy.dampingRatio, record);
		break;
	}
	case e_frictionJoint:
	{
		b2FrictionJoint* j = static_cast<b2FrictionJoint*>(joint);
		record["type"] = "friction";
		writeStateVector("anchorA", anchorA, record);
		writeStateVector("anchorB", anchorB, record);
		writeStateFloat("maxForce", j->GetMaxForce(), record);
		writeStateFloat("maxTorque", j->GetMaxTorque(), record);
		break;
	}
	case e_motorJoint:
	{
		b2MotorJoint* j = static_cast<b2MotorJoint*>(joint);
		record["type"] = "motor";
		// A motor joint's anchors are its bodies' origins.
		record["anchorA"] = 0;
		record["anchorB"] = 0;
		writeStateFloat("refAngle", j->GetAngularOffset(), record);
		writeStateFloat("maxForce", j->GetMaxForce(), record);
		writeStateFloat("maxTorque", j->GetMaxTorque(), record);
		break;
	}
	// The record then has no type, and applyJointState answers such a record with null.
	default:
		break;
	}
	return record;
}

// Goes from the kind to the bodies, then to a joint already present, and creates one only when
// none is found. Null means that nothing was restored. The world owns the returned joint, so the
// caller must not delete it, and a joint that was found keeps its present settings.
b2Joint* applyJointState(const Json::Value& record)
{
	const std::string type = readStateString(record, "type");
	static const char* const kinds[] = {"revolute", "prismatic", "distance", "pulley", "mouse", "gear",
	                                    "wheel",    "weld",      "friction", "rope",   "motor"};
	// An empty or unknown type ends here without a log entry, so the failures logged below concern
	// known kinds.
	bool known = false;
	for (const char* kind : kinds)
		known = known || type == kind;
	if (!known)
		return nullptr;
	if (type == "gear")
	{
		// A gear record names neither of its two joints, so it cannot be made again.
		Logger::getInstance()->log("Joint state: a gear joint cannot be restored from its record");
		return nullptr;
	}

	const std::string nameA = readStateString(record, "bodyA");
	const std::string nameB = readStateString(record, "bodyB");
	// Bodies of parts without a global id all share the empty id: such a record names no body.
	b2Body* bodyA = nameA.empty() ? nullptr : findBodyByStateName(nameA);
	b2Body* bodyB = nameB.empty() ? nullptr : findBodyByStateName(nameB);
	// Box2D needs two different bodies of the same world, so a record whose names lead to one
	// body, or to bodies of two worlds, is turned down.
	if (!bodyA || !bodyB || bodyA == bodyB || bodyA->GetWorld() != bodyB->GetWorld())
	{
		Logger::getInstance()->log("Joint state: no bodies \"" + nameA + "\" and \"" + nameB + "\" for a " + type
		                           + " joint");
		return nullptr;
	}
	b2World* world = bodyA->GetWorld();
	const b2Vec2 zero(0.0f, 0.0f);
	const b2Vec2 anchorA = readStateVector("anchorA", record, zero);
	const b2Vec2 anchorB = readStateVector("anchorB", record, zero);
	const bool collideConnected = readStateBool(record, "collideConnected", false);
	// Returned as it is: the values in the second record are not written to it.
	if (b2Joint* existing = findRestoredJoint(bodyA, bodyB, type, anchorA, anchorB))
		return existing;
	LegacyJointParams legacy;
	bool keepLegacy = false;
	b2Joint* joint = nullptr;
	// Fills in what the kinds have in common and makes the joint at once, so the fields particular
	// to a kind have to be set before the call.
	auto create = [&](b2JointDef& def) {
		def.bodyA = bodyA;
		def.bodyB = bodyB;
		def.collideConnected = collideConnected;
		joint = world->CreateJoint(&def);
	};

	if (type == "revolute")
	{
		b2RevoluteJointDef def;
		def.localAnchorA = anchorA;
		def.localAnchorB = anchorB;
		def.referenceAngle = readStateFloat("refAngle", record, 0.0f);
		def.enableLimit = readStateBool(record, "enableLimit", false);
		def.lowerAngle = readStateFloat("lowerLimit", record, 0.0f);
		def.upperAngle = readStateFloat("upperLimit", record, 0.0f);
		def.enableMotor = readStateBool(record, "enableMotor", false);
		def.motorSpeed = readStateFloat("motorSpeed", record, 0.0f);
		def.maxMotorTorque = readStateFloat("maxMotorTorque", record, 0.0f);
		create(def);
	}
	else if (type == "prismatic")
	{
		b2PrismaticJointDef def;
		def.localAnchorA = anchorA;
		def.localAnchorB = anchorB;
		// A record without "localAxisA" is read through the key "localAxis1"; with neither, the
		// axis is zero.
		def.localAxisA = member(record, "localAxisA").isNull() ? readStateVector("localAxis1", record, zero)
		                                                       : readStateVector("localAxisA", record, zero);
		def.referenceAngle = readStateFloat("refAngle", record, 0.0f);
		def.enableLimit = readStateBool(record, "enableLimit", false);
		def.lowerTranslation = readStateFloat("lowerLimit", record, 0.0f);
		def.upperTranslation = readStateFloat("upperLimit", record, 0.0f);
		def.enableMotor = readStateBool(record, "enableMotor", false);
		def.motorSpeed = readStateFloat("motorSpeed", record, 0.0f);
		def.maxMotorForce = readStateFloat("maxMotorForce", record, 0.0f);
		// Limits of 3 and -1 become -1 and 3.
		if (def.lowerTranslation > def.upperTranslation)
			std::swap(def.lowerTranslation, def.upperTranslation); // the library refuses inverted limits
		create(def);
	}
	else if (type == "distance")
	{
		b2DistanceJointDef def;
		// The bodies are set ahead of create here, because setupDistance receives them only
		// through the definition.
		def.bodyA = bodyA;
		def.bodyB = bodyB;
		def.localAnchorA = anchorA;
		def.localAnchorB = anchorB;
		legacy.frequency = readStateFloat("frequency", record, 0.0f);
		legacy.dampingRatio = readStateFloat("dampingRatio", record, 0.0f);
		LegacyJointValues::setupDistance(def, readStateFloat("length", record, 0.0f), legacy.frequency,
		                                 legacy.dampingRatio);
		keepLegacy = true;
		create(def);
	}
	else if (type == "pulley")
	{
		b2PulleyJointDef def;
		def.groundAnchorA = readStateVector("groundAnchorA", record, zero);
		def.groundAnchorB = readStateVector("groundAnchorB", record, zero);
		def.localAnchorA = anchorA;
		def.localAnchorB = anchorB;
		def.lengthA = readStateFloat("lengthA", record, 0.0f);
		def.lengthB = readStateFloat("lengthB", record, 0.0f);
		def.ratio = readStateFloat("ratio", record, 0.0f);
		// The library asserts that the ratio is not zero, and an absent value reads as 0 too, so
		// such records stop here.
		if (def.ratio == 0.0f)
		{
			Logger::getInstance()->log("Joint state: a pulley joint with a zero ratio is not restored");
			return nullptr;
		}
		create(def);
	}
	else if (type == "mouse")
	{
		b2MouseJointDef def;
		// Box2D fixes the grip on body B where the first target lies. Creating the joint at the
		// recorded anchor, with the body already back in place, grips the same point: for an
		// anchor at (3, 2) and a target at (5, 2), starting from the target would grip a spot 2
		// units off.
		def.target = anchorB;
		def.maxForce = std::max(0.0f, readStateFloat("maxForce", record, 0.0f));
		legacy.frequency = readStateFloat("frequency", record, 0.0f);
		legacy.dampingRatio = readStateFloat("dampingRatio", record, 0.0f);
		// Works from the masses the bodies have now. With a mass of 2 against a static body, a
		// frequency of 1 and a damping ratio of 0.5, the stiffness is 2 times (2 pi) squared,
		// about 79, and the damping 2 * 2 * 0.5 * 2 pi, about 12.6.
		b2LinearStiffness(def.stiffness, def.damping, legacy.frequency, legacy.dampingRatio, bodyA, bodyB);
		def.stiffness = std::max(0.0f, def.stiffness);
		// A negative damping ratio in the record would give a negative damping; 0 takes its place.
		def.damping = std::max(0.0f, def.damping);
		keepLegacy = true;
		create(def);
		// With the grip fixed, the recorded target can be set and the body is pulled towards it.
		static_cast<b2MouseJoint*>(joint)->SetTarget(readStateVector("target", record, zero));
	}
	else if (type == "wheel")
	{
		b2WheelJointDef def;
		def.localAnchorA = anchorA;
		def.localAnchorB = anchorB;
		def.localAxisA = readStateVector("localAxisA", record, zero);
		def.enableMotor = readStateBool(record, "enableMotor", false);
		def.motorSpeed = readStateFloat("motorSpeed", record, 0.0f);
		def.maxMotorTorque = readStateFloat("maxMotorTorque", record, 0.0f);
		legacy.frequency = readStateFloat("springFrequency", record, 0.0f);
		legacy.dampingRatio = readStateFloat("springDampingRatio", record, 0.0f);
		// The spring acts along the axis, so it takes the linear conversion from the masses, as
		// the mouse joint does.
		b2LinearStiffness(def.stiffness, def.damping, legacy.frequency, legacy.dampingRatio, bodyA, bodyB);
		def.stiffness = std::max(0.0f, def.stiffness);
		def.damping = std::max(0.0f, def.damping);
		keepLegacy = true;
		create(def);
	}
	else if (type == "weld")
	{
		b2WeldJointDef def;
		def.localAnchorA = anchorA;
		def.localAnchorB = anchorB;
		def.referenceAngle = readStateFloat("refAngle", record, 0.0f);
		legacy.frequency = readStateFloat("frequency", record, 0.0f);
		legacy.dampingRatio = readStateFloat("dampingRatio", record, 0.0f);
		// A weld gives way in rotation, so its spring values come from the bodies' inertias and
		// not from their masses.
		b2AngularStiffness(def.stiffness, def.damping, legacy.frequency, legacy.dampingRatio, bodyA, bodyB);
		def.stiffness = std::max(0.0f, def.stiffness);
		def.damping = std::max(0.0f, def.damping);
		keepLegacy = true;
		create(def);
	}
	else if (type == "friction")
	{
		b2FrictionJointDef def;
		def.localAnchorA = anchorA;
		def.localAnchorB = anchorB;
		def.maxForce = readStateFloat("maxForce", record, 0.0f);
		def.maxTorque = readStateFloat("maxTorque", record, 0.0f);
		create(def);
	}
	else if (type == "rope")
	{
		b2DistanceJointDef def;
		def.localAnchorA = anchorA;
		def.localAnchorB = anchorB;
		// The flag goes into the remembered values, so that recordType and writeJointState know
		// this distance joint as a rope.
		legacy.rope = true;
		legacy.maxLength = readStateFloat("maxLength", record, 0.0f);
		LegacyJointValues::setupRope(def, legacy.maxLength);
		keepLegacy = true;
		create(def);
	}
	else if (type == "motor")
	{
		b2MotorJointDef def;
		def.linearOffset = anchorA;
		def.angularOffset = readStateFloat("refAngle", record, 0.0f);
		def.maxForce = readStateFloat("maxForce", record, 0.0f);
		def.maxTorque = readStateFloat("maxTorque", record, 0.0f);
		def.correctionFactor = readStateFloat("correctionFactor", record, 0.0f);
		create(def);
	}
	// Keeps the recorded frequency and damping ratio or rope length with the joint, so that the
	// next writeJointState stores these and need not work them back from stiffness and damping.
	if (joint && keepLegacy)
		LegacyJointValues::remember(joint, legacy);
	return joint;
}

// The opacity is cast to int so that JSON holds it as a number from 0 to 255. A null node gives an
// empty object, which changes nothing when read back.
Json::Value writeImageState(engine::Node* node)
{
	Json::Value record(Json::objectValue);
	if (!node)
		return record;
	record["Visible"] = node->isVisible();
	record["ScaleX"] = static_cast<double>(node->getScaleX());
	record["ScaleY"] = static_cast<double>(node->getScaleY());
	record["Opacity"] = static_cast<int>(node->getOpacity());
	return record;
}

// Each value is applied on its own: an absent or unsuitable one leaves the node as it is, where
// applyBodyState would fall back to a default.
void readImageState(engine::Node* node, const Json::Value& record)
{
	if (!node)
		return;
	if (const Json::Value& v = member(record, "Visible"); v.isConvertibleTo(Json::booleanValue) && !v.isNull())
		node->setVisible(v.asBool());
	if (const Json::Value& v = member(record, "ScaleX"); v.isNumeric())
		node->setScaleX(v.asFloat());
	if (const Json::Value& v = member(record, "ScaleY"); v.isNumeric())
		node->setScaleY(v.asFloat());
	if (const Json::Value& v = member(record, "Opacity"); v.isNumeric())
	{
		const double opacity = v.asDouble();
		// Clamped before the cast, because converting a number outside 0 to 255 to a byte is
		// undefined: 300 becomes 255 and -5 becomes 0.
		node->setOpacity(static_cast<GLubyte>(opacity < 0.0 ? 0.0 : opacity > 255.0 ? 255.0 : opacity));
	}
}

// Returns a copy, so the text stays valid once the lock is released, even if the maps are cleared.
// An unregistered body, or null, gives an empty name.
std::string getBodyStateName(b2Body* body)
{
	NameMaps& maps = nameMaps();
	std::lock_guard<std::mutex> guard(maps.lock);
	auto it = maps.bodyToName.find(body);
	return it == maps.bodyToName.end() ? std::string() : it->second;
}

// The lock covers the search only. The pointer is good as long as the body lives, which the caller
// has to see to.
b2Body* findBodyByStateName(const std::string& name)
{
	NameMaps& maps = nameMaps();
	std::lock_guard<std::mutex> guard(maps.lock);
	auto it = maps.nameToBody.find(name);
	return it == maps.nameToBody.end() ? nullptr : it->second;
}

// A later call wins: if two bodies are given the name "7", both report "7" but only the second is
// found by it. A body given a new name is still found by its old one until the maps are cleared.
void registerBodyStateName(b2Body* body, const std::string& name)
{
	if (!body)
		return;
	NameMaps& maps = nameMaps();
	std::lock_guard<std::mutex> guard(maps.lock);
	maps.bodyToName[body] = name;
	maps.nameToBody[name] = body;
}

// Has to run before new bodies are made in place of destroyed ones: a new body at a reused address
// would answer to the old name, and old names would lead to freed bodies.
void clearBodyAndJointNameMaps()
{
	NameMaps& maps = nameMaps();
	std::lock_guard<std::mutex> guard(maps.lock);
	maps.bodyToName.clear();
	maps.nameToBody.clear();
}

// Adds to the maps without clearing them, so that one call per object builds up the set for a
// whole level. Bodies alone are entered; joints are recognised through their bodies.
void buildBodyAndJointNameMaps(WorldObject* object)
{
	if (!object)
		return;
	// Pairs lacking a body or its properties are passed over. registerBodyStateName takes the lock
	// for each entry, so this loop must not hold it: a std::mutex cannot be locked twice by one
	// thread.
	for (const WorldObject::BodyInfo& info : object->getBodies())
		if (info.first && info.second)
			registerBodyStateName(info.first, info.second->getGlobalId());
}
