#include "levels/tools/SawContinueHold.h"

#include "input/ControlAction.h"
#include "level/acts/ConditionAct.h"
#include "level/controls/DefaultControllerListener.h"
#include "level/logic/BaseLevelLogic.h"
#include "objects/saws/SawMotors.h"

#include <array>
#include <functional>
#include <memory>

namespace
{
/// The keys down when the opening handed the controls back, and whether it has.
struct SawContinueHoldKeys
{
	std::array<bool, kControlActionCount> fromOpening{};
	bool handedBack = false;
};

/// Whether the player presses a key of his once the controls are his. A key down as the opening
/// hands them back (the one that moved its last dialog on) counts only once it has come up and
/// gone down again.
bool sawContinueHoldPlayerMoves(BaseLevelLogic& level, SawContinueHoldKeys& keys)
{
	DefaultControllerListener* controls = level.getDefaultControllerListener();
	if (!controls)
		return true;
	const bool handedBack = controls->mode == 1 && level.isPlayerControlEnabled();
	const bool afterHandBack = handedBack && keys.handedBack;
	keys.handedBack = handedBack;
	for (int action = 0; action < kControlActionCount; ++action)
	{
		const bool held = controls->isHeld(static_cast<ControlAction>(action));
		if (!afterHandBack || !held)
			keys.fromOpening[action] = held;
		else if (!keys.fromOpening[action])
			return true;
	}
	return false;
}
} // namespace

void SawContinueHold::holdThroughOpening(BaseLevelLogic& level, const std::vector<SawMotors*>& saws)
{
	if (saws.empty())
		return;
	holdThroughOpening(
	    level,
	    [saws]() {
		    for (SawMotors* saw : saws)
			    saw->hold();
	    },
	    [saws]() {
		    for (SawMotors* saw : saws)
			    saw->release();
	    });
}

void SawContinueHold::holdThroughOpening(BaseLevelLogic& level, const std::function<void()>& hold,
                                         const std::function<void()>& release)
{
	if (!level.isContinued())
		return;
	if (hold)
		hold();
	BaseLevelLogic* owner = &level;
	auto keys = std::make_shared<SawContinueHoldKeys>();
	level.runAct(new ConditionAct([owner, release, keys](float) {
		if (!sawContinueHoldPlayerMoves(*owner, *keys))
			return false;
		if (release)
			release();
		return true;
	}));
}
