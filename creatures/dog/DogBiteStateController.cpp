/*
 * Plays the bite and lets its events open and shut the damage window that getDamageInfo reads.
 * Incoming events go to handleCommonEvent alone, so a stand or move request it does not take has
 * no effect here.
 */
#include "creatures/dog/DogBiteStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogDamageInfo.h"
#include "creatures/dog/DogStandingStateController.h"
#include "media/sound/BaseSound.h"

void DogBiteStateController::enter()
{
	play("Bite", true);
	Dog* dog = owner;
	onEvent([this, dog](const std::string& name) {
		if (name == "attack_start")
		{
			// The flag must be up before the jaws strike, or getDamageInfo would still return
			// null.
			_attacking = true;
			dog->biteWhatTheJawsHold();
		}
		else if (name == "attack_end")
			_attacking = false;
		else if (name == "bite")
			if (BaseSound* sound = dog->getBiteSound())
				sound->start();
	});
	// The end of the first loop ends the bite.
	onComplete([dog] { dog->setState(new DogStandingStateController()); });
}

void DogBiteStateController::exit()
{
	defaultExit();
}

void DogBiteStateController::handleEvent(int event, void* argument)
{
	handleCommonEvent(event, argument);
}

int DogBiteStateController::getStateId() const
{
	return DogStateId::Bite;
}

DamageInfo* DogBiteStateController::getDamageInfo(DamageItem*)
{
	return _attacking ? new DogDamageInfo() : nullptr;
}
