#include "support/RecordedPad.h"

#include "app/services/Logger.h"

#include <SDL2/SDL.h>

RecordedPad* RecordedPad::s_pad = nullptr;

RecordedPad* RecordedPad::plug()
{
	if (s_pad)
		return s_pad;
	auto* pad = new RecordedPad();
	if (!pad->attach())
	{
		Logger::getInstance()->log(std::string("RecordedPad: error: no virtual pad: ") + SDL_GetError());
		delete pad;
		return nullptr;
	}
	s_pad = pad;
	return s_pad;
}

void RecordedPad::unplug()
{
	delete s_pad;
	s_pad = nullptr;
}

bool RecordedPad::attach()
{
	// A window without the focus would otherwise have SDL drop the pad's input, as it does a
	// real pad's while the player is in another program.
	SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
	// Held while the pad is in: the game's own controller manager quits its subsystems as it goes,
	// which would unplug every virtual device with them.
	if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
		return false;
	_subsystemHeld = true;
	SDL_VirtualJoystickDesc desc;
	SDL_zero(desc);
	desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
	desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
	desc.naxes = SDL_CONTROLLER_AXIS_MAX;
	desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
	desc.name = "Recorded Pad";
	const int index = SDL_JoystickAttachVirtualEx(&desc);
	if (index < 0)
		return false;
	_instanceId = static_cast<int>(SDL_JoystickGetDeviceInstanceID(index));
	// Setting a virtual device's controls needs a handle of its own.
	_joystick = SDL_JoystickOpen(index);
	static_assert(kAxes == SDL_CONTROLLER_AXIS_MAX, "one value per axis of the pad");
	return _joystick != nullptr;
}

RecordedPad::~RecordedPad()
{
	if (_joystick)
		SDL_JoystickClose(_joystick);
	for (int index = 0; _instanceId >= 0 && index < SDL_NumJoysticks(); ++index)
		if (SDL_JoystickGetDeviceInstanceID(index) == _instanceId)
		{
			SDL_JoystickDetachVirtual(index);
			break;
		}
	if (_subsystemHeld)
		SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void RecordedPad::setButton(int button, bool down)
{
	SDL_JoystickSetVirtualButton(_joystick, button, down ? 1 : 0);
}

void RecordedPad::setAxis(int axis, int value)
{
	if (axis < 0 || axis >= kAxes)
		return;
	_axes[axis] = value;
	SDL_JoystickSetVirtualAxis(_joystick, axis, static_cast<Sint16>(value));
}

int RecordedPad::getAxis(int axis) const
{
	return axis >= 0 && axis < kAxes ? _axes[axis] : 0;
}
