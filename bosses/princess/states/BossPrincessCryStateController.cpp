/*
 * Loops the crying animation, counts its completions and returns to walking once enough have
 * passed; damage meanwhile goes to the shared handler.
 */
#include "bosses/princess/states/BossPrincessCryStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessCryStateController::enter()
{
	_loopsDone = 0;
	play("Cry", true);
	listenToComplete();
	listenToEvents();
}

void BossPrincessCryStateController::handleEvent(int event, void* argument)
{
	if (event == BossPrincessEvent::Damage)
		handleDamage(static_cast<DamageInfo*>(argument));
}

void BossPrincessCryStateController::onComplete()
{
	++_loopsDone;
	// A count of 0 cries until something else changes the state; a count of 3 starts the walk at
	// the third completion.
	if (_repeatCount != 0 && _loopsDone >= _repeatCount)
		_owner->setWalkStateAsFacing();
}

void BossPrincessCryStateController::onEvent(const std::string& name)
{
	if (name == "cry")
	{
		_owner->startSound(BossPrincess::Sound::Cry);
	}
}
