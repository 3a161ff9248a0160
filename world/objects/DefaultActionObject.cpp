/*
 * Finds the objects an action works on once its own display is built. createView asks the level
 * services for the world's object list, and resolveTargets matches the keys in "ActionInfo"
 * against it. The matches are appended to _targets in the order the scene lists them.
 */
#include "world/objects/DefaultActionObject.h"

#include "app/services/ContentMiss.h"
#include "world/objects/LevelObjectServices.h"

#include <json/value.h>

namespace
{
WorldObject* findObjectByStateKey(const std::vector<WorldObject*>& objects, const std::string& key)
{
	// The first match wins; objects without a state key are passed over.
	for (WorldObject* object : objects)
	{
		auto* stateble = dynamic_cast<IStateble*>(object);
		if (stateble && stateble->getStateKey() == key)
			return object;
	}
	return nullptr;
}
} // namespace

std::vector<WorldObject*> DefaultActionObject::resolveTargets(const Json::Value& customProperties,
                                                              const std::vector<WorldObject*>& objects)
{
	std::vector<WorldObject*> targets;
	if (!customProperties.isObject() || !customProperties.isMember("ActionInfo"))
		return targets;
	const Json::Value& info = customProperties["ActionInfo"];
	const Json::Value list = info.isObject() ? info.get("Objects", Json::Value()) : Json::Value();
	// An object is accepted as well as an array; iterating it visits its values.
	if (!list.isArray() && !list.isObject())
		return targets;
	for (const Json::Value& element : list)
	{
		// Numbers convert too, so 42 is looked up as "42"; asString would throw on an array or
		// object.
		if (!element.isObject() || !element.isMember("ObjectGUID") ||
		    !element["ObjectGUID"].isConvertibleTo(Json::stringValue))
			continue;
		// A key that names no object is skipped (a content miss); one named twice is listed twice.
		const std::string key = element["ObjectGUID"].asString();
		if (WorldObject* target = findObjectByStateKey(objects, key))
			targets.push_back(target);
		else
			ContentMiss::report("DefaultActionObject", ContentMiss::kObject, key);
	}
	return targets;
}

bool DefaultActionObject::createView()
{
	DefaultWorldObject::createView();
	LevelObjectServices* services = LevelObjectServices::get();
	// Without services or a world there are no targets, but the display still stands.
	const std::vector<WorldObject*>* objects = services && _world ? services->objectsOf(_world) : nullptr;
	if (objects)
	{
		std::vector<WorldObject*> found = resolveTargets(getCustomProperties(), *objects);
		_targets.insert(_targets.end(), found.begin(), found.end());
	}
	return true;
}
