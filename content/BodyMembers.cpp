/*
 * Turns a body's state into JSON members and puts its mass data back. write sends its floats and
 * vectors through the caller's encoding and leaves out several members that equal a new body's.
 * readMassData restores the mass alone, dropping an inertia the library would refuse.
 */
#include "content/format/BodyMembers.h"

#include "content/format/b2dJson.h"

#include <box2d/b2_body.h>

#include <string>

namespace
{
const char* bodyTypeComment(b2BodyType type)
{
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
} // namespace

void BodyMembers::write(b2Body* body, Json::Value& target, const MemberEncoding& encoding)
{
	auto writeFloat = [&](const char* name, float value) { encoding.writeFloat(name, value, target); };
	auto writeVector = [&](const char* name, const b2Vec2& value) { encoding.writeVector(name, value, target); };

	target["type"] = static_cast<int>(body->GetType());
	target["type"].setComment(std::string(bodyTypeComment(body->GetType())), Json::commentAfterOnSameLine);
	writeVector("position", body->GetPosition());
	writeFloat("angle", body->GetAngle());
	writeVector("linearVelocity", body->GetLinearVelocity());
	writeFloat("angularVelocity", body->GetAngularVelocity());
	if (body->GetLinearDamping() != 0.0f)
		writeFloat("linearDamping", body->GetLinearDamping());
	if (body->GetAngularDamping() != 0.0f)
		writeFloat("angularDamping", body->GetAngularDamping());
	if (body->GetGravityScale() != 1.0f)
		writeFloat("gravityScale", body->GetGravityScale());
	if (body->IsBullet())
		target["bullet"] = true;
	if (!body->IsSleepingAllowed())
		target["allowSleep"] = false;
	if (body->IsAwake())
		target["awake"] = true;
	if (!body->IsEnabled())
		target["active"] = false;
	if (body->IsFixedRotation())
		target["fixedRotation"] = true;

	// The library's mass data already holds the inertia about the body origin, which readers hand back.
	b2MassData massData;
	body->GetMassData(&massData);
	if (massData.mass != 0.0f)
		writeFloat("massData-mass", massData.mass);
	if (massData.center.x != 0.0f || massData.center.y != 0.0f)
		writeVector("massData-center", massData.center);
	if (massData.I != 0.0f)
		writeFloat("massData-I", massData.I);
}

// Call this once the body has its type, fixed-rotation flag and fixtures: the test below reads the
// first two, and adding a fixture with density makes the library compute the mass anew.
bool BodyMembers::readMassData(b2Body* body, const Json::Value& item)
{
	b2MassData massData;
	massData.mass = b2dJson::readFloat("massData-mass", item);
	massData.center = b2dJson::readVector("massData-center", item);
	massData.I = b2dJson::readFloat("massData-I", item);
	bool kept = true;
	if (body->GetType() == b2_dynamicBody && massData.I > 0.0f && !body->IsFixedRotation())
	{
		// The library asserts a positive inertia about the centre of mass.
		const float mass = massData.mass > 0.0f ? massData.mass : 1.0f;
		// SetMassData subtracts this same offset term, also counting a mass of 0 as 1. Mass 2,
		// centre (1, 0) and inertia 1.5 leave 1.5 - 2 = -0.5, so the inertia becomes 0 and the
		// result false; inertia 3 leaves 1 and is kept.
		if (massData.I - mass * b2Dot(massData.center, massData.center) <= 0.0f)
		{
			massData.I = 0.0f;
			kept = false;
		}
	}
	body->SetMassData(&massData);
	return kept;
}
