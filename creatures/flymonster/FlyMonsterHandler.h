#pragma once

#include "creatures/common/CreatureBehaviourHandler.h"

class FlyMonster;
class Player;

/// Steers one fly monster: asleep until the player comes near, then chase, attack while
/// holding the attack distance, rest after each attack, give up on a player who stays away.
class FlyMonsterHandler final : public CreatureBehaviourHandler
{
public:
	enum State
	{
		Inactive = 0,
		Asleep = 1,
		Awake = 2,
		Lost = 3,
		Chase = 4,
		ChaseLost = 5,
		Attack = 6,
		Rest = 7
	};

	FlyMonsterHandler(FlyMonster* monster, Player* player);
	~FlyMonsterHandler() override;

	/// Takes its callbacks back off the monster.
	bool stop() override;
	void update(float dt) override;

	int getState() const { return _behaviourState; }
	void setState(int state) { _behaviourState = state; }

private:
	/// Its attack, damage and light callbacks ours.
	void wireCreature() override;
	/// Asleep on its perch when its scene sits it, otherwise out of play.
	void putCreatureInPlay() override;
	bool isCreatureDead() const override;

	void order(int event);
	void removeCallbacks();

	FlyMonster* _monster;
	Player* _player;
	float _lostTime = 0.0f;
	float _chaseLostTime = 0.0f;
	float _restingTime = 0.0f;
};
