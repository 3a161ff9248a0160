#pragma once

#include "engine/base/Director.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/GLViewImpl.h"
#include "input/CocosKeyboardHelper.h"
#include "input/ControllersManager.h"
#include "support/RecordedPad.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <map>
#include <string>

// What a player's keyboard and pad send, put into SDL's event queue; pump() hands the queue to the
// engine's own routing as the window's per-frame pump does, so keys and pad events reach menus and
// levels through the same device managers as in the game. The pad is the recordings' virtual SDL
// game controller.
class UiPlayerInput final
{
public:
	UiPlayerInput()
	{
		setenv("SDL_JOYSTICK_HIDAPI", "0", 1);
		_sdlUp = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
	}
	~UiPlayerInput()
	{
		detachPad();
		for (const auto& [sym, down] : _held)
			if (down)
				CocosKeyboardHelper::setKeyHeldBySoftware(sym, false);
		SDL_Event event;
		while (SDL_PollEvent(&event))
		{
		}
		if (_sdlUp)
			SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
	}
	UiPlayerInput(const UiPlayerInput&) = delete;
	UiPlayerInput& operator=(const UiPlayerInput&) = delete;

	bool ready() const { return _sdlUp; }

	/// The controllers started afresh on the director as it is now: a test's frame stepper purges
	/// the director, and with it the device managers' per-frame steps that hand the routed events on.
	static void restartControllers()
	{
		delete ControllersManager::getInstance();
		ControllersManager::init();
	}

	/// A key by its SDL name ("Down", "Return", "Escape", "Space", "Left") goes down or up.
	void key(const std::string& name, bool down)
	{
		SDL_Event event;
		SDL_zero(event);
		event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
		event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
		event.key.keysym.sym = SDL_GetKeyFromName(name.c_str());
		event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
		// As a keyboard does: the key also stands down in the state the keyboard manager polls.
		CocosKeyboardHelper::setKeyHeldBySoftware(event.key.keysym.sym, down);
		_held[event.key.keysym.sym] = down;
		SDL_PushEvent(&event);
	}

	/// The recordings' virtual pad plugged in; the game opens it as a game controller when the
	/// pump brings the device's arrival (or at once when the controllers start after it).
	bool attachPad() { return RecordedPad::plug() != nullptr; }
	void detachPad() { RecordedPad::unplug(); }
	/// A pad button (SDL_CONTROLLER_BUTTON_A ...) goes down or up; SDL sends the controller event
	/// at the next pump.
	void button(SDL_GameControllerButton which, bool down)
	{
		if (RecordedPad::isPlugged())
			RecordedPad::plug()->setButton(which, down);
	}
	/// A stick or trigger axis (-32768 to 32767).
	void axis(SDL_GameControllerAxis which, Sint16 value)
	{
		if (RecordedPad::isPlugged())
			RecordedPad::plug()->setAxis(which, value);
	}

	/// The frame's event pump: the window's own when a window is open, else the engine's pump
	/// without one (keys to the engine's key events, pad events to the SDL pad manager).
	static void pump()
	{
		auto* view = dynamic_cast<engine::GLViewImpl*>(engine::Director::getInstance()->getOpenGLView());
		if (view && view->getWindow())
		{
			view->pollEvents();
			return;
		}
		engine::EventPump::pollWithoutWindow();
	}

private:
	bool _sdlUp = false;
	std::map<int, bool> _held;
};
