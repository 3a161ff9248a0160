/*
 * Plays the death animation and hands over to Dead at its end. The heart's burst runs beside it as
 * a sequence of acts on the larva, while the animation's events add the breathing sounds.
 */
#include "bosses/larva/states/BossLarvaDeathStateController.h"

#include "bosses/larva/BossLarva.h"
#include "bosses/larva/states/BossLarvaDeadStateController.h"
#include "level/acts/DelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"

void BossLarvaDeathStateController::enter()
{
	BossLarva* larva = _owner;
	larva->startSound(BossLarva::Sound::DeathBurst);
	// The bursts belong to the larva, not to this state: they run on after Dead takes over.
	larva->runAct(new SequenceAct({new SimpleAct([larva] {
		                               // The lambdas capture the larva and not this, because the
		                               // state may be gone when they run. Dust comes four times,
		                               // 0.5 apart, so the last, which also stops the burst,
		                               // follows 1.5 after the first.
		                               larva->restartEffect(BossLarva::Effect::HeartBurst);
		                               larva->emitHeartDust();
	                               }),
	                               new DelayAct(0.5f), new SimpleAct([larva] { larva->emitHeartDust(); }),
	                               new DelayAct(0.5f), new SimpleAct([larva] { larva->emitHeartDust(); }),
	                               new DelayAct(0.5f), new SimpleAct([larva] {
		                               larva->emitHeartDust();
		                               larva->stopEffects(BossLarva::Effect::HeartBurst);
	                               })}));
	larva->startSound(BossLarva::Sound::Death);
	larva->restartEffect(BossLarva::Effect::DeadAura);
	play("Death", false);
	listenToBoth();
}

void BossLarvaDeathStateController::onComplete()
{
	// The hook runs first, before Dead is set.
	fire(_owner->onDeathComplete);
	_owner->setState(new BossLarvaDeadStateController());
}

void BossLarvaDeathStateController::onEvent(const std::string& name)
{
	if (name == "breath_in")
		_owner->startSound(BossLarva::Sound::BreathIn);
	else if (name == "breath_out")
		_owner->startSound(BossLarva::Sound::BreathOut);
}
