#pragma once

#include <set>

class InteractionInventoryObject;
class InventoryObject;

/// How an object that takes items gives and accepts them once a level script has wrapped it;
/// each query leaves its verdict in result.
class InteractionInventoryObjectBehavior
{
public:
	InteractionInventoryObjectBehavior() = default;
	virtual ~InteractionInventoryObjectBehavior() = default;

	InteractionInventoryObjectBehavior(const InteractionInventoryObjectBehavior&) = delete;
	InteractionInventoryObjectBehavior& operator=(const InteractionInventoryObjectBehavior&) = delete;

	/// The player acts on the object: items handed out besides what the object gives back;
	/// result kGoOn lets the object give back its own items too.
	virtual std::set<InventoryObject*> onGive(InteractionInventoryObject* object);
	/// The player offers the item: result kGoOn lets the object take it.
	virtual void onUse(InteractionInventoryObject* object, InventoryObject* item);

	/// 0 before the first query, then InteractionActionState::kGoOn or kStop.
	int result = 0;
};
