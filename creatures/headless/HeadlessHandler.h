#pragma once

#include "creatures/common/CreatureBehaviourHandler.h"

class Headless;
class Player;

/// A headless's mind: wakes it when the player comes near, walks it after the player, makes it
/// swing at a player within reach in front of it, and gives up when the player stays away.
class HeadlessHandler final : public CreatureBehaviourHandler
{
public:
	enum AIState
	{
		Asleep = 0,
		Alert = 1,
		Follow = 2,
		Attack = 3,
		Off = 5
	};

	HeadlessHandler(Headless* headless, Player* player);

	void update(float dt) override;

	int getAiState() const { return _behaviourState; }
	float getFollowTimer() const { return _followTimer; }
	float getLostTimer() const { return _lostTimer; }

private:
	/// The headless into its start state; the behaviour state from its "InitialState".
	void putCreatureInPlay() override;
	bool isCreatureDead() const override;
	bool isCreatureRestored() const override;

	/// The player seen from the headless: distance, position in its own frame, side (0, 1, 2).
	struct Sight
	{
		float distance = 0.0f;
		float localX = 0.0f;
		float localY = 0.0f;
		int side = 0;
	};

	bool look(Sight& sight) const;
	bool playerDead() const;
	int facing() const;
	/// Move event toward the side (nothing for side 0).
	void face(int side);
	void send(int event);
	void alert(const Sight& sight);
	void follow(const Sight& sight, float dt);
	void attack(const Sight& sight);

	Headless* _headless;
	Player* _player;
	float _followTimer = 0.0f;
	float _lostTimer = 0.0f;
};
