#include "creatures/dog/DogBreakableDoorHandler.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogSitStateController.h"
#include "creatures/dog/DogStateController.h"
#include "creatures/dog/DogStandingStateController.h"
#include "objects/breakables/BreakableDoor.h"

#include <box2d/b2_body.h>

namespace
{
constexpr DogGuardBehaviour::Numbers kNumbers = {
	DogBreakableDoorHandler::SitAndWait, DogBreakableDoorHandler::Watch,   DogBreakableDoorHandler::Bark,
	DogBreakableDoorHandler::BackAway,   DogBreakableDoorHandler::Cornered, DogBreakableDoorHandler::CloseIn,
	DogBreakableDoorHandler::Attack};
}

DogBreakableDoorHandler::DogBreakableDoorHandler(Dog* dog, Player* player, BreakableDoor* door) :
	CreatureBehaviourHandler("DogBreakableDoorHandler", dog ? dog->getStateKey() : std::string()),
	_dog(dog),
	_door(door),
	_guard(dog, player, kNumbers, true)
{
	_behaviourState = Idle;
}

bool DogBreakableDoorHandler::isCreatureDead() const
{
	return _dog && _dog->isDying();
}

bool DogBreakableDoorHandler::isCreatureRestored() const
{
	return _dog && _dog->wasRestored();
}

void DogBreakableDoorHandler::putCreatureInPlay()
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
		// The dog stays hidden as its view left it.
		_behaviourState = Idle;
		break;
	default:
		_dog->setState(new DogSitStateController());
		_behaviourState = SitAndWait;
		break;
	}
}

void DogBreakableDoorHandler::update(float dt)
{
	if (!_dog || _dog->isDying())
		return;
	if (_behaviourState != CloseIn)
		_guard.step(_behaviourState, _timer, dt);
	else if (_door && !_door->isBroken())
		closeInOnDoor();
	else
		_guard.closeIn(_behaviourState, false);
}

void DogBreakableDoorHandler::closeInOnDoor()
{
	b2Body* doorBody = _door->getMainBody();
	b2Body* dogBody = _dog->getMainBody();
	if (!doorBody || !dogBody)
		return;
	// The door may lie on either side: the dog runs the mirrored way to reach it.
	const int side = _guard.directionCodeOf(doorBody->GetPosition());
	if ((doorBody->GetPosition() - dogBody->GetPosition()).Length() <= kDoorLungeDistance)
	{
		// A dog cornered against its door faces whoever cornered it: it turns round before it
		// lunges, or its dash would go at him instead of the door.
		if (side == 0 || _dog->getFacing() == side)
			_guard.send(DogEvent::BiteDash);
		else
			_guard.sendMove(side == 1 ? DogEvent::MoveLeft : DogEvent::MoveRight, 1.0f);
		return;
	}
	if (side == 0)
		return;
	if (_dog->isBlocked(side))
	{
		_guard.send(DogEvent::Stand);
		_behaviourState = Watch;
	}
	else
		_guard.sendMove(side == 1 ? DogEvent::MoveLeft : DogEvent::MoveRight, 1.0f);
}
