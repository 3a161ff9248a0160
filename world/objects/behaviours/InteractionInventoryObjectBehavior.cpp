#include "player/inventory/InteractionInventoryObjectBehavior.h"

#include "player/inventory/InteractionInventoryObject.h"
#include "world/objects/behaviours/InteractionActionState.h"

std::set<InventoryObject*> InteractionInventoryObjectBehavior::onGive(InteractionInventoryObject* object)
{
	// Giving asks the object whether it gives, never whether it takes: taking moves objects on.
	result = object && object->onItemTakeBack() ? InteractionActionState::kGoOn : InteractionActionState::kStop;
	return {};
}

void InteractionInventoryObjectBehavior::onUse(InteractionInventoryObject* object, InventoryObject*)
{
	result = object && object->onItemUse() ? InteractionActionState::kGoOn : InteractionActionState::kStop;
}
