#pragma once

#include "content/format/MemberEncoding.h"

#include <json/value.h>

class b2Body;

/// The members of a body's type, motion, flags and mass under the scene format's names, shared by
/// the scene files and the checkpoint records so that both describe a body the same way.
class BodyMembers final
{
public:
	BodyMembers() = delete;

	/// Writes "type" (with its comment), position and velocities, the values that differ from a new
	/// body's, the flags that are set and the mass data.
	static void write(b2Body* body, Json::Value& target, const MemberEncoding& encoding);

	/// Sets the body's mass data from an item's "massData-" members. False when the rotational
	/// inertia was too small for the mass offset and was left out (the library asserts on it).
	static bool readMassData(b2Body* body, const Json::Value& item);
};
