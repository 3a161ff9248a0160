/*
 * Turns a fixture's JSON into an interaction type and, for inventory use only, a list of item
 * templates. The constructor does all the parsing, and findTemplate later searches that list.
 * Values of the wrong JSON type are skipped or replaced by defaults, without a report.
 */
#include "world/properties/InteractionObjectConfig.h"

#include "world/properties/InteractionInventoryObjectsState.h"

namespace
{
// The match is case-sensitive: "Get" gives Get, while "get", a missing value or a number gives
// All.
int actionTypeOf(const Json::Value& text)
{
	const std::string name = text.isString() ? text.asString() : std::string();
	if (name == "Apply")
		return InventoryActionType::Apply;
	if (name == "Get")
		return InventoryActionType::Get;
	if (name == "Spawn")
		return InventoryActionType::Spawn;
	return InventoryActionType::All;
}
} // namespace

InteractionObjectConfig::InteractionObjectConfig(const std::string& ownerKey, const Json::Value& interactionObject)
	: _ownerKey(ownerKey)
	, _description(interactionObject)
{
	// Must precede the key lookups, which JsonCpp rejects on values such as strings or arrays.
	if (!interactionObject.isObject())
		return;
	const Json::Value& type = interactionObject["Type"];
	if (type.isString() && type.asString() == "Action")
		_type = Action;
	else if (type.isString() && type.asString() == "Inventory")
		_type = Inventory;
	if (_type != Inventory)
		return;
	const Json::Value& items = interactionObject["InteractionInventoryObjects"];
	if (items.isArray())
		for (Json::ArrayIndex i = 0; i < items.size(); ++i)
			readTemplate(items[i]);
	else if (items.isObject())
		for (const std::string& name : items.getMemberNames())
			readTemplate(items[name]);
}

InteractionObjectConfig::~InteractionObjectConfig() = default;

void InteractionObjectConfig::readTemplate(const Json::Value& element)
{
	if (!element.isObject())
		return;
	// A missing GUID becomes an empty string, and the template is still added.
	const std::string guid = element["GUID"].isString() ? element["GUID"].asString() : std::string();
	const bool used = element["IsUsed"].isBool() && element["IsUsed"].asBool();
	_templates.push_back(
		std::make_unique<InteractionInventoryObjectsState>(guid, used, actionTypeOf(element["Action"]), _ownerKey));
}

// With duplicate GUIDs the first one read wins. The result belongs to this config; null means no
// match.
const InteractionInventoryObjectsState* InteractionObjectConfig::findTemplate(const std::string& itemGuid) const
{
	for (const auto& entry : _templates)
		if (entry->itemGuid == itemGuid)
			return entry.get();
	return nullptr;
}
