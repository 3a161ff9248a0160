/*
 * Keeps one focused item in a list and turns key events into moves, presses and back steps. Items
 * go in first, then start focuses one and registers a key callback, which the destructor removes.
 * Key actions pass through canAct, which refuses them while the menu is disabled, while an item is
 * still taking the focus, or within 0.2 s of the last accepted action. setFocus and
 * enableOnCurrent bypass that gate and are meant for the owner's code.
 */
#include "ui/menu/GameMenu.h"

#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundManager.h"
#include "ui/menu/GameMenuItem.h"

#include <chrono>

namespace
{
GameMenu::Clock& clockOverride()
{
	// One clock shared by all menus, created on first use; while it is empty, now reads the steady
	// clock.
	static GameMenu::Clock clock;
	return clock;
}

constexpr float kStickThreshold = 0.9f;
constexpr float kPressVibrationSeconds = 0.3f;
constexpr float kPressVibrationStrength = 0.4f;

bool isPressed(int state)
{
	return state == KEY_STATE_PRESSED;
}

// A stick reports a held state with a value, so a push below 0.9 is ignored and a longer one
// repeats at the pace canAct allows.
bool isStickHeld(int state, float value)
{
	return state == KEY_STATE_HELD && value >= kStickThreshold;
}
}

void GameMenu::setClock(Clock clock)
{
	clockOverride() = std::move(clock);
}

int64_t GameMenu::now()
{
	if (clockOverride())
		return clockOverride()();
	using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
	return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

GameMenu::~GameMenu()
{
	// An item may keep its done callback longer than the menu lives; the cleared flag turns that
	// late call into nothing.
	if (_alive)
		*_alive = false;
	if (_hasKeyCallback)
		if (ControllersManager* controllers = ControllersManager::getInstance())
			controllers->removeKeyCallback(keyCallbackId);
	for (GameMenuItem* item : items)
		delete item;
	items.clear();
	if (selectSound)
	{
		selectSound->stop();
		// The manager has to forget the sound before it is deleted.
		if (SoundManager* sounds = SoundManager::getInstance())
			sounds->removeSound(selectSound);
		delete selectSound;
		selectSound = nullptr;
	}
}

void GameMenu::start(int navigation, int startIndex)
{
	if (SoundManager* sounds = SoundManager::getInstance())
		selectSound = sounds->createSound("MENU_SELECT", SoundGroup::Interface);
	_started = true;
	// Start indices come from saved files: keep them inside the list.
	const int last = static_cast<int>(items.size()) - 1;
	// With three items, 7 becomes 2 and -1 becomes 0. An empty list ends at 0 too, where
	// getCurrentItem returns null.
	current = startIndex > last ? last : startIndex;
	if (current < 0)
		current = 0;
	focusCurrent();
	ControllersManager* controllers = ControllersManager::getInstance();
	if (!controllers)
		return;
	if (navigation == GameMenuNavigationVertical)
		keyCallbackId = controllers->addKeyCallback([this](ControllerKeyEvent* event) { return onVerticalKey(event); });
	else if (navigation == GameMenuNavigationHorizontal)
		keyCallbackId = controllers->addKeyCallback([this](ControllerKeyEvent* event) { return onHorizontalKey(event); });
	else
		return;
	_hasKeyCallback = true;
}

void GameMenu::focusCurrent()
{
	GameMenuItem* item = getCurrentItem();
	if (!item)
		return;
	if (!_alive)
		_alive = std::make_shared<bool>(true);
	// Set before the item is asked, because the base item calls done inside focus; the other order
	// would leave the menu busy for good.
	busy = 1;
	std::weak_ptr<bool> alive = _alive;
	item->focus([this, alive]() {
		std::shared_ptr<bool> flag = alive.lock();
		if (flag && *flag)
			busy = 0;
	});
}

GameMenuItem* GameMenu::getCurrentItem() const
{
	if (current < 0 || current >= static_cast<int>(items.size()))
		return nullptr;
	return items[static_cast<size_t>(current)];
}

bool GameMenu::canAct()
{
	if (!enabled || busy == 1)
		return false;
	const int64_t time = now();
	if (time - lastActionTime < kActionInterval || items.empty())
		return false;
	// A granted call uses up the interval (2,000,000 ticks), even if the caller then finds nothing
	// to do, as move does at the end of a list that does not loop.
	lastActionTime = time;
	return true;
}

void GameMenu::move(bool forward)
{
	if (!canAct())
		return;
	// canAct has refused an empty list, so count is at least 1 and the modulo below is defined.
	const int count = static_cast<int>(items.size());
	if (!loop && ((forward && current >= count - 1) || (!forward && current <= 0)))
		return;
	if (count > 1 && selectSound)
		selectSound->start();
	if (GameMenuItem* item = getCurrentItem())
		item->unfocus();
	// A saved index may lie outside the list; bring it back in before stepping.
	const int from = current < 0 ? 0 : (current >= count ? count - 1 : current);
	// With three items, forward from 2 gives 3 % 3 = 0 and backward from 0 gives -1 + 3 = 2.
	current = forward ? (from + 1) % count : (from - 1 < 0 ? from - 1 + count : from - 1);
	focusCurrent();
}

void GameMenu::focusNext()
{
	move(true);
}

void GameMenu::focusPrevious()
{
	move(false);
}

void GameMenu::pressFocused()
{
	if (!canAct())
		return;
	GameMenuItem* item = getCurrentItem();
	if (!item)
		return;
	// The press may delete this menu: nothing of it is touched afterwards.
	ControllersManager* controllers = ControllersManager::getInstance();
	item->press();
	if (controllers)
		controllers->vibrate(kPressVibrationSeconds, kPressVibrationStrength);
}

void GameMenu::back()
{
	if (!canAct())
		return;
	if (GameMenuItem* item = getCurrentItem())
		item->unfocus();
	// A copy, so the action may change onBack while it runs.
	if (std::function<void()> action = onBack)
		action();
}

void GameMenu::setFocus(int index)
{
	if (GameMenuItem* item = getCurrentItem())
		item->unfocus();
	const int last = static_cast<int>(items.size()) - 1;
	current = index > last ? last : index;
	if (current < 0)
		current = 0;
	focusCurrent();
}

void GameMenu::refreshTexts()
{
	for (GameMenuItem* item : items)
		if (item->captionSource)
			item->updateCaption(item->captionSource());
}

void GameMenu::enableOnCurrent()
{
	enabled = true;
	// The press that led here may still reach this menu's own key callback; the fresh time stamp
	// makes canAct refuse it.
	touchActionTime();
	focusCurrent();
}

void GameMenu::disable()
{
	// The key callback stays registered and current is kept, so enableOnCurrent can resume on the
	// same item.
	enabled = false;
	if (GameMenuItem* item = getCurrentItem())
		item->unfocus();
}

void GameMenu::onCommonKey(int key, int state)
{
	if (!isPressed(state))
		return;
	if (key == GK_ENTER || key == GK_PAD_A)
		pressFocused();
	else if (key == GK_ESCAPE || key == GK_PAD_B)
		back();
}

bool GameMenu::onVerticalKey(ControllerKeyEvent* event)
{
	if (!event)
		return false;
	const int key = event->getKeyCode();
	const int state = event->getKeyState();
	if (((key == GK_UP_ARROW || key == GK_DPAD_UP) && isPressed(state)) ||
	    (key == GK_LEFT_STICK_UP && isStickHeld(state, event->getValue())))
		focusPrevious();
	else if (((key == GK_DOWN_ARROW || key == GK_DPAD_DOWN) && isPressed(state)) ||
	         (key == GK_LEFT_STICK_DOWN && isStickHeld(state, event->getValue())))
		focusNext();
	else
		onCommonKey(key, state);
	// False is returned for handled keys as well as for ignored ones.
	return false;
}

bool GameMenu::onHorizontalKey(ControllerKeyEvent* event)
{
	if (!event)
		return false;
	const int key = event->getKeyCode();
	const int state = event->getKeyState();
	if (((key == GK_LEFT_ARROW || key == GK_DPAD_LEFT) && isPressed(state)) ||
	    (key == GK_LEFT_STICK_LEFT && isStickHeld(state, event->getValue())))
		focusPrevious();
	else if (((key == GK_RIGHT_ARROW || key == GK_DPAD_RIGHT) && isPressed(state)) ||
	         (key == GK_LEFT_STICK_RIGHT && isStickHeld(state, event->getValue())))
		focusNext();
	else
		onCommonKey(key, state);
	return false;
}
