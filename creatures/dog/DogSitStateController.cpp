#include "creatures/dog/DogSitStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogStandingStateController.h"
#include "world/display/SkeletonAnimationBody.h"

void DogSitStateController::enter()
{
	_gettingUp = false;
	playAnimation("Sit", true);
	orientSkeleton(facing());
	if (_skeleton)
		_skeleton->setCompleteListener([this](int track, int) {
			if (track != 0 || !_gettingUp)
				return;
			// The sitting loop may still end while it blends out; only the end of getting up counts.
			const skeleton::TrackEntry* entry = _skeleton->getCurrent(0);
			if (entry && entry->getAnimationName() == "GetUp")
				_dog->setState(new DogStandingStateController());
		});
}

void DogSitStateController::exit()
{
	clearCompleteListener();
}

void DogSitStateController::handleEvent(int event, void* argument)
{
	if (handleCommonEvent(event, argument))
		return;
	if (event == DogEvent::GetUp && !_gettingUp)
	{
		_gettingUp = true;
		playAnimation("GetUp", false);
	}
}

int DogSitStateController::getStateId() const
{
	return DogStateId::Sit;
}
