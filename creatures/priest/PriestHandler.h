#pragma once

#include "creatures/common/CreatureBehaviourHandler.h"

class BaseWorldObject;
class Priest;

/// A priest's mind: walks it at its target, turns it round, and picks the fist or the crook by
/// the distance to the target.
class PriestHandler final : public CreatureBehaviourHandler
{
public:
	enum State
	{
		Approach = 0,
		InReach = 1,
		DistanceAttack = 2
	};

	PriestHandler(Priest* priest, BaseWorldObject* target);

	void update(float dt) override;
	bool hasPhysicsState() override { return false; }

	int getState() const { return _behaviourState; }

	float closeRange = 3.5f;
	float attackRange = 7.6f;

private:
	void putCreatureInPlay() override;

	Priest* _priest;
	BaseWorldObject* _target;
};
