#pragma once

#include "support/InputRecording.h"

class BaseLevelLogic;

// What a recording's wait asks of the running level: the named object as a player sees it, by
// the animation it shows, by how far it is from the hero or by whether his Action reaches it.
class RecordingWait final
{
public:
	/// Whether the wait's sight is there in this level now; false without a level, a hero or an
	/// object of that name.
	static bool holds(BaseLevelLogic* level, const InputRecording::Wait& wait);
	/// A judge for InputRecording::setWaitJudge that asks the level `level()` returns each time.
	static std::function<bool(const InputRecording::Wait&)> judge(std::function<BaseLevelLogic*()> level);
};
