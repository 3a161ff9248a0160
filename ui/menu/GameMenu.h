#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class BaseSound;
class ControllerKeyEvent;
class GameMenuItem;

/// How a menu reads the arrows; any other value registers no keys (the owner drives the menu).
enum GameMenuNavigation : int
{
	GameMenuNavigationVertical = 0,
	GameMenuNavigationHorizontal = 1,
};

// The game's one list of choices: one focused item, moved and pressed by every input device,
// at most one accepted action every 0.2 s (which is also the stick's repeat).
class GameMenu
{
public:
	/// Clock in 100-nanosecond ticks.
	using Clock = std::function<int64_t()>;

	GameMenu() = default;
	/// Removes the key callback, deletes the items and releases the select sound.
	virtual ~GameMenu();
	GameMenu(const GameMenu&) = delete;
	GameMenu& operator=(const GameMenu&) = delete;

	/// Once, after the items are in place: creates the select sound, focuses the start item and
	/// listens to the keys of the navigation.
	void start(int navigation, int startIndex);
	void focusNext();
	void focusPrevious();
	void pressFocused();
	/// Unfocuses the current item and runs onBack.
	void back();
	/// Moves the focus without sound or rate limit; an index past the end focuses the last item.
	void setFocus(int index);
	std::vector<GameMenuItem*> getItems() const { return items; }
	/// Re-captions the items that have a caption source (after a language change).
	void refreshTexts();
	/// The gate of every key action: enabled, not busy, items present and 0.2 s since the last one.
	bool canAct();

	bool onVerticalKey(ControllerKeyEvent* event);
	bool onHorizontalKey(ControllerKeyEvent* event);

	/// Turns the menu on at its current item, taking keys only 0.2 s from now.
	void enableOnCurrent();
	/// Turns the menu off and unfocuses its current item.
	void disable();
	/// Marks now as the last accepted action (no key acts for 0.2 s).
	void touchActionTime() { lastActionTime = now(); }
	GameMenuItem* getCurrentItem() const;
	bool isStarted() const { return _started; }

	/// The clock of every menu; tests replace it (an empty clock restores the steady clock).
	static void setClock(Clock clock);
	static int64_t now();
	static constexpr int64_t kTicksPerSecond = 10000000;
	static constexpr int64_t kActionInterval = kTicksPerSecond / 5;

	std::function<void()> onBack;
	bool loop = true;
	bool enabled = true;
	int current = 0;
	/// In navigation order; owned.
	std::vector<GameMenuItem*> items;
	int keyCallbackId = 0;
	int64_t lastActionTime = 0;
	int busy = 0;
	BaseSound* selectSound = nullptr;

private:
	/// Asks the current item to take the focus; busy until it says it has.
	void focusCurrent();
	/// Keys shared by both navigations: press and back.
	void onCommonKey(int key, int state);
	void move(bool forward);

	bool _started = false;
	bool _hasKeyCallback = false;
	/// Cleared by the destructor so that a late done from an item does not touch a dead menu.
	std::shared_ptr<bool> _alive;
};
