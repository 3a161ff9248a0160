/*
 * Plays the sphere throw and relays three animation marks to the owner's hooks: bomb creation,
 * birth and start of flight. Two flags record how far the throw got, so that exit can tell whether
 * the bomb still has to be sent off.
 */
#include "bosses/otherbro/states/OtherBroSphereStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "bosses/otherbro/states/OtherBroStandingStateController.h"

void OtherBroSphereStateController::enter()
{
	play("Sphere", false);
	onEvent([this](const std::string& name) {
		if (name == "create_bomb")
			OtherBro::fire(_owner->onCreateBomb);
		else if (name == "sphere_birth")
		{
			_born = true;
			OtherBro::fire(_owner->onSphereBirth);
		}
		else if (name == "bomb_start_fly")
		{
			_flown = true;
			OtherBro::fire(_owner->onBombStartFly);
		}
	});
	onComplete([this]() {
		if (_owner->getState() == this)
			_owner->setState(new OtherBroStandingStateController());
	});
}

void OtherBroSphereStateController::exit()
{
	// A bomb born in his hand is never left hanging there: interrupted, he lets it fly.
	if (_born && !_flown)
	{
		// Marked before the hook runs, so a second exit set off from within it would not send the
		// bomb twice.
		_flown = true;
		OtherBro::fire(_owner->onBombStartFly);
	}
	clearListeners();
}

void OtherBroSphereStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroSphereStateController::handleEvent(int event, void* argument)
{
	handleCommonEvent(event, argument);
}

int OtherBroSphereStateController::getStateId() const
{
	return OtherBroStateId::Sphere;
}
