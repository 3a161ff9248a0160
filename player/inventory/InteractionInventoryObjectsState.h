#pragma once

#include "app/state/IStateble.h"

#include <string>

class InventoryObject;

/// What an accepting object may do with one item: take it, give it back, both, or put it
/// back into the world.
namespace InventoryActionType
{
enum : int
{
	Apply = 0,
	Get = 1,
	All = 2,
	Spawn = 3
};
} // namespace InventoryActionType

/// One item an object accepts and whether the object holds it now; saved with the level's
/// checkpoints under "IIOP_" + owner + "_" + item GUID.
class InteractionInventoryObjectsState final : public IStateble
{
public:
	InteractionInventoryObjectsState(const std::string& itemGuid, bool isUsed, int actionType,
	                                 const std::string& ownerKey);

	InteractionInventoryObjectsState(const InteractionInventoryObjectsState&) = delete;
	InteractionInventoryObjectsState& operator=(const InteractionInventoryObjectsState&) = delete;

	const std::string& getStateKey() override { return stateKey; }
	ObjectState* save() override;
	/// Only the members present change; the key and the item stay.
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return false; }

	/// Whether the object may take the item (Apply or All).
	bool canApply() const { return actionType == InventoryActionType::Apply || actionType == InventoryActionType::All; }
	/// Whether the object may hand the item back to the player (Get or All).
	bool canGet() const { return actionType == InventoryActionType::Get || actionType == InventoryActionType::All; }

	/// The state key of a pick-up item (its GUID in the configurations); empty for an item that
	/// is no world object.
	static std::string guidOf(InventoryObject* item);

	std::string itemGuid;
	/// Not owned; null in a configuration's templates.
	InventoryObject* item = nullptr;
	bool isUsed = false;
	int actionType = InventoryActionType::All;
	std::string ownerKey;
	std::string stateKey;
};
