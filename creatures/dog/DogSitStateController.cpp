#include "creatures/dog/DogSitStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogStandingStateController.h"

void DogSitStateController::enter()
{
	_gettingUp = false;
	play("Sit", true);
	setDirection(facing());
	// The sitting loop may still end while it blends out; only the end of getting up counts.
	Dog* dog = owner;
	onCompleteOf("GetUp", [this, dog] {
		if (_gettingUp)
			dog->setState(new DogStandingStateController());
	});
}

void DogSitStateController::exit()
{
	completionOnlyExit();
}

void DogSitStateController::handleEvent(int event, void* argument)
{
	if (handleCommonEvent(event, argument))
		return;
	if (event == DogEvent::GetUp && !_gettingUp)
	{
		_gettingUp = true;
		play("GetUp", false);
	}
}

int DogSitStateController::getStateId() const
{
	return DogStateId::Sit;
}
