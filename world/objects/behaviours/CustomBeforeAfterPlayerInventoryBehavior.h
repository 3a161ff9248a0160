#pragma once

#include "world/objects/behaviours/InteractionActionState.h"
#include "player/inventory/InteractionInventoryObjectBehavior.h"

#include <functional>
#include <memory>

/// A level script's wrap around giving and accepting items: a hook before, one that decides and
/// one after, for each; their answers are kept until the next query.
class CustomBeforeAfterPlayerInventoryBehavior final : public InteractionInventoryObjectBehavior
{
public:
	CustomBeforeAfterPlayerInventoryBehavior();
	~CustomBeforeAfterPlayerInventoryBehavior() override;

	/// beforeGive, give (kStop refuses), then the object's own give condition and afterGive;
	/// answers the items the hooks handed out.
	std::set<InventoryObject*> onGive(InteractionInventoryObject* object) override;
	/// beforeUse, use (kStop refuses), then the object's own accept condition and afterUse.
	void onUse(InteractionInventoryObject* object, InventoryObject* item) override;

	/// The latest answers; each starts as kStop with no items.
	std::unique_ptr<InteractionActionState> beforeGiveState;
	std::unique_ptr<InteractionActionState> giveState;
	std::unique_ptr<InteractionActionState> afterGiveState;
	std::unique_ptr<InteractionActionState> beforeUseState;
	std::unique_ptr<InteractionActionState> useState;
	std::unique_ptr<InteractionActionState> afterUseState;

	/// Each hook answers a new state (or null: the previous answer is kept as kStop).
	std::function<InteractionActionState*()> beforeGive;
	std::function<InteractionActionState*()> give;
	std::function<InteractionActionState*()> afterGive;
	std::function<InteractionActionState*()> beforeUse;
	std::function<InteractionActionState*(InventoryObject*)> use;
	std::function<InteractionActionState*(InventoryObject*)> afterUse;
};
