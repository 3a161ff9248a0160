#pragma once

#include <json/value.h>

#include <string>

// One object's saved state: a JSON value and the key of the object that made it.
class ObjectState final
{
public:
    /// key may be null (records read from a file carry none); it is not owned.
    ObjectState(const Json::Value& state, const std::string* key);

    Json::Value getState() const { return _state; }
    void setState(const Json::Value& state) { _state = state; }
    /// The producer's key; null for records made by the reader.
    const std::string* getKey() const { return _key; }

private:
    Json::Value _state;
    const std::string* _key;
};
