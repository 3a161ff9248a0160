/*
 * Narrows contacts down to one scene object, chosen by a base type name and an object id that
 * init() reads from the custom properties. Each contact method asks matches() first and then hands
 * the fixture to its hook, if the script has set one.
 */
#include "objects/triggers/CustomEventBody.h"

#include "world/objects/ObjectType.h"
#include "world/properties/BodyProperties.h"

#include <json/value.h>

bool CustomEventBody::init()
{
	if (!DefaultWorldObject::init())
		return false;
	const Json::Value& properties = getCustomProperties();
	if (properties.isObject())
	{
		if (properties["BaseTypeName"].isString())
			_targetBaseTypeName = properties["BaseTypeName"].asString();
		if (properties["BaseObjectId"].isInt())
			_targetBaseObjectId = properties["BaseObjectId"].asInt();
	}
	return true;
}

int CustomEventBody::getType()
{
	return ObjectType::CustomEventBody;
}

bool CustomEventBody::matches(WorldObject* other) const
{
	if (!other)
		return false;
	// The identity comes from the part called "MainBody"; an object without it never matches. Name
	// and id must both agree, so the right type with id 8 is refused when 7 is wanted.
	const BodyInfo main = other->getBodyInfo("MainBody");
	if (!main.first || !main.second)
		return false;
	return main.second->getBaseTypeName() == _targetBaseTypeName && main.second->baseObjectId == _targetBaseObjectId;
}

void CustomEventBody::onContactBegin(WorldObject* other, b2Fixture* fixture)
{
	if (matches(other) && beginContactHook)
		beginContactHook(fixture);
}

void CustomEventBody::onPreSolve(WorldObject* other, b2Fixture* fixture)
{
	if (matches(other) && preSolveHook)
		preSolveHook(fixture);
}

void CustomEventBody::onContactEnd(WorldObject* other, b2Fixture* fixture)
{
	if (matches(other) && endContactHook)
		endContactHook(fixture);
}
