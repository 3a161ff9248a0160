#pragma once

#include "creatures/common/CreatureStateController.h"
#include "creatures/armormonster/ArmorMonsterEvent.h"

class ArmorMonster;

/// One behaviour state of an armour monster. Its states are made once and reused.
class ArmorMonsterStateController : public CreatureStateController<ArmorMonster, ArmorMonsterStateId::None>
{
public:
	void update(float dt) override { defaultUpdate(dt); }

protected:
	void faceMovement();
	/// The barrier rule for event 6; true when the event was damage.
	bool takeHit(int event, void* argument);
	/// Plays the animation once; at its end the call runs (while this state is current).
	template <typename F>
	void playOnce(const char* animation, F then)
	{
		play(animation, false);
		onComplete(then);
	}
};
