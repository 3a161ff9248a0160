/*
 * Holds the dog in its idle loop and turns orders into new states: barking, growling, biting,
 * dashing, or a move that becomes walking or a turn by the side asked for. Damage goes first to
 * the shared rule, and an event it takes goes no further. GetUp, Stand and StopBarking match no
 * case and change nothing.
 */
#include "creatures/dog/DogStandingStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogBarkStateController.h"
#include "creatures/dog/DogBiteDashStateController.h"
#include "creatures/dog/DogBiteStateController.h"
#include "creatures/dog/DogGrowlStateController.h"

void DogStandingStateController::enter()
{
	play("Stay", true);
	setDirection(facing());
}

void DogStandingStateController::handleEvent(int event, void* argument)
{
	if (handleCommonEvent(event, argument))
		return;
	switch (event)
	{
	case DogEvent::Bark:
		owner->setState(new DogBarkStateController());
		break;
	case DogEvent::MoveLeft:
	case DogEvent::MoveRight:
		moveOrTurn(event, argument);
		break;
	case DogEvent::Growl:
		owner->setState(new DogGrowlStateController());
		break;
	case DogEvent::Bite:
		owner->setState(new DogBiteStateController());
		break;
	case DogEvent::BiteDash:
		owner->setState(new DogBiteDashStateController());
		break;
	default:
		break;
	}
}

int DogStandingStateController::getStateId() const
{
	return DogStateId::Standing;
}
