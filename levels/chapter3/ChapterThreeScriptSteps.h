#pragma once

#include <string>

class BaseAct;
class BaseLevelLogic;
class Player;

// The steps several chapter-three scripts run alike: the arrival out of a light with its dialog,
// the knife's ground-hit impacts and the command sent to the player only while it has a state.
class ChapterThreeScriptSteps final
{
public:
	ChapterThreeScriptSteps() = delete;

	/// The opening: the player lands out of the light behind the hazy look, the look clears, the
	/// dialog plays (none when the name is empty), then controls come back and the level saves.
	/// The returned act is the caller's to run.
	static BaseAct* lightExitOpening(BaseLevelLogic& level, const std::string& dialogName);
	/// The knife struck the ground: a shake, a dark veil and a shader rise, heavier for the
	/// strong blow.
	static void knifeImpact(BaseLevelLogic& level, bool heavy);
	/// A player without a current state ignores the command.
	static void sendCommand(Player* player, int id, void* argument = nullptr);
};
