/*
 * Steers the priest by sending it events, after comparing the target's distance and side with the
 * priest's facing. An update either sends one command or changes the behaviour state, so a
 * decision made now is acted on in a later update.
 */
#include "creatures/priest/PriestHandler.h"

#include "creatures/priest/Priest.h"
#include "creatures/priest/PriestEvent.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>

#include <cmath>

PriestHandler::PriestHandler(Priest* priest, BaseWorldObject* target)
	: CreatureBehaviourHandler("PriestHandler", priest ? priest->getStateKey() : std::string()), _priest(priest),
	  _target(target)
{
}

void PriestHandler::putCreatureInPlay()
{
	_behaviourState = Approach;
}

void PriestHandler::update(float)
{
	b2Body* own = _priest ? _priest->getMainBody() : nullptr;
	b2Body* target = _target ? _target->getMainBody() : nullptr;
	BodyMovementController* movement = _priest ? _priest->getMovement() : nullptr;
	if (!own || !target || !movement)
		return;
	const b2Vec2 offset = target->GetPosition() - own->GetPosition();
	const float distance = offset.Length();
	const float angle = own->GetAngle();
	// Projects the offset on the body's own x axis, so left and right hold on a slope. At angle 0
	// a target at x -2 gives side 1; exactly 0 also gives 1.
	const int side = offset.x * std::cos(angle) + offset.y * std::sin(angle) <= 0.0f ? 1 : 2;
	const bool faced = side == movement->facing;
	switch (_behaviourState)
	{
	case Approach:
		// side doubles as the event number: 1 is GoLeft, 2 is GoRight.
		if (distance <= attackRange && faced)
			_behaviourState = InReach;
		else
			_priest->sendEvent(side);
		break;
	case InReach:
		// At 5.0 m, beyond 3.5 but within 7.6, the crook is chosen.
		if (distance > attackRange)
			_behaviourState = Approach;
		else if (distance > closeRange)
			_behaviourState = DistanceAttack;
		else if (faced)
			_priest->sendEvent(PriestEvent::CloseAttack);
		else
			_behaviourState = Approach;
		break;
	case DistanceAttack:
		// Checked again, as the target may have moved since the choice.
		if (distance <= attackRange && faced)
			_priest->sendEvent(PriestEvent::DistanceAttack);
		else
			_behaviourState = Approach;
		break;
	default:
		break;
	}
}
