#pragma once

#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"
#include "input/KeyboardManager.h"
#include "media/sound/SoundManager.h"
#include "support/RecordingSoundEngine.h"
#include "ui/menu/GameMenu.h"

#include <cstdint>

// A hand-driven menu clock, the controllers front and a recording sound engine for menu tests.
class MenuClockFixture
{
public:
	MenuClockFixture()
	{
		ControllersManager::init();
		sounds = new RecordingSoundEngine();
		SoundManager::init(sounds);
		GameMenu::setClock([this]() { return ticks; });
	}
	~MenuClockFixture()
	{
		GameMenu::setClock(nullptr);
		SoundManager::destroyInstance();
	}

	void advance(double seconds) { ticks += static_cast<int64_t>(seconds * GameMenu::kTicksPerSecond); }

	/// One key event through the keyboard manager, as the device managers dispatch it.
	static void key(int code, int state = KEY_STATE_PRESSED, float value = 1.0f,
	                int type = CONTROLLER_TYPE_KEYBOARD)
	{
		ControllerKeyEvent event(type, code, state, value);
		ControllersManager::getInstance()->getKeyboardManager()->dispatchEvent(&event);
	}

	int64_t ticks = 1000 * GameMenu::kTicksPerSecond;
	RecordingSoundEngine* sounds = nullptr;
};
