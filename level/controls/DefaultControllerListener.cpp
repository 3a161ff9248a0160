/*
 * Turns key events into player commands in two stages. onKeyEvent only records, per action, which
 * keys are down, the strongest value and any tap. In mode 1 the fixed step then calls update,
 * which takes a snapshot of that record, compares it with the previous one through wasHeld, and
 * calls the player. attach must be called before the entity manager can step the listener.
 */
#include "level/controls/DefaultControllerListener.h"

#include "app/services/PlayReport.h"
#include "app/state/GameSettings.h"
#include "engine/base/Director.h"
#include "input/ControllerKeyEvent.h"
#include "input/MouseKeyEvent.h"
#include "input/SteamControlleeHelper.h"
#include "input/SteamControllerManager.h"
#include "level/logic/BaseLevelLogic.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/inventory/PlayerInventory.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"

#include <cmath>

namespace
{
constexpr int kActions = kControlActionCount;
// An action tested with onceHeld in update must be listed here, or release would not arm it again
// after a held press.
constexpr ControlAction kOncePerPress[] = {ControlAction::Light, ControlAction::Jump, ControlAction::StrongAttack,
                                           ControlAction::WeakAttack, ControlAction::DodgeBack};

bool oncePerPress(int action)
{
	for (ControlAction once : kOncePerPress)
		if (static_cast<int>(once) == action)
			return true;
	return false;
}
} // namespace

DefaultControllerListener::DefaultControllerListener(BaseLevelLogic* level) : _level(level)
{
	if (SteamControllerManager* steam = SteamControllerManager::getInstance())
		if (SteamControlleeHelper* controllee = steam->getControllee())
			controllee->resetActionSet();
	// Only a player present now gets its inventory hooked; a ring that appears later needs its own
	// watchInventory call.
	Player* player = currentPlayer();
	if (player && player->inventory)
		watchInventory(player->inventory);
}

void DefaultControllerListener::watchInventory(PlayerInventory* ring)
{
	if (!ring)
		return;
	// A choice made with keys is where the pointer counts from, so the mouse only takes over
	// once it moves again.
	ring->selection = [this](int device) {
		if (device != SelectByKeys)
			return;
		_mouseBaseX = _mouseX;
		_mouseBaseY = _mouseY;
	};
}

DefaultControllerListener::~DefaultControllerListener()
{
	detach();
}

Player* DefaultControllerListener::currentPlayer() const
{
	if (_player)
		return _player;
	return _level ? _level->getPlayer() : nullptr;
}

void DefaultControllerListener::attach()
{
	EntityManager::getInstance()->add(this);
	_attached = true;
}

void DefaultControllerListener::detach()
{
	if (!_attached)
		return;
	// Cleared first, so the destructor can call detach again after an explicit one.
	_attached = false;
	if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
}

bool DefaultControllerListener::onKeyEvent(ControllerKeyEvent* event)
{
	if (!event)
		return false;
	const auto key = static_cast<GameKeyCode>(event->getKeyCode());
	switch (event->getKeyState())
	{
	case KEY_STATE_HELD:
	{
		// A Steam value of 0.5 is below its threshold and is handled as a release, while the same
		// value from another device is a hold.
		const float threshold = event->getControllerType() == CONTROLLER_TYPE_STEAM ? 0.65f : 0.05f;
		if (event->getValue() >= threshold)
			onKeyDown(key, event->getValue());
		else
			onKeyUp(key);
		// The wheel's event carries scroll amounts, not a place on the screen.
		if (event->getControllerType() == CONTROLLER_TYPE_MOUSE && key != GK_MOUSE_WHEEL)
		{
			// The cast relies on events of the mouse type being MouseKeyEvent objects.
			const auto* mouse = static_cast<const MouseKeyEvent*>(event);
			_mouseX = mouse->getX();
			_mouseY = mouse->getY();
		}
		break;
	}
	case KEY_STATE_RELEASED:
		onKeyUp(key);
		break;
	case KEY_STATE_PRESSED:
		// The held events that follow carry the key; a press remembered here makes a tap
		// released within the same frame still count once.
		for (int action = 0; action < kActions; ++action)
			if (actionKeySets[action].count(key))
			{
				ActionState& s = _actions[action];
				s.tapped = true;
				// A press that carries no positive value counts as a full one.
				const float value = event->getValue() > 0.0f ? event->getValue() : 1.0f;
				s.tapValue = std::fmax(s.tapValue, value);
			}
		break;
	default:
		break;
	}
	return false;
}

void DefaultControllerListener::press(ControlAction action, GameKeyCode key, float value)
{
	ActionState& s = state(action);
	s.keys.insert(key);
	// Keeps the largest value passed in until the action's last key is released.
	s.value = std::fmax(s.value, value);
}

void DefaultControllerListener::release(ControlAction action, GameKeyCode key)
{
	ActionState& s = state(action);
	s.keys.erase(key);
	// With two keys of one action down, letting go of one changes neither its value nor its fired
	// flag.
	if (!s.keys.empty())
		return;
	s.value = 0.0f;
	if (oncePerPress(static_cast<int>(action)))
		s.fired = false;
}

void DefaultControllerListener::onKeyDown(GameKeyCode key, float value)
{
	for (int action = 0; action < kActions; ++action)
		if (actionKeySets[action].count(key))
			press(static_cast<ControlAction>(action), key, value);
}

void DefaultControllerListener::onKeyUp(GameKeyCode key)
{
	for (int action = 0; action < kActions; ++action)
		if (actionKeySets[action].count(key))
			release(static_cast<ControlAction>(action), key);
}

bool DefaultControllerListener::isHeld(ControlAction action) const
{
	return !_actions[static_cast<int>(action)].keys.empty();
}

float DefaultControllerListener::getValue(ControlAction action) const
{
	return _actions[static_cast<int>(action)].value;
}

void DefaultControllerListener::fixedUpdate(float)
{
	// In other modes key states are still recorded, but nothing reaches the player.
	if (mode == 1)
		update();
}

// Sends one direction's move or stop. False means a Steam look value above 0.77 overrode a held
// direction; update then returns at once, leaving out the later commands and the wasHeld refresh.
bool DefaultControllerListener::sendMove(ControlAction action, const bool* held, const float* values, Player& player)
{
	const int index = static_cast<int>(action);
	const bool left = action == ControlAction::MoveLeft;
	if (held[index])
	{
		float v = values[index];
		if (GameSettings::getInstance()->getControllerType() == CONTROLLER_TYPE_STEAM)
		{
			if (values[static_cast<int>(ControlAction::LookDown)] > 0.77f ||
			    values[static_cast<int>(ControlAction::LookUp)] > 0.77f)
				return false;
			// A stick pushed exactly to the mark counts as pushed fully.
			v = v >= 0.85f ? 1.0f : 0.5f;
		}
		else
			v = v > 0.5f ? 1.0f : 0.5f;
		// The exact comparison works because v was just set to precisely 1.0 or 0.5; Walk halves
		// the full speed.
		if (held[static_cast<int>(ControlAction::Walk)] && v == 1.0f)
			v = 0.5f;
		if (left)
			player.moveLeft(v);
		else
			player.moveRight(v);
	}
	else if (_actions[index].wasHeld)
	{
		// Sent on the change from held to not held, so an idle direction does not keep sending
		// stops.
		if (left)
			player.stopMoveLeft();
		else
			player.stopMoveRight();
	}
	return true;
}

// Picks slot 0, 1 or 2. The 50-unit margins at the window's sides win first, then the distance
// from the base decides. With base 600 in a window 1280 wide, 560 gives 1, 500 gives 0 and 700
// gives 2; a pointer exactly on the base also gives 2.
int DefaultControllerListener::pickChoice(float mouseX, float baseX, float windowWidth)
{
	if (mouseX <= 50.0f)
		return 0;
	if (mouseX >= windowWidth - 50.0f)
		return 2;
	const float d = baseX - mouseX;
	if (std::fabs(d) > 0.0f && std::fabs(d) < 90.0f)
		return 1;
	if (d >= 90.0f)
		return 0;
	return 2;
}

void DefaultControllerListener::sendInventory(const bool* held, Player& player)
{
	const int open = static_cast<int>(ControlAction::OpenInventory);
	if (held[open])
	{
		// The pointer's place when the inventory is first held becomes the base for measuring
		// later moves; letting go clears the flag, so the next opening takes a new one.
		if (!_mouseBaseSet)
		{
			_mouseBaseX = _mouseX;
			_mouseBaseY = _mouseY;
			_mouseBaseSet = true;
		}
		player.openInventory();
		const float width = engine::Director::getInstance()->getWinSize().width;
		// Commands receive the address of a local, valid only during the call. isOpen is asked
		// again before each one, so if a command leaves it false the later ones are skipped.
		int choice = pickChoice(_mouseX, _mouseBaseX, width);
		if (held[static_cast<int>(ControlAction::InventoryMousePick)] && isOpen())
			player.sendCommand(PlayerCommandId::ChooseInventoryItem, &choice);
		// A choice made with keys moves the base to the pointer, which keeps this quiet until the
		// mouse moves sideways again.
		if (_mouseX != _mouseBaseX && isOpen())
		{
			choice = pickChoice(_mouseX, _mouseBaseX, width);
			player.sendCommand(PlayerCommandId::PointInventoryItem, &choice);
		}
		const ControlAction choices[] = {ControlAction::InventoryChoice0, ControlAction::InventoryChoice1,
		                                 ControlAction::InventoryChoice2};
		for (int slot = 0; slot < 3; ++slot)
		{
			if (!held[static_cast<int>(choices[slot])] || !isOpen())
				continue;
			int chosen = slot;
			player.sendCommand(PlayerCommandId::ChooseInventoryItem, &chosen);
			if (isOpen())
				player.sendCommand(PlayerCommandId::HighlightInventoryItem, &chosen);
		}
	}
	else if (_actions[open].wasHeld)
	{
		_mouseBaseSet = false;
		player.closeInventory();
	}
}

void DefaultControllerListener::update()
{
	Player* player = currentPlayer();
	bool held[kActions];
	float values[kActions];
	for (int action = 0; action < kActions; ++action)
	{
		const ActionState& s = _actions[action];
		// A tap pressed and released between two updates has no keys left but still counts as held
		// for this one, with its own value.
		held[action] = !s.keys.empty() || s.tapped;
		values[action] = s.keys.empty() ? s.tapValue : s.value;
	}
	// Cleared before the early returns below, so a tap made while there is no player is dropped
	// instead of firing later.
	for (ActionState& s : _actions)
	{
		s.tapped = false;
		s.tapValue = 0.0f;
	}
	if (!player)
		return;
	// Notes an action when its hold begins, judged by the previous update's wasHeld.
	if (PlayReport::get().isRecording())
		for (int action = 0; action < kActions; ++action)
			if (held[action] && !_actions[action].wasHeld)
				PlayReport::get().noteKey(controlActionName(action));
	if (!sendMove(ControlAction::MoveLeft, held, values, *player) ||
	    !sendMove(ControlAction::MoveRight, held, values, *player))
		return;

	auto onceHeld = [&](ControlAction action) {
		// True once per press: a key held over three updates gives true, false, false, until
		// release clears fired.
		ActionState& s = state(action);
		if (!held[static_cast<int>(action)] || s.fired)
			return false;
		s.fired = true;
		// A tap that is already over arms the next press at once.
		if (s.keys.empty())
			s.fired = false;
		return true;
	};
	auto released = [&](ControlAction action) {
		return !held[static_cast<int>(action)] && state(action).wasHeld;
	};

	// Repeated in every update while held, unlike the actions that go through onceHeld.
	if (held[static_cast<int>(ControlAction::Action)])
		player->action();
	else if (released(ControlAction::Action))
		player->stopAction();

	const bool light = player->hasLight && static_cast<bool>(player->hooks[Player::onLightFlash]);
	// The press is used up even without a light, so gaining one while the key is down does nothing
	// until the next press.
	if (onceHeld(ControlAction::Light))
	{
		if (light)
			player->sendCommand(PlayerCommandId::Light, nullptr);
	}
	else if (released(ControlAction::Light) && light)
		player->sendCommand(PlayerCommandId::StopLight, nullptr);

	if (onceHeld(ControlAction::Jump))
		player->jump();
	else if (released(ControlAction::Jump))
		player->stopJump();

	// Looking needs a stronger push than moving sideways: up 0.6 against right 0.8 sends nothing,
	// against right 0.3 it sends lookUp(1). Equal values send nothing either.
	const float horizontal =
		std::fmax(values[static_cast<int>(ControlAction::MoveRight)], values[static_cast<int>(ControlAction::MoveLeft)]);
	const float up = values[static_cast<int>(ControlAction::LookUp)];
	if (held[static_cast<int>(ControlAction::LookUp)])
	{
		if (up > horizontal)
			player->lookUp(up > 0.5f ? 1.0f : 0.5f);
	}
	else if (released(ControlAction::LookUp))
		player->stopLookUp();
	const float down = values[static_cast<int>(ControlAction::LookDown)];
	if (held[static_cast<int>(ControlAction::LookDown)])
	{
		if (down > horizontal)
			player->lookDown(down > 0.5f ? 1.0f : 0.5f);
	}
	else if (released(ControlAction::LookDown))
		player->stopLookDown();

	sendInventory(held, *player);

	if (onceHeld(ControlAction::StrongAttack))
		player->strongAttack();
	else if (released(ControlAction::StrongAttack))
		player->stopStrongAttack();
	if (onceHeld(ControlAction::WeakAttack))
		player->weakAttack();
	else if (released(ControlAction::WeakAttack))
		player->stopWeakAttack();
	if (onceHeld(ControlAction::DodgeBack))
		player->dodgeBack();

	// Must stay last, because the release checks above need the previous update's wasHeld.
	for (int action = 0; action < kActions; ++action)
		if (action != static_cast<int>(ControlAction::InventoryMousePick))
			_actions[action].wasHeld = held[action];
}

ObjectState* DefaultControllerListener::save()
{
	// Only the mode is stored; held keys and pointer positions are not.
	Json::Value state(Json::objectValue);
	state["Mode"] = mode;
	return new ObjectState(state, &_stateKey);
}

bool DefaultControllerListener::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	// isObject comes first because JsonCpp's lookup by name does not accept arrays or strings. A
	// missing or non-integer Mode leaves the current mode, and load still returns true.
	if (value.isObject() && value["Mode"].isInt())
		mode = value["Mode"].asInt();
	return true;
}
