#pragma once

#include <box2d/b2_math.h>
#include <json/value.h>

#include <string>

class b2Body;
class b2Joint;
class WorldObject;

namespace engine
{
class Node;
}

// Checkpoint records of the physics of world objects: bodies (where they are and how they move),
// joints (enough to make them again) and display nodes (visibility, scale, opacity). They use the
// scene file's member names, with bodies named by their parts' global ids and floats as JSON numbers.

/// The body record of a body.
Json::Value writeBodyState(b2Body* body);
/// Applies a body record in place. A record that is null, no object or empty says nothing of the
/// body: it stays as it is and the answer is false.
bool applyBodyState(b2Body* body, const Json::Value& record);

/// The joint record of a joint.
Json::Value writeJointState(b2Joint* joint);
/// Makes a new joint from a record in body A's world; null (with a log line) for a gear record,
/// unknown bodies or a type outside the eleven joint kinds. When the same joint between the same
/// bodies exists already (restored through the other object that shares it), that joint is the answer.
b2Joint* applyJointState(const Json::Value& record);

/// The image record of a display node.
Json::Value writeImageState(engine::Node* node);
/// Applies the members of an image record that are present.
void readImageState(engine::Node* node, const Json::Value& record);

void writeStateFloat(const char* name, float value, Json::Value& target);
void writeStateVector(const char* name, const b2Vec2& value, Json::Value& target);
float readStateFloat(const char* name, const Json::Value& source, float def);
b2Vec2 readStateVector(const char* name, const Json::Value& source, const b2Vec2& def);

/// The global id of a body of a registered object, or the empty string.
std::string getBodyStateName(b2Body* body);
/// The body registered under a global id, or null.
b2Body* findBodyByStateName(const std::string& name);
/// Registers every body of the object under its part's global id.
void buildBodyAndJointNameMaps(WorldObject* object);
/// Registers one body under a global id (later bodies of the same id replace earlier ones).
void registerBodyStateName(b2Body* body, const std::string& name);
void clearBodyAndJointNameMaps();
