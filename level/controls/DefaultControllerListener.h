#pragma once

#include "input/ControlAction.h"
#include "input/ControllerKeyEventListener.h"
#include "input/GameKeyCode.h"
#include "world/entities/LogicEntity.h"
#include "app/state/IStateble.h"

#include <array>
#include <functional>
#include <set>
#include <string>

class BaseLevelLogic;
class Player;
class PlayerInventory;

/// The level's bridge from the keys, mouse and pads to the player: it follows which keys hold
/// each game action and, every physics step, turns the actions into player commands.
class DefaultControllerListener final : public ControllerKeyEventListener, public LogicEntity, public IStateble
{
public:
	explicit DefaultControllerListener(BaseLevelLogic* level);
	~DefaultControllerListener() override;

	DefaultControllerListener(const DefaultControllerListener&) = delete;
	DefaultControllerListener& operator=(const DefaultControllerListener&) = delete;

	/// Follows every event and never consumes one.
	bool onKeyEvent(ControllerKeyEvent* event) override;

	/// Steps with the physics from now on, or no longer.
	void attach();
	void detach();
	void onKeyDown(GameKeyCode key, float value);
	void onKeyUp(GameKeyCode key);

	// LogicEntity: the actions become commands while the mode is 1.
	void fixedUpdate(float dt) override;
	/// One step of commands to the player.
	void update();

	// IStateble: the mode, saved as "Mode".
	const std::string& getStateKey() override { return _stateKey; }
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// The choice of the inventory ring under the pointer: 0, 1 or 2.
	static int pickChoice(float mouseX, float baseX, float windowWidth);

	/// The ring's highlights made with keys become the pointer's new starting place (the level's
	/// ring is watched from the start).
	void watchInventory(PlayerInventory* ring);
	/// A player other than the level's (tests); null goes back to the level's.
	void setPlayer(Player* player) { _player = player; }
	bool isHeld(ControlAction action) const;
	float getValue(ControlAction action) const;

	/// 1 drives the player; anything else only follows the keys (scripted scenes set 0).
	int mode = 1;
	/// Whether the inventory ring is open; the ring's own work installs it. Empty: closed.
	std::function<bool()> inventoryOpen;

private:
	struct ActionState
	{
		std::set<GameKeyCode> keys;
		float value = 0.0f;
		bool wasHeld = false;
		bool fired = false;
		/// Pressed since the last step: a tap that ends within one frame still counts once.
		bool tapped = false;
		float tapValue = 0.0f;
	};

	Player* currentPlayer() const;
	ActionState& state(ControlAction action) { return _actions[static_cast<int>(action)]; }
	void press(ControlAction action, GameKeyCode key, float value);
	void release(ControlAction action, GameKeyCode key);
	/// false when the steam rule ends the step.
	bool sendMove(ControlAction action, const bool* held, const float* values, Player& player);
	void sendInventory(const bool* held, Player& player);
	bool isOpen() const { return inventoryOpen && inventoryOpen(); }

	BaseLevelLogic* _level;
	Player* _player = nullptr;
	std::array<ActionState, kControlActionCount> _actions;
	float _mouseBaseX = 0.0f;
	float _mouseBaseY = 0.0f;
	float _mouseX = 0.0f;
	float _mouseY = 0.0f;
	bool _mouseBaseSet = false;
	bool _attached = false;
	std::string _stateKey = "DefaultControllerListener";
};
