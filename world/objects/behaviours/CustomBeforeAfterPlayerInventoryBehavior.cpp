/*
 * Puts script hooks around an item exchange and leaves the verdict in result. Both queries first
 * set their three kept answers to kStop, then let the hooks replace them, and reach the object
 * only if the deciding hook says kGoOn or is not installed. The object's own answer then sets
 * result, and the after hook runs only on kGoOn.
 */
#include "player/inventory/CustomBeforeAfterPlayerInventoryBehavior.h"

#include "player/inventory/InteractionInventoryObject.h"

namespace
{
/// The hook's answer replaces the kept one; a hook that answers nothing leaves a refusal.
void keep(std::unique_ptr<InteractionActionState>& kept, InteractionActionState* answer)
{
	// Takes ownership: reset deletes the previous answer, so a hook must hand over a newly
	// allocated state.
	if (answer)
		kept.reset(answer);
	else
		kept = std::make_unique<InteractionActionState>();
}

void refuse(std::unique_ptr<InteractionActionState>& kept)
{
	kept->state = InteractionActionState::kStop;
}
} // namespace

CustomBeforeAfterPlayerInventoryBehavior::CustomBeforeAfterPlayerInventoryBehavior()
	: beforeGiveState(std::make_unique<InteractionActionState>())
	, giveState(std::make_unique<InteractionActionState>())
	, afterGiveState(std::make_unique<InteractionActionState>())
	, beforeUseState(std::make_unique<InteractionActionState>())
	, useState(std::make_unique<InteractionActionState>())
	, afterUseState(std::make_unique<InteractionActionState>())
{
}

CustomBeforeAfterPlayerInventoryBehavior::~CustomBeforeAfterPlayerInventoryBehavior() = default;

std::set<InventoryObject*> CustomBeforeAfterPlayerInventoryBehavior::onGive(InteractionInventoryObject* object)
{
	result = InteractionActionState::kStop;
	refuse(beforeGiveState);
	refuse(giveState);
	refuse(afterGiveState);
	std::set<InventoryObject*> items;
	if (beforeGive)
		keep(beforeGiveState, beforeGive());
	if (give)
		keep(giveState, give());
	// Without a give hook giveState is still kStop, so the second test is what lets the object
	// decide alone. If give answers kGoOn with two items, the object agrees and afterGive adds a
	// third, the caller gets three.
	if (giveState->state == InteractionActionState::kGoOn || !give)
	{
		items.insert(giveState->items.begin(), giveState->items.end());
		result = object && object->onItemTakeBack() ? InteractionActionState::kGoOn : InteractionActionState::kStop;
	}
	if (result == InteractionActionState::kGoOn && afterGive)
	{
		keep(afterGiveState, afterGive());
		items.insert(afterGiveState->items.begin(), afterGiveState->items.end());
	}
	return items;
}

void CustomBeforeAfterPlayerInventoryBehavior::onUse(InteractionInventoryObject* object, InventoryObject* item)
{
	result = InteractionActionState::kStop;
	refuse(beforeUseState);
	refuse(useState);
	refuse(afterUseState);
	if (beforeUse)
		keep(beforeUseState, beforeUse());
	if (use)
		keep(useState, use(item));
	// A null object ends as kStop here even when the hook agreed.
	if (useState->state == InteractionActionState::kGoOn || !use)
		result = object && object->onItemUse() ? InteractionActionState::kGoOn : InteractionActionState::kStop;
	if (result == InteractionActionState::kGoOn && afterUse)
		keep(afterUseState, afterUse(item));
}
