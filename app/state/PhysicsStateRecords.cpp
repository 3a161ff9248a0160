#include "world/objects/PhysicsStateRecords.h"

#include "app/services/Logger.h"
#include "content/format/b2dJson.h"
#include "content/format/BodyMembers.h"
#include "content/format/JointMembers.h"
#include "content/format/LegacyJointValues.h"
#include "content/format/MemberEncoding.h"
#include "engine/nodes/Node.h"
#include "world/objects/WorldObject.h"
#include "world/properties/BodyProperties.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace
{
struct NameMaps
{
	std::mutex lock;
	std::map<b2Body*, std::string> bodyToName;
	std::map<std::string, b2Body*> nameToBody;
};

NameMaps& nameMaps()
{
	// Never destroyed: a level torn down while the program exits (a scene a static container
	// still holds) clears its names after every static of this file would be gone.
	static NameMaps* maps = new NameMaps();
	return *maps;
}

// A member of the record, or null when the record is no object or lacks it.
const Json::Value* findMember(const Json::Value& record, const char* name)
{
	return record.isObject() ? record.find(name, name + std::strlen(name)) : nullptr;
}

b2Vec2 localAnchor(b2Body* body, const b2Vec2& worldAnchor)
{
	return b2MulT(body->GetTransform(), worldAnchor);
}

const char* recordType(b2Joint* joint)
{
	switch (joint->GetType())
	{
	case e_revoluteJoint:
		return "revolute";
	case e_prismaticJoint:
		return "prismatic";
	case e_distanceJoint:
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

// Inverted prismatic limits are swapped quietly: the record came from a live joint.
void reportJointProblem(JointMemberProblem problem)
{
	if (problem == JointMemberProblem::zeroPulleyRatio)
		Logger::getInstance()->log("Joint state: a pulley joint with a zero ratio is not restored");
}

// A joint that two objects share is in both objects' records; the second restore finds the joint
// the first one made instead of making it twice.
b2Joint* findRestoredJoint(b2Body* bodyA, b2Body* bodyB, const std::string& type, const b2Vec2& anchorA,
                           const b2Vec2& anchorB)
{
	const float tolerance = 1e-4f;
	for (b2JointEdge* edge = bodyA->GetJointList(); edge; edge = edge->next)
	{
		b2Joint* joint = edge->joint;
		if (joint->GetBodyA() != bodyA || joint->GetBodyB() != bodyB || type != recordType(joint))
			continue;
		if (type != "motor" && type != "mouse"
		    && (b2DistanceSquared(localAnchor(bodyA, joint->GetAnchorA()), anchorA) > tolerance
		        || b2DistanceSquared(localAnchor(bodyB, joint->GetAnchorB()), anchorB) > tolerance))
			continue;
		return joint;
	}
	return nullptr;
}
} // namespace

void writeStateFloat(const char* name, float value, Json::Value& target)
{
	MemberEncoding::state().writeFloat(name, value, target);
}

void writeStateVector(const char* name, const b2Vec2& value, Json::Value& target)
{
	MemberEncoding::state().writeVector(name, value, target);
}

// The records read floats and vectors as the scene reader does, so either encoding reads back.
float readStateFloat(const char* name, const Json::Value& source, float def)
{
	return b2dJson::readFloat(name, source, -1, def);
}

b2Vec2 readStateVector(const char* name, const Json::Value& source, const b2Vec2& def)
{
	return b2dJson::readVector(name, source, -1, def);
}

Json::Value writeBodyState(b2Body* body)
{
	Json::Value record(Json::objectValue);
	if (!body)
		return record;
	BodyMembers::write(body, record, MemberEncoding::state());
	return record;
}

bool applyBodyState(b2Body* body, const Json::Value& record)
{
	if (!body)
		return false;
	// A checkpoint without an entry for the body must not throw it to the origin as a static body.
	if (!record.isObject() || record.empty())
		return false;

	const int type = b2dJson::readInt("type", record, 0);
	body->SetType(type == 1 ? b2_kinematicBody : type == 2 ? b2_dynamicBody : b2_staticBody);
	body->SetTransform(readStateVector("position", record, b2Vec2(0.0f, 0.0f)), readStateFloat("angle", record, 0.0f));
	if (body->GetType() != b2_staticBody)
	{
		body->SetLinearVelocity(readStateVector("linearVelocity", record, b2Vec2(0.0f, 0.0f)));
		body->SetAngularVelocity(readStateFloat("angularVelocity", record, 0.0f));
	}
	body->SetLinearDamping(std::max(0.0f, readStateFloat("linearDamping", record, 0.0f)));
	body->SetAngularDamping(std::max(0.0f, readStateFloat("angularDamping", record, 0.0f)));
	body->SetGravityScale(readStateFloat("gravityScale", record, 1.0f));
	body->SetSleepingAllowed(b2dJson::readBool("allowSleep", record, true));
	body->SetAwake(b2dJson::readBool("awake", record, false));
	body->SetFixedRotation(b2dJson::readBool("fixedRotation", record, false));
	body->SetBullet(b2dJson::readBool("bullet", record, false));
	body->SetEnabled(b2dJson::readBool("active", record, true));

	BodyMembers::readMassData(body, record);
	return true;
}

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

	// A gear record holds only its "type": the joints it couples have no global ids.
	JointMembers::write(joint, record, MemberEncoding::state());
	return record;
}

b2Joint* applyJointState(const Json::Value& record)
{
	const std::string type = b2dJson::readString("type", record);
	static const char* const kinds[] = {"revolute", "prismatic", "distance", "pulley", "mouse", "gear",
	                                    "wheel",    "weld",      "friction", "rope",   "motor"};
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

	const std::string nameA = b2dJson::readString("bodyA", record);
	const std::string nameB = b2dJson::readString("bodyB", record);
	// Bodies of parts without a global id all share the empty id: such a record names no body.
	b2Body* bodyA = nameA.empty() ? nullptr : findBodyByStateName(nameA);
	b2Body* bodyB = nameB.empty() ? nullptr : findBodyByStateName(nameB);
	if (!bodyA || !bodyB || bodyA == bodyB || bodyA->GetWorld() != bodyB->GetWorld())
	{
		Logger::getInstance()->log("Joint state: no bodies \"" + nameA + "\" and \"" + nameB + "\" for a " + type
		                           + " joint");
		return nullptr;
	}
	const b2Vec2 zero(0.0f, 0.0f);
	const b2Vec2 anchorA = readStateVector("anchorA", record, zero);
	const b2Vec2 anchorB = readStateVector("anchorB", record, zero);
	const bool collideConnected = b2dJson::readBool("collideConnected", record, false);
	if (b2Joint* existing = findRestoredJoint(bodyA, bodyB, type, anchorA, anchorB))
		return existing;
	return JointMembers::read(bodyA->GetWorld(), type, bodyA, bodyB, collideConnected, record, reportJointProblem);
}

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

void readImageState(engine::Node* node, const Json::Value& record)
{
	if (!node)
		return;
	if (const Json::Value* v = findMember(record, "Visible"); v && !v->isNull() && v->isConvertibleTo(Json::booleanValue))
		node->setVisible(v->asBool());
	if (const Json::Value* v = findMember(record, "ScaleX"); v && v->isNumeric())
		node->setScaleX(v->asFloat());
	if (const Json::Value* v = findMember(record, "ScaleY"); v && v->isNumeric())
		node->setScaleY(v->asFloat());
	if (const Json::Value* v = findMember(record, "Opacity"); v && v->isNumeric())
	{
		const double opacity = v->asDouble();
		node->setOpacity(static_cast<GLubyte>(opacity < 0.0 ? 0.0 : opacity > 255.0 ? 255.0 : opacity));
	}
}

std::string getBodyStateName(b2Body* body)
{
	NameMaps& maps = nameMaps();
	std::lock_guard<std::mutex> guard(maps.lock);
	auto it = maps.bodyToName.find(body);
	return it == maps.bodyToName.end() ? std::string() : it->second;
}

b2Body* findBodyByStateName(const std::string& name)
{
	NameMaps& maps = nameMaps();
	std::lock_guard<std::mutex> guard(maps.lock);
	auto it = maps.nameToBody.find(name);
	return it == maps.nameToBody.end() ? nullptr : it->second;
}

void registerBodyStateName(b2Body* body, const std::string& name)
{
	if (!body)
		return;
	NameMaps& maps = nameMaps();
	std::lock_guard<std::mutex> guard(maps.lock);
	maps.bodyToName[body] = name;
	maps.nameToBody[name] = body;
}

void clearBodyAndJointNameMaps()
{
	NameMaps& maps = nameMaps();
	std::lock_guard<std::mutex> guard(maps.lock);
	maps.bodyToName.clear();
	maps.nameToBody.clear();
}

void buildBodyAndJointNameMaps(WorldObject* object)
{
	if (!object)
		return;
	for (const WorldObject::BodyInfo& info : object->getBodies())
		if (info.first && info.second)
			registerBodyStateName(info.first, info.second->getGlobalId());
}
