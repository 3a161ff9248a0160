#pragma once

#include "creatures/common/CreatureBehaviourHandler.h"

class ArmorMonster;
class Player;

/// Steers one armour monster: on guard, following, attacking within reach, giving up a lost
/// player, resting out its stun; a blocked or stunned hit throws the player back.
class ArmorMonsterHandler final : public CreatureBehaviourHandler
{
public:
	enum State
	{
		Inactive = 0,
		Idle = 1,
		Follow = 2,
		Lost = 3,
		Attack = 4,
		Recover = 5
	};

	ArmorMonsterHandler(ArmorMonster* monster, Player* player);
	~ArmorMonsterHandler() override;

	/// Takes its callbacks back off the monster.
	bool stop() override;
	void update(float dt) override;

	void knockPlayerBack();
	int getState() const { return _behaviourState; }
	void setState(int state) { _behaviourState = state; }

private:
	/// Its stun, damage and blocked-hit callbacks ours.
	void wireCreature() override;
	/// Idle or out of play, as its scene starts it.
	void putCreatureInPlay() override;

	void order(int event);
	void removeCallbacks();

	ArmorMonster* _monster;
	Player* _player;
	float _lostTime = 0.0f;
	float _recoverTime = 0.0f;
};
