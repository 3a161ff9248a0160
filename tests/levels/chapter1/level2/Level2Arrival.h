#pragma once

#include "player/Player.h"
#include "support/FrameStepper.h"
#include "support/InputRecording.h"

namespace level2arrival
{
/// The hero falls in out of the light and lies where he lands until Jump or Up gets him up. Steps
/// until he has landed, then taps Up until he is up again, for at most `seconds` in all; says
/// whether he got up.
inline bool getUpAfterTheFall(FrameStepper& frames, Player* hero, float seconds = 8.0f)
{
	const int frameLimit = static_cast<int>(seconds * 60.0f);
	int frame = 0;
	for (; frame < frameLimit && hero->getStateType() != PlayerStateTypeId::LandingHard; ++frame)
		frames.step();
	InputRecording up;
	if (!up.parse("0 tap Up every 20 until 900\n"))
		return false;
	for (; frame < frameLimit && hero->getStateType() == PlayerStateTypeId::LandingHard; ++frame)
	{
		up.step();
		frames.step();
	}
	InputRecording::letGoOfEverything();
	return hero->getStateType() != PlayerStateTypeId::LandingHard;
}
} // namespace level2arrival
