#pragma once

#include "creatures/common/CreatureBehaviourHandler.h"

#include <memory>

class HeadlessFast;
class Player;

/// A fast headless's mind: wakes it, closes in and dashes at the player from a distance, swings
/// when it reaches the player, and dashes again while the player stays close.
class HeadlessFastHandler final : public CreatureBehaviourHandler
{
public:
	enum AIState
	{
		Asleep = 0,
		Alert = 1,
		Approach = 2,
		Dash = 3,
		Follow = 4,
		Attack = 5,
		Off = 7
	};

	HeadlessFastHandler(HeadlessFast* headless, Player* player);
	/// The callbacks it gave the creature go quiet (the creature may be gone already).
	~HeadlessFastHandler() override;

	/// Takes its callbacks back from the creature.
	bool stop() override;
	void update(float dt) override;

	int getAiState() const { return _behaviourState; }

private:
	/// Its dash and flinch callbacks ours.
	void wireCreature() override;
	/// The creature into its start state; the behaviour state from its "InitialState".
	void putCreatureInPlay() override;
	bool isCreatureDead() const override;
	bool isCreatureRestored() const override;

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
	void face(int side);
	void send(int event);
	void alert(const Sight& sight);
	void approach(const Sight& sight, float dt);
	void follow(const Sight& sight, float dt);
	void attack(const Sight& sight);
	/// The follow sound now and then.
	void followTimerStep(const Sight& sight, float dt);
	/// Out of follow reach long enough: back to Alert.
	void lostTimerStep(float dt);

	HeadlessFast* _headless;
	Player* _player;
	float _followTimer = 0.0f;
	float _lostTimer = 0.0f;
	/// Cleared when the handler goes; the creature's callbacks check it first.
	std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
