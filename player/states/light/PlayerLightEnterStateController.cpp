/*
 * Leads the player into a light on command. Entry loops the look-up animation and moves the
 * disappearing particles to the body; LightAuraBurst then restarts the aura, and DissolveIntoLight
 * fades the player out.
 */
#include "player/states/light/PlayerLightEnterStateController.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "media/sound/BaseSound.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/states/light/LightPlacement.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"

namespace
{
// Indexes of the particle systems asked of getDisappearingPart.
enum Part : int
{
	LightAura = 0,
	LightFadeOut = 1,
	LightFadeOut2 = 2,
};
}

void PlayerLightEnterStateController::enter()
{
	// A listener left from an earlier animation would otherwise react to the look-up loop.
	if (_skeleton)
		_skeleton->setCompleteListener(nullptr);
	play(PlayerAnimation::LookUp, true);
	if (_player)
		LightPlacement::placeAtBody(_player->getDisappearing(), _mainBody);
}

void PlayerLightEnterStateController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
}

void PlayerLightEnterStateController::handleCommand(PlayerStateCommand* command)
{
	if (!command || !_player)
		return;
	if (command->getId() == PlayerCommandId::LightAuraBurst)
		LightPlacement::restart(_player->getDisappearingPart(LightAura));
	else if (command->getId() == PlayerCommandId::DissolveIntoLight)
		dissolve();
}

// Relies on handleCommand having checked that the player is not null.
void PlayerLightEnterStateController::dissolve()
{
	if (BaseSound* sound = _player->getNamedSound("LIGHT_ENTER"))
		sound->start();
	play(PlayerAnimation::LightGiving, false);
	if (_skeleton)
	{
		// The action runs on the skeleton and may outlast this state, so it captures the player
		// instead of this. The aura stops once the one-second fade is over.
		Player* player = _player;
		_skeleton->runAction(engine::Sequence::create(
		    engine::EaseQuinticActionIn::create(engine::FadeOut::create(1.0f)), engine::CallFunc::create([player]() {
			    if (ParticlesBody* aura = player->getDisappearingPart(LightAura))
				    aura->stopSystem();
		    }),
		    nullptr));
	}
	LightPlacement::restart(_player->getDisappearingPart(LightFadeOut));
	LightPlacement::restart(_player->getDisappearingPart(LightFadeOut2));
}
