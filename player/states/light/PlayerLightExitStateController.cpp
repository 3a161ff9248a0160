/*
 * Brings the player out of a light on command. Entry makes the skeleton fully transparent and
 * moves the appearing particles to the body. Aura and dust bursts can then be restarted in any
 * order, while EmergeFromLight plays the landing, fades the player in and ends in standing.
 */
#include "player/states/light/PlayerLightExitStateController.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "media/sound/BaseSound.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/states/light/LightPlacement.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

namespace
{
// Indexes of the particle systems asked of getAppearingPart.
enum ExitPart : int
{
	FadeInAura = 0,
	FadeIn = 1,
	Dust = 2,
};
// Marks the fade so that appear() can find and stop its own action.
constexpr int kFadeInTag = 0x4c45;
} // namespace

void PlayerLightExitStateController::enter()
{
	if (_movement)
		setDirection(_movement->facing);
	play(PlayerAnimation::Stand1, true);
	// The look is hidden by opacity alone; the standing animation loops underneath until the
	// fade-in.
	if (_skeleton)
		_skeleton->setOpacity(0);
	if (_player)
		LightPlacement::placeAtBody(_player->appearing, _mainBody);
}

void PlayerLightExitStateController::exit()
{
	removeListeners();
}

void PlayerLightExitStateController::update(float dt)
{
	alignToGravity(dt);
	// Unseen, the body waits where the light is.
	if (_appearing)
		updateMovement(dt);
}

void PlayerLightExitStateController::handleCommand(PlayerStateCommand* command)
{
	if (!command || !_player)
		return;
	switch (command->getId())
	{
	case PlayerCommandId::LightAuraBurst:
		LightPlacement::restart(_player->getAppearingPart(FadeInAura));
		break;
	case PlayerCommandId::LightDustBurst:
		LightPlacement::restart(_player->getAppearingPart(Dust));
		break;
	case PlayerCommandId::EmergeFromLight:
		if (BaseSound* sound = _player->getNamedSound("LIGHT_EXIT"))
			sound->start();
		appear();
		break;
	default:
		break;
	}
}

void PlayerLightExitStateController::appear()
{
	// From here on update() moves the body as well.
	_appearing = true;
	LightPlacement::restart(_player->getAppearingPart(FadeIn));
	play(PlayerAnimation::JumpLanding, false);
	_player->playSurfaceSound(1);
	if (!_skeleton)
	{
		// Nothing to watch land: the player stands at once.
		_player->stand();
		return;
	}
	Player* player = _player;
	// Replaces an event listener set earlier, so events of the landing animation trigger nothing.
	_skeleton->setEventListener([](int, const skeleton::Event*) {});
	// The player is captured directly, so the call does not depend on this controller.
	_skeleton->setCompleteListener([player](int, int) { player->stand(); });
	// A second emergence starts the fade-in over instead of stacking a second one.
	_skeleton->stopActionByTag(kFadeInTag);
	engine::Action* fade = engine::Sequence::create(engine::EaseQuinticActionIn::create(engine::FadeIn::create(1.0f)), nullptr);
	fade->setTag(kFadeInTag);
	_skeleton->runAction(fade);
}
