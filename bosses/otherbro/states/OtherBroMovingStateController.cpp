/*
 * Moves the boss in a given direction at one of three speeds until an event orders another state.
 * enter sets direction and facing, then picks animation and speed through setSpeedMode, which can
 * be called again on the way to change pace. handleEvent turns stop, attack and teleport orders
 * into state changes on the owner.
 */
#include "bosses/otherbro/states/OtherBroMovingStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "bosses/otherbro/scripted/OtherBroStandingEmptyStateController.h"
#include "bosses/otherbro/states/OtherBroStandingStateController.h"
#include "world/movement/BodyMovementController.h"

OtherBroMovingStateController::OtherBroMovingStateController(int direction, int speedMode)
	: _direction(direction), _requestedMode(speedMode)
{
}

void OtherBroMovingStateController::enter()
{
	setDirection(_direction);
	if (_movement && (_direction == 1 || _direction == 2))
		_movement->facing = _direction;
	setSpeedMode(_requestedMode);
	onEvent([this](const std::string& name) {
		if (name == "leftFootstep" || name == "rightFootstep")
			_owner->playLandingSound();
	});
	onComplete([]() {});
}

void OtherBroMovingStateController::setSpeedMode(int mode)
{
	int index = 0;
	const char* animation = nullptr;
	float speed = 0.0f;
	switch (mode)
	{
	case OtherBroSpeedMode::Slow:
		index = 1, animation = "WalkSlow", speed = 2.0f;
		break;
	case OtherBroSpeedMode::Normal:
		index = 2, animation = "WalkNormal", speed = 3.5f;
		break;
	case OtherBroSpeedMode::Run:
		index = 3, animation = "Run", speed = 8.5f;
		break;
	default:
		return;
	}
	// _speedIndex starts at 0, which no mode maps to, so the first valid mode gets past this
	// check. Asking for the current mode again stops here and does not start the animation anew.
	if (index == _speedIndex)
		return;
	_speedIndex = index;
	play(animation, true);
	setMoveSpeed(speed);
}

void OtherBroMovingStateController::exit()
{
	clearListeners();
}

void OtherBroMovingStateController::update(float step)
{
	movingUpdate(step);
}

void OtherBroMovingStateController::handleEvent(int event, void*)
{
	// No damage rule: a walking boss cannot be hurt.
	switch (event)
	{
	case OtherBroEvent::StopEmpty:
		_owner->setState(new OtherBroStandingEmptyStateController());
		break;
	case OtherBroEvent::Stop:
		_owner->setState(new OtherBroStandingStateController());
		break;
	case OtherBroEvent::Left:
	case OtherBroEvent::Right:
		// The event code itself is stored as the facing, so Left and Right must have the same
		// values as the facings 1 and 2.
		if (_movement && _movement->facing != event)
		{
			_movement->facing = event;
			setDirection(event);
		}
		break;
	case OtherBroEvent::TeleportIn:
		_owner->setTeleportInState();
		break;
	case OtherBroEvent::Rest:
		_owner->setRestState();
		break;
	case OtherBroEvent::DarkWave:
		_owner->setDarkWaveState();
		break;
	case OtherBroEvent::Sphere:
		_owner->setSphereState();
		break;
	case OtherBroEvent::Dash:
		_owner->setDashState();
		break;
	default:
		// Turns the event into a zero-based kind: Attack3 gives 2, which relies on the four codes
		// being consecutive.
		if (event >= OtherBroEvent::Attack1 && event <= OtherBroEvent::Attack4)
			_owner->setAttackState(event - OtherBroEvent::Attack1);
		break;
	}
}

int OtherBroMovingStateController::getStateId() const
{
	return OtherBroStateId::Moving;
}
