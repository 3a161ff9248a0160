#pragma once

struct _SDL_Joystick;

// The game pad recordings play on: a virtual SDL game controller. It is plugged in the first time
// a recording uses the pad, so the game finds it as it finds a person's pad (SDL reports the new
// device, the game opens it and reads its buttons and axes each frame), and stays until the player
// lets go of everything (InputRecording::letGoOfEverything).
class RecordedPad final
{
public:
	/// The pad, plugged in on the first call; null, with the reason logged, when SDL cannot make one.
	static RecordedPad* plug();
	/// Unplugs the pad when there is one.
	static void unplug();
	static bool isPlugged() { return s_pad != nullptr; }

	RecordedPad(const RecordedPad&) = delete;
	RecordedPad& operator=(const RecordedPad&) = delete;

	/// An SDL game-controller button down or up; read by SDL as the frame's events are pumped.
	void setButton(int button, bool down);
	/// An SDL game-controller axis at a raw value (-32768..32767; a trigger rests at -32768).
	void setAxis(int axis, int value);
	/// The value last set (the rest value before any).
	int getAxis(int axis) const;

private:
	RecordedPad() = default;
	~RecordedPad();
	bool attach();

	static RecordedPad* s_pad;

	static constexpr int kAxes = 6;

	_SDL_Joystick* _joystick = nullptr;
	int _axes[kAxes] = {0, 0, 0, 0, -32768, -32768};
	int _instanceId = -1;
	bool _subsystemHeld = false;
};
