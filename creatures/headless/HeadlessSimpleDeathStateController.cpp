/*
 * Lets the headless fall and then lie dead. A fresh death brings sound, blood and the fall before
 * the lying loop, while a loaded one lies at once; both end with lying set, which the resurrect
 * event requires.
 */
#include "creatures/headless/HeadlessSimpleDeathStateController.h"

#include "creatures/headless/Headless.h"
#include "media/sound/SoundIds.h"

void HeadlessSimpleDeathStateController::update(float dt)
{
	defaultUpdate(dt);
}

void HeadlessSimpleDeathStateController::enter()
{
	if (alreadyDead)
	{
		lying = true;
		play("Dead", true);
		return;
	}
	owner->startSound(SoundId::HEADLESS_DIE);
	owner->emitBloodHitAtBody();
	owner->emitBloodDeadAtBody(1.0f);
	lying = false;
	play("Die", false);
	onCompleteOf("Die", [this] {
		// Keeps a repeated completion from restarting the loop.
		if (lying)
			return;
		lying = true;
		play("Dead", true);
	});
}

void HeadlessSimpleDeathStateController::exit()
{
	completionOnlyExit();
}

void HeadlessSimpleDeathStateController::handleEvent(int event, void*)
{
	// Dead: blows change nothing; only the ritual raises a body that lies still.
	if (event == HeadlessEvent::Resurrect && lying)
		owner->setResurrectState();
}
