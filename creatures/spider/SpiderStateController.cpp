#include "creatures/spider/SpiderStateController.h"

#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"
#include "world/physics/PhysicsHelpers.h"
#include "world/physics/PhysicsWorld.h"

#include <cmath>

void SpiderStateController::wire(Spider* spider, BodyMovementController* movement, b2Body* body,
                                 SkeletonAnimationBody* skeleton)
{
	_spider = spider;
	_movement = movement;
	_body = body;
	_skeleton = skeleton;
}

void SpiderStateController::update(float dt)
{
	alignBodyToGravity();
	if (_movement)
		_movement->update(dt);
}

void SpiderStateController::exit()
{
	if (!_skeleton)
		return;
	_skeleton->setCompleteListener(nullptr);
	_skeleton->setEventListener(nullptr);
}

void SpiderStateController::alignBodyToGravity()
{
	const PhysicsWorld* world = PhysicsWorld::of(_body);
	if (world && world->isRadialGravity())
		::alignBodyToGravity(_body);
}

void SpiderStateController::setDirection(int facing)
{
	if (!_skeleton)
		return;
	const float scaleX = std::fabs(_skeleton->getScaleX());
	if (facing == 1)
		_skeleton->setScaleX(-scaleX);
	else if (facing == 2)
		_skeleton->setScaleX(scaleX);
}

void SpiderStateController::playAnimation(const char* name, bool loop)
{
	if (_skeleton)
		_skeleton->setAnimation(0, name, loop);
}

bool SpiderStateController::hasGround() const
{
	if (!_movement)
		return true;
	if (_movement->hitBelow)
		return true;
	for (const auto& third : _movement->groundThirds)
		if (third.fixture)
			return true;
	return false;
}

int SpiderStateController::facing() const
{
	return _movement ? _movement->facing : 0;
}

bool SpiderStateController::isBlocked(int side) const
{
	if (!_movement)
		return false;
	return side == 1 ? _movement->hitLeft : side == 2 ? _movement->hitRight : false;
}

int SpiderStateController::speedKindOf(void* argument)
{
	return argument ? *static_cast<int*>(argument) : 0;
}
