#include "creatures/dog/DogHandler.h"

#include "app/state/StateFileStorage.h"
#include "creatures/dog/Dog.h"
#include "creatures/dog/DogNoneStateController.h"
#include "creatures/dog/DogSitStateController.h"
#include "creatures/dog/DogStandingStateController.h"
#include "world/objects/ObjectState.h"

namespace
{
constexpr DogGuardBehaviour::Numbers kNumbers = {DogHandler::SitAndWait, DogHandler::Watch, DogHandler::Bark,
                                                 DogHandler::BackAway,   DogHandler::Cornered, DogHandler::CloseIn,
                                                 DogHandler::Attack};
}

DogHandler::DogHandler(Dog* dog, Player* player) :
	_dog(dog),
	_player(player),
	_stateKey(makeStateKey("DogHandler" + (dog ? dog->getStateKey() : std::string()))),
	_guard(dog, player, kNumbers, false)
{
}

bool DogHandler::start()
{
	if (!_dog)
		return true;
	switch (_dog->getInitialState())
	{
	case Dog::kInitialStand:
		_dog->setState(new DogStandingStateController());
		_state = Watch;
		break;
	case Dog::kInitialNone:
		_dog->setState(new DogNoneStateController());
		_state = Idle;
		break;
	default:
		_dog->setState(new DogSitStateController());
		_state = SitAndWait;
		break;
	}
	return true;
}

void DogHandler::update(float dt)
{
	if (!_dog || _dog->isDying())
		return;
	if (_state == CloseIn)
		_guard.closeIn(_state, true);
	else
		_guard.step(_state, _timer, dt);
}

ObjectState* DogHandler::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _state;
	return new ObjectState(state, &_stateKey);
}

bool DogHandler::load(ObjectState* record)
{
	const Json::Value state = record ? record->getState() : Json::Value();
	_state = state.isObject() && state["State"].isInt() ? state["State"].asInt() : 0;
	return true;
}
