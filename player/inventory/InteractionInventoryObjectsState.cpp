/*
 * Keeps one item's record for an object that accepts items and turns it into JSON and back. The
 * key is built once from owner and GUID: owner "door" and item "key" give "IIOP_door_key".
 */
#include "world/properties/InteractionInventoryObjectsState.h"

#include "player/InventoryObject.h"
#include "app/state/ObjectState.h"

InteractionInventoryObjectsState::InteractionInventoryObjectsState(const std::string& guid, bool used, int action,
                                                                   const std::string& owner)
	: itemGuid(guid)
	, isUsed(used)
	, actionType(action)
	, ownerKey(owner)
	, stateKey("IIOP_" + owner + "_" + guid)
{
}

ObjectState* InteractionInventoryObjectsState::save()
{
	Json::Value value(Json::objectValue);
	value["InventoryObjectGuid"] = itemGuid;
	value["IsUsed"] = isUsed;
	value["ActionType"] = actionType;
	return new ObjectState(value, &stateKey);
}

bool InteractionInventoryObjectsState::load(ObjectState* state)
{
	if (!state)
		return false;
	const Json::Value value = state->getState();
	// A state that is no JSON object still counts as loaded and leaves the fields as they were.
	if (!value.isObject())
		return true;
	// A loaded GUID leaves stateKey as the constructor built it.
	if (value["InventoryObjectGuid"].isString())
		itemGuid = value["InventoryObjectGuid"].asString();
	if (value["IsUsed"].isBool())
		isUsed = value["IsUsed"].asBool();
	if (value["ActionType"].isInt())
		actionType = value["ActionType"].asInt();
	return true;
}

std::string InteractionInventoryObjectsState::guidOf(InventoryObject* item)
{
	auto* stateble = dynamic_cast<IStateble*>(item);
	return stateble ? stateble->getStateKey() : std::string();
}
