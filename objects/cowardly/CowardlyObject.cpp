/*
 * Supplies the shared fright hook and reads the fright radius from an object's custom properties;
 * missing or malformed entries leave the radius untouched, and only a non-numeric Radius is
 * logged.
 */
#include "objects/cowardly/CowardlyObject.h"

#include "app/services/Logger.h"

void CowardlyObject::frighten()
{
	if (onFrightened)
		onFrightened();
}

void CowardlyObject::readCowardlyProperties(Json::Value properties)
{
	if (!properties.isObject() || !properties.isMember("CowardlyObject"))
		return;
	const Json::Value& coward = properties["CowardlyObject"];
	if (!coward.isObject() || !coward.isMember("Radius"))
		return;
	if (coward["Radius"].isNumeric())
		_radius = coward["Radius"].asFloat();
	else
		Logger::getInstance()->log("CowardlyObject: Radius is not a number, the radius stays 0");
}
