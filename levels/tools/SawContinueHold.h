#pragma once

#include <functional>
#include <vector>

class BaseLevelLogic;
class SawMotors;

/// A continue plays the level's opening again while the saws would swing on, meeting the hero on
/// another stroke than the checkpoint kept. A continued level's saws hold where their records put
/// them, their way kept and their blades spinning (they still hurt), until the opening has handed
/// the controls back and the player takes them (a key of his pressed); then they swing on from there.
/// The hero may still be landing from the opening when it ends: only the player's own move counts.
class SawContinueHold final
{
public:
	/// Called at the level's set-up, before the records come back: holds the saws of a continued
	/// level; a new game's saws run from the start.
	static void holdThroughOpening(BaseLevelLogic& level, const std::vector<SawMotors*>& saws);
	/// The same for whatever else of a continued level moves by itself (level 5's spike wave):
	/// hold() now, release() once the player moves; nothing in a new game.
	static void holdThroughOpening(BaseLevelLogic& level, const std::function<void()>& hold,
	                               const std::function<void()>& release);
};
