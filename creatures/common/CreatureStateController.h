#pragma once

#include "creatures/common/CreatureStateWiring.h"

class DamageInfo;
class DamageItem;

/// The root of a creature family's state controllers in the common operation order: one
/// behaviour state of one creature. Families name their own root by deriving from it with
/// their default state id.
template <typename Owner, int DefaultId = 0>
class CreatureStateController : public CreatureStateWiring<Owner>
{
public:
	CreatureStateController() = default;
	virtual ~CreatureStateController() = default;
	CreatureStateController(const CreatureStateController&) = delete;
	CreatureStateController& operator=(const CreatureStateController&) = delete;

	virtual void update(float dt) = 0;
	virtual void enter() {}
	virtual void exit() {}
	virtual void handleEvent(int event, void* argument)
	{
		(void)event;
		(void)argument;
	}
	/// A new info that the caller owns, or null.
	virtual DamageInfo* getDamageInfo(DamageItem* item)
	{
		(void)item;
		return nullptr;
	}
	virtual int getStateId() const { return DefaultId; }
};
