/*
 * Picks the dog's first state and then, on each update, hands the behaviour number to the shared
 * guard steps, which can change it by reference. putCreatureInPlay sets the dog's state controller
 * and the matching behaviour number together; if they disagreed, the guard would run steps for a
 * pose the dog is not in.
 */
#include "creatures/dog/DogHandler.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogNoneStateController.h"
#include "creatures/dog/DogSitStateController.h"
#include "creatures/dog/DogStandingStateController.h"

namespace
{
// Filled by position, so the order must follow the fields of Numbers, not the enum values; Idle
// has no entry there.
constexpr DogGuardBehaviour::Numbers kNumbers = {DogHandler::SitAndWait, DogHandler::Watch, DogHandler::Bark,
                                                 DogHandler::BackAway,   DogHandler::Cornered, DogHandler::CloseIn,
                                                 DogHandler::Attack};
}

DogHandler::DogHandler(Dog* dog, Player* player) :
	CreatureBehaviourHandler("DogHandler", dog ? dog->getStateKey() : std::string()),
	_dog(dog),
	_guard(dog, player, kNumbers, false)
{
}

bool DogHandler::isCreatureDead() const
{
	return _dog && _dog->isDying();
}

bool DogHandler::isCreatureRestored() const
{
	return _dog && _dog->wasRestored();
}

void DogHandler::putCreatureInPlay()
{
	if (!_dog)
		return;
	switch (_dog->getInitialState())
	{
	case Dog::kInitialStand:
		_dog->setState(new DogStandingStateController());
		_behaviourState = Watch;
		break;
	case Dog::kInitialNone:
		_dog->setState(new DogNoneStateController());
		_behaviourState = Idle;
		break;
	default:
		_dog->setState(new DogSitStateController());
		_behaviourState = SitAndWait;
		break;
	}
}

void DogHandler::update(float dt)
{
	if (!_dog || _dog->isDying())
		return;
	if (_behaviourState == CloseIn)
		_guard.closeIn(_behaviourState, true);
	else
		_guard.step(_behaviourState, _timer, dt);
}
