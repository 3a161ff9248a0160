#pragma once

#include "player/PlayerStateTypeId.h"

class b2Body;
class BodyMovementController;
class DamageInfo;
class DamageItem;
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
	/// The damage command: picks the death by the damage type. True when consumed (also when
	/// the damage was ignored or not above zero).
	virtual bool handleDamage(PlayerStateCommand* command);
	/// The look-at command: hands the view point (or null) to the player. True when consumed.
	virtual bool handleInteraction(PlayerStateCommand* command);
	virtual PlayerStateTypeId getStateType() { return PlayerStateTypeId::Other; }
	/// What the state's swing deals now; null when it deals nothing. The caller owns it.
	virtual DamageInfo* getAttackDamageInfo(DamageItem*) { return nullptr; }
	/// On a round planet: the main body turned upright toward the gravity point.
	virtual void alignToGravity(float dt);
	virtual void updateMovement(float dt);
	/// Mirrors the skeleton for the facing: 1 left, 2 right, anything else nothing.
	virtual void setDirection(int direction);

	/// Set by `Player::setState` before `enter`; none of them is owned.
	void attach(Player* player, b2Body* mainBody, BodyMovementController* movement, SkeletonAnimationBody* skeleton);

	Player* getPlayer() const { return _player; }

protected:
	/// Plays on track 0 when the skeleton exists.
	void play(const char* animation, bool loop);
	/// Whether the animation playing on track 0 is this one.
	bool isPlaying(const char* animation) const;
	/// Clears every listener a state may have installed on the skeleton.
	void removeListeners();

	Player* _player = nullptr;
	b2Body* _mainBody = nullptr;
	BodyMovementController* _movement = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
};
