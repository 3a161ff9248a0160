#pragma once

#include <initializer_list>
#include <string>
#include <vector>

class BaseAct;
class BaseLevelLogic;
class LogicHandler;
class PerlinShakeAction;
class Player;
class Portal;
class WorldObject;

// The steps several chapter-three scripts run alike: the arrival out of a light with its dialog,
// the knife's ground-hit impacts and the command sent to the player only while it has a state.
class ChapterThreeScriptSteps final
{
public:
	ChapterThreeScriptSteps() = delete;

	/// The opening: the player lands out of the light behind the hazy look, the look clears, the
	/// dialog plays under the cut-scene bars (without a name: one quiet second instead), then
	/// controls come back and the level saves. The returned act is the caller's to run.
	static BaseAct* lightExitOpening(BaseLevelLogic& level, const std::string& dialogName);
	/// The walk into the portal: the camera leaves the player for the given handler (the player's
	/// own camera when null) and glides to the portal under a growing shake, kept in shakeSlot
	/// (retained while kept), the portal collapses and explodes in a white flash, and 7.3 s after
	/// the touch the level completes unless the player died meanwhile. The caller runs the act
	/// once, after the physics step, and releases shakeSlot when it goes.
	static BaseAct* portalExit(BaseLevelLogic& level, Portal* portal, LogicHandler* camera,
	                           PerlinShakeAction** shakeSlot);
	/// Lets go of a kept shake.
	static void dropShake(PerlinShakeAction** shakeSlot);
	/// The knife struck the ground: a shake, a dark veil and a shader rise, heavier for the
	/// strong blow.
	static void knifeImpact(BaseLevelLogic& level, bool heavy);
	/// One tick of a strong blow's shock wave: every creature of the groups whose main body lies
	/// within 4 m of the player's takes a strong knife blow (a creature ignores the repeats of one
	/// blow by its attack serial or its cooldown).
	static void shockWaveTick(Player* player, std::initializer_list<const std::vector<WorldObject*>*> groups);
	/// A player without a current state ignores the command.
	static void sendCommand(Player* player, int id, void* argument = nullptr);
};
