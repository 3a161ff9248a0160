#pragma once

#include "player/PlayerStateTypeId.h"

class b2Body;
class BodyMovementController;
class Player;
class PlayerStateCommand;
class SkeletonAnimationBody;

/// One state of the player's state machine; the current state alone decides what a command means.
class PlayerStateController
{
public:
	PlayerStateController() = default;
	virtual ~PlayerStateController() = default;

	PlayerStateController(const PlayerStateController&) = delete;
	PlayerStateController& operator=(const PlayerStateController&) = delete;

	virtual void enter() {}
	virtual void exit() {}
	virtual void update(float dt) = 0;
	virtual void handleCommand(PlayerStateCommand*) {}
	/// The look-at command: hands the view point (or null) to the player. True when consumed.
	virtual bool handleInteraction(PlayerStateCommand* command);
	virtual PlayerStateTypeId getStateType() { return PlayerStateTypeId::Other; }

	/// Set by `Player::setState` before `enter`; none of them is owned.
	void attach(Player* player, b2Body* mainBody, BodyMovementController* movement, SkeletonAnimationBody* skeleton);

	Player* getPlayer() const { return _player; }

protected:
	Player* _player = nullptr;
	b2Body* _mainBody = nullptr;
	BodyMovementController* _movement = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
};
