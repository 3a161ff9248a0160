#pragma once

#include <string>

class BaseWorldObject;

/// Reads numbers from an object's custom properties: a value of another type is skipped with
/// one log line and the fallback stands.
namespace CustomNumbers
{
float read(const BaseWorldObject& object, const std::string& key, float fallback);
int readInt(const BaseWorldObject& object, const std::string& key, int fallback);
} // namespace CustomNumbers
