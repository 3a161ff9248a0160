#pragma once

#include "creatures/common/CreatureBehaviourHandler.h"

#include <memory>

class Player;
class Unborn;

/// An unborn's mind: called in beside the player by the level script, it chases the player and
/// attacks a turned back; dismissed, it fades away.
class UnbornHandler final : public CreatureBehaviourHandler
{
public:
	enum State
	{
		Idle = 0,
		Spawn = 1,
		Appearing = 2,
		Chase = 3,
		Attack = 4,
		Dismiss = 5
	};

	UnbornHandler(Unborn* unborn, Player* player);
	/// The callbacks it gave the unborn go quiet (the unborn may be gone already).
	~UnbornHandler() override;

	/// Takes its callbacks back.
	bool stop() override;
	void update(float dt) override;

	int getState() const { return _behaviourState; }
	/// What the level script sets: Spawn to call the unborn in, Dismiss to send it away.
	void setState(int state) { _behaviourState = state; }

	/// The side of the player it rises on (1 left, 2 right; anything else: at the player).
	int side = 0;

private:
	/// Takes over the unborn's dead, born and appeared callbacks.
	void wireCreature() override;
	void putCreatureInPlay() override;

	void spawn();
	void chase();
	void attack();

	Unborn* _unborn;
	Player* _player;
	std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
