/*
 * Reads single values out of saved JSON and forms the keys that handlers are saved under. stateOf
 * comes first and gives an object in every case, so the readers can be used on its result without
 * further checks.
 */
#include "creatures/common/CreatureStateKeys.h"

#include "app/state/StateFileStorage.h"
#include "view/parallax/ParallaxJson.h"
#include "app/state/ObjectState.h"

namespace CreatureStateKeys
{
Json::Value stateOf(ObjectState* record)
{
	if (!record)
		return Json::Value(Json::objectValue);
	Json::Value state = record->getState();
	return state.isObject() ? state : Json::Value(Json::objectValue);
}

int readInt(const Json::Value& state, const char* key)
{
	return parallaxjson::readInt(state, key, 0);
}

float readFloat(const Json::Value& state, const char* key)
{
	return parallaxjson::readFloat(state, key, 0.0f);
}

bool readBool(const Json::Value& state, const char* key)
{
	// The object check comes before the lookup, because indexing a JSON value of another kind by
	// name is an error in jsoncpp.
	const Json::Value& value = state.isObject() ? state[key] : Json::Value::nullSingleton();
	if (value.isBool())
		return value.asBool();
	// Numbers are accepted as flags too: 0 is false and 1 is true.
	if (value.isNumeric())
		return value.asDouble() != 0.0;
	return false;
}

std::string readString(const Json::Value& state, const char* key)
{
	return parallaxjson::readString(state, key);
}

std::string handlerKey(const std::string& prefix, const std::string& creatureKey)
{
	return makeStateKey(prefix + creatureKey);
}
} // namespace CreatureStateKeys
