#pragma once

#include "creatures/common/CreatureStateWiring.h"
#include "creatures/priest/PriestEvent.h"

class DamageInfo;
class DamageItem;
class Priest;

/// One behaviour state of a priest. The priest's states are made once and reused; every state
/// but Death runs the priest's damage rule before its own events.
class PriestStateController : public CreatureStateWiring<Priest>
{
public:
	PriestStateController() = default;
	virtual ~PriestStateController() = default;
	PriestStateController(const PriestStateController&) = delete;
	PriestStateController& operator=(const PriestStateController&) = delete;

	virtual void enter() = 0;
	virtual void exit() = 0;
	virtual void update(float dt) = 0;
	virtual void handleEvent(int event, void* argument) = 0;
	virtual DamageInfo* getDamageInfo(DamageItem* item)
	{
		(void)item;
		return nullptr;
	}
	virtual int getStateId() const { return 0; }

protected:
	/// The priest's facing applied to the skeleton.
	void faceMovement();
	/// The damage rule for event 0; true when the event was damage (handled or ignored).
	bool handleDamage(int event, void* argument);
	/// The event listener cleared (the completion listener stays).
	void clearEventListener();
};
