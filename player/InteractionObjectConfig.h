#pragma once

#include <json/value.h>

#include <string>

/// How the player may interact with one fixture of an object (action or inventory use).
/// Built from the fixture's "InteractionObject" setting; the fixture's record owns it.
class InteractionObjectConfig
{
public:
	InteractionObjectConfig(const std::string& ownerKey, const Json::Value& interactionObject);
	virtual ~InteractionObjectConfig();

	InteractionObjectConfig(const InteractionObjectConfig&) = delete;
	InteractionObjectConfig& operator=(const InteractionObjectConfig&) = delete;

	const std::string& getOwnerKey() const { return _ownerKey; }
	const Json::Value& getDescription() const { return _description; }

private:
	std::string _ownerKey;
	Json::Value _description;
};
