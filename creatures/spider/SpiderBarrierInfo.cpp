/*
 * Turns a barrier's JSON property text into its active flag and an ordered list of actions. Text
 * that cannot be parsed, or is not an object, leaves the defaults: active, with nothing to do.
 */
#include "creatures/spider/SpiderBarrierInfo.h"

#include "app/services/Logger.h"
#include "creatures/spider/Spider.h"

#include <json/reader.h>

#include <memory>

namespace
{
bool parseJson(const std::string& text, Json::Value& out)
{
	if (text.empty())
		return false;
	Json::CharReaderBuilder builder;
	std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
	std::string errors;
	// Bad text normally makes parse return false, but it can also throw, for example on very deep
	// nesting; both end as a failed parse.
	try
	{
		return reader->parse(text.data(), text.data() + text.size(), &out, &errors);
	}
	catch (const std::exception&)
	{
		return false;
	}
}

SpiderAction actionOf(const Json::Value& element, int index)
{
	SpiderAction action;
	const Json::Value& kind = element["Action"];
	// A missing kind goes through the same table as an unknown name and becomes 9; a missing count
	// becomes 1.
	action.kind = Spider::stateIdFromAnimationName(kind.isString() ? kind.asString() : "NONE");
	action.count = element["ActionCount"].isInt() ? element["ActionCount"].asInt() : 1;
	action.index = index;
	return action;
}
} // namespace

SpiderBarrierInfo::SpiderBarrierInfo(b2Body* body, int objectId, const std::string& name) :
	body(body), objectId(objectId), name(name)
{
}

void SpiderBarrierInfo::readProperties(const std::string& customProperty)
{
	Json::Value properties;
	if (!parseJson(customProperty, properties) || !properties.isObject())
		return;
	if (properties["Active"].isBool())
		active = properties["Active"].asBool();
	// The single form needs both members and wins over "Actions", which is then not read.
	if (properties.isMember("Action") && properties.isMember("ActionCount"))
	{
		actions.push_back(actionOf(properties, 0));
		return;
	}
	const Json::Value& list = properties["Actions"];
	if (!list.isArray())
		return;
	// The index counts kept actions only, so if the second of three elements is skipped, the third
	// gets index 1.
	for (Json::ArrayIndex i = 0; i < list.size(); ++i)
		if (list[i].isObject())
			actions.push_back(actionOf(list[i], static_cast<int>(actions.size())));
		else
			Logger::getInstance()->log("Spider barrier " + name + ": an action that is not an object; skipped");
}
