/*
 * Holds the spider still in a looped animation, reports its cycles through a callback and waits
 * for a move or attack event. Losing the ground switches it to falling.
 */
#include "creatures/spider/SpiderWaitingStateController.h"

#include "creatures/spider/Spider.h"
#include "media/sound/BaseSound.h"
#include "world/movement/BodyMovementController.h"

void SpiderWaitingStateController::enter()
{
	setDirection(facing());
	play("Wait", true);
	// Every completed cycle of the looped wait is told.
	Spider* spider = owner;
	onComplete([spider] {
		if (spider->waitCycleCallback)
			spider->waitCycleCallback();
	});
}

void SpiderWaitingStateController::update(float dt)
{
	defaultUpdate(dt);
	if (!hasGround())
		owner->setFallingState();
}

void SpiderWaitingStateController::exit()
{
	// The base exit clears the listeners, so no further cycle is reported from here.
	SpiderStateController::exit();
	if (BaseSound* sound = owner->getWaitSound())
		sound->setParameterValue("progression", 1.0f);
}

void SpiderWaitingStateController::handleEvent(int event, void* argument)
{
	switch (event)
	{
	case SpiderEvent::MoveLeft:
	case SpiderEvent::MoveRight:
	{
		// With facing 2, a MoveLeft only turns the spider; once it waits again, a second MoveLeft
		// sets it moving, unless a wall on the left blocks it and the order is dropped.
		const int side = event == SpiderEvent::MoveLeft ? 1 : 2;
		if (facing() != side)
			owner->setTurnState();
		else if (!isBlocked(side))
			owner->setMovingState(speedKindOf(argument));
		break;
	}
	case SpiderEvent::Attack:
		owner->setAttackState();
		break;
	default:
		break;
	}
}

int SpiderWaitingStateController::getStateId() const
{
	return SpiderStateId::Waiting;
}
