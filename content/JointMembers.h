#pragma once

#include "content/format/MemberEncoding.h"

#include <json/value.h>

#include <string>

class b2Body;
class b2Joint;
class b2World;

/// What the joint reader mended or refused in a joint item; each document says it in its own words.
enum class JointMemberProblem
{
	/// A prismatic joint's limits came inverted and were swapped (the library refuses them).
	invertedPrismaticLimits,
	/// A pulley joint with a zero ratio: no joint is made.
	zeroPulleyRatio,
};

/// The members of each joint kind under the scene format's names, shared by the scene files and the
/// checkpoint records so that both describe a joint the same way.
class JointMembers final
{
public:
	JointMembers() = delete;

	/// Writes "type" and the members of the joint's kind. A gear joint gets only its "type": the
	/// joints it couples are named by each document its own way. False, with nothing written, for a
	/// kind outside the eleven.
	static bool write(b2Joint* joint, Json::Value& target, const MemberEncoding& encoding);

	/// Makes a joint of the named kind between the two bodies from an item's members and remembers
	/// the values Box2D 2.4 keeps in another form. Null for "gear", an unknown kind, or a joint the
	/// library would refuse (reported through report when that is set).
	static b2Joint* read(b2World* world, const std::string& type, b2Body* bodyA, b2Body* bodyB,
	                     bool collideConnected, const Json::Value& item,
	                     void (*report)(JointMemberProblem problem) = nullptr);
};
