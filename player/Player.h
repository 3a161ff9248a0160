#pragma once

#include "player/PlayerStateTypeId.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class BodyMovementController;
class PlayerStateCommandsPool;
class PlayerStateController;
class PlayerViewPoint;

/// The character the person playing controls; what it does is up to its current state.
class Player final : public DefaultWorldObject, public LogicEntity
{
public:
	Player();
	~Player() override;

	Player(const Player&) = delete;
	Player& operator=(const Player&) = delete;

	int getType() override;

	// LogicEntity: the current state's step, then the states it replaced are freed.
	void fixedUpdate(float dt) override;

	/// Takes ownership (null allowed). The old state is exited and kept until the next fixed
	/// update, since states usually replace themselves from inside their own calls.
	void setState(PlayerStateController* state);
	/// Hands the pooled command of the id, carrying the argument, to the current state.
	void sendCommand(int id, void* argument);
	/// Ends a jump in progress, as releasing the jump key does.
	void stopJump();
	PlayerStateTypeId getStateType() const;
	bool isDead() const { return getStateType() == PlayerStateTypeId::Dead; }

	/// The view point the head turns to: a higher Order wins; otherwise the newer one, while
	/// the current one is kept for a lower Order. Null clears it.
	void setLookTarget(PlayerViewPoint* target);

	/// The body's movement controller (not owned; may be null). States get it when entered.
	void setMovementController(BodyMovementController* movement) { _movement = movement; }
	BodyMovementController* getMovementController() const { return _movement; }
	/// The movement controller's facing: 1 left, 2 right; 1 without a controller.
	int getFacing() const;

	PlayerStateController* getCurrentState() const { return _currentState.get(); }

	/// Callbacks the level installs, fired by the player's states: 0 when a death sequence
	/// ends, 1 at the "action" event of the action animation, 19 when a hit is about to kill.
	std::array<std::function<void()>, 20> hooks;
	/// Fired by the light-aura state at the "light_flash" event of the "Light" animation.
	std::function<void()> lightFlashCallback;
	/// Set while dialogs are queued: Jump and StopJump commands are dropped, so the continue key
	/// does not make the player jump.
	bool jumpLock = false;
	PlayerStateCommandsPool* getCommandsPool() const { return _commandPool.get(); }
	PlayerViewPoint* getLookTarget() const { return _lookTarget; }

private:
	void deleteReplacedStates();

	std::unique_ptr<PlayerStateController> _currentState;
	std::vector<std::unique_ptr<PlayerStateController>> _replacedStates;
	std::unique_ptr<PlayerStateCommandsPool> _commandPool;
	PlayerViewPoint* _lookTarget = nullptr;
	BodyMovementController* _movement = nullptr;
};
