#pragma once

#include <json/value.h>

#include <string>

class ObjectState;

// Reading and writing creature and handler states. A key the saved value lacks (or one of the
// wrong kind) reads as 0, false or an empty text; keys are written exactly as the file has them.
namespace CreatureStateKeys
{
/// The record's JSON object; an empty object for a missing record or a value that is no object.
Json::Value stateOf(ObjectState* record);
int readInt(const Json::Value& state, const char* key);
float readFloat(const Json::Value& state, const char* key);
bool readBool(const Json::Value& state, const char* key);
std::string readString(const Json::Value& state, const char* key);
/// The key of a creature's handler: its prefix followed directly by the creature's own key.
std::string handlerKey(const std::string& prefix, const std::string& creatureKey);
} // namespace CreatureStateKeys
