/*
 * Gives the spider's states their shared update, exit and queries on facing, walls and ground.
 */
#include "creatures/spider/SpiderStateController.h"

#include "creatures/common/CreatureBehaviours.h"
#include "creatures/spider/Spider.h"
#include "world/movement/BodyMovementController.h"

void SpiderStateController::update(float dt)
{
	defaultUpdate(dt);
}

void SpiderStateController::exit()
{
	defaultExit();
}

void SpiderStateController::setDirection(int facing)
{
	CreatureBehaviours::setDirection(skeleton, facing, true);
}

bool SpiderStateController::hasGround() const
{
	// Without movement, or before the spider has settled, it counts as standing, so no fall
	// begins.
	if (!movement || !owner || !owner->isSettled())
		return true;
	if (movement->hitBelow)
		return true;
	for (const auto& third : movement->groundThirds)
		if (third.fixture)
			return true;
	return false;
}

int SpiderStateController::facing() const
{
	return movement ? movement->facing : 0;
}

bool SpiderStateController::isBlocked(int side) const
{
	if (!movement)
		return false;
	return side == 1 ? movement->hitLeft : side == 2 ? movement->hitRight : false;
}

int SpiderStateController::speedKindOf(void* argument)
{
	// The argument must point to an int. Null gives 0, neither walk nor run, so setSpeedKind keeps
	// the pace.
	return argument ? *static_cast<int*>(argument) : 0;
}
