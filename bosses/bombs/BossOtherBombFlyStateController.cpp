#include "bosses/bombs/BossOtherBombFlyStateController.h"

#include "bosses/bombs/BossOtherBomb.h"
#include "bosses/bombs/BossOtherBombCodes.h"

#include <box2d/b2_body.h>

#include <algorithm>

void BossOtherBombFlyStateController::enter()
{
	play("Fly", true);
}

void BossOtherBombFlyStateController::exit() {}

void BossOtherBombFlyStateController::update(float dt)
{
	alignBodyToGravity();
	if (!_flying || !_body)
		return;
	b2Vec2 direction = _target - _body->GetPosition();
	const float length = direction.Length();
	const float speed = std::min(_owner->flySpeed, length);
	if (length >= 1.1920929e-7f)
		direction *= 1.0f / length;
	const b2Vec2 velocity = speed * direction;
	// Near the target the wanted speed is small: were the planet's pull left in, it would hold
	// the bomb short of the target, hanging where the two cancel.
	driveBody(velocity, dt);
	if (velocity.LengthSquared() <= 0.05f)
	{
		_flying = false;
		if (_owner->onArrived)
			_owner->onArrived();
	}
}

void BossOtherBombFlyStateController::handleEvent(int event, void* argument)
{
	switch (event)
	{
	case BossOtherBombEvent::Damage:
		takeHit(argument);
		break;
	case BossOtherBombEvent::FlyTo:
		if (argument)
		{
			_flying = true;
			_target = *static_cast<b2Vec2*>(argument);
		}
		break;
	case BossOtherBombEvent::Stand:
		_owner->switchToStand();
		break;
	case BossOtherBombEvent::Explode:
		_owner->switchToExplode();
		break;
	default:
		break;
	}
}

int BossOtherBombFlyStateController::getStateId() const
{
	return BossOtherBombStateId::Fly;
}
