/*
 * Both readers go through numberOf, which gives the stored value or null, so each only has to
 * convert a number or return the fallback.
 */
#include "world/objects/CustomNumbers.h"

#include "app/services/Logger.h"
#include "world/objects/BaseWorldObject.h"

#include <json/value.h>

namespace
{
// A missing key gives null silently; only a value of the wrong type is logged.
const Json::Value* numberOf(const BaseWorldObject& object, const std::string& key)
{
	const Json::Value& properties = object.getCustomProperties();
	if (!properties.isObject() || !properties.isMember(key))
		return nullptr;
	const Json::Value& value = properties[key];
	if (value.isNumeric())
		return &value;
	Logger::getInstance()->log(object.getName() + ": custom property " + key + " is not a number; skipped");
	return nullptr;
}
} // namespace

float CustomNumbers::read(const BaseWorldObject& object, const std::string& key, float fallback)
{
	const Json::Value* value = numberOf(object, key);
	return value ? value->asFloat() : fallback;
}

int CustomNumbers::readInt(const BaseWorldObject& object, const std::string& key, int fallback)
{
	const Json::Value* value = numberOf(object, key);
	if (!value)
		return fallback;
	// Read as a double so the range can be checked before the cast, which drops the fraction: 3.9
	// gives 3.
	const double number = value->asDouble();
	// Out of int range reads as the fallback rather than throwing.
	if (number < -2147483648.0 || number > 2147483647.0)
		return fallback;
	return static_cast<int>(number);
}
