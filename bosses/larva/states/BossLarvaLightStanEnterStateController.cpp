/*
 * Plays the collapse once and then moves on to the looping stun; meanwhile its handle takes no
 * event.
 */
#include "bosses/larva/states/BossLarvaLightStanEnterStateController.h"

#include "bosses/larva/BossLarva.h"
#include "bosses/larva/states/BossLarvaLightStanStateController.h"
#include "world/display/SkeletonAnimationBody.h"

void BossLarvaLightStanEnterStateController::enter()
{
	_owner->startSound(BossLarva::Sound::LightStan);
	play("OnLightStanEnter", false);
	listenToComplete();
}

void BossLarvaLightStanEnterStateController::exit()
{
	// The skeleton outlives this state, so a listener left on it could call a state already gone.
	if (_skeleton)
		_skeleton->setCompleteListener(nullptr);
}

void BossLarvaLightStanEnterStateController::onComplete()
{
	fire(_owner->onLightStanEnterComplete);
	_owner->setState(new BossLarvaLightStanStateController());
}
