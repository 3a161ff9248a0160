#pragma once

#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

class InteractionInventoryObjectsState;

/// How the player may interact with one fixture of an object (action or inventory use).
/// Built from the fixture's "InteractionObject" setting; the fixture's record owns it.
class InteractionObjectConfig
{
public:
	enum Type : int
	{
		Action = 0,
		Inventory = 1
	};

	InteractionObjectConfig(const std::string& ownerKey, const Json::Value& interactionObject);
	virtual ~InteractionObjectConfig();

	InteractionObjectConfig(const InteractionObjectConfig&) = delete;
	InteractionObjectConfig& operator=(const InteractionObjectConfig&) = delete;

	const std::string& getOwnerKey() const { return _ownerKey; }
	const Json::Value& getDescription() const { return _description; }
	int getType() const { return _type; }
	/// The items the object accepts through this fixture; their item is always null.
	const std::vector<std::unique_ptr<InteractionInventoryObjectsState>>& getTemplates() const { return _templates; }
	/// The first template about the item of that GUID, or null.
	const InteractionInventoryObjectsState* findTemplate(const std::string& itemGuid) const;

private:
	void readTemplate(const Json::Value& element);

	std::string _ownerKey;
	Json::Value _description;
	int _type = Action;
	std::vector<std::unique_ptr<InteractionInventoryObjectsState>> _templates;
};
