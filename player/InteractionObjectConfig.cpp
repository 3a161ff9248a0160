#include "player/InteractionObjectConfig.h"

InteractionObjectConfig::InteractionObjectConfig(const std::string& ownerKey, const Json::Value& interactionObject)
	: _ownerKey(ownerKey)
	, _description(interactionObject)
{
}

InteractionObjectConfig::~InteractionObjectConfig() = default;
