/*
 * Fades the skeleton in and makes the player stand afterwards, about 0.3 s after entry. The
 * per-update hold and exit() are inherited.
 */
#include "player/states/scripted/TeleportingOutStateController.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "player/Player.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

void TeleportingOutStateController::enter()
{
	if (_movement)
		setDirection(_movement->facing);
	Player* player = _player;
	if (!_skeleton)
	{
		// Nothing to fade in: stand at once, after this switch is over.
		if (player)
			player->stand();
		return;
	}
	engine::Action* fade = engine::Sequence::create(
		engine::DelayTime::create(0.1f), engine::Spawn::create(engine::FadeIn::create(0.2f), nullptr),
		engine::CallFunc::create([player]() {
			if (player)
				player->stand();
		}),
		nullptr);
	// The inherited exit() stops this tag, so leaving early also cancels the pending stand() call.
	fade->setTag(kFadeTag);
	_skeleton->runAction(fade);
}
