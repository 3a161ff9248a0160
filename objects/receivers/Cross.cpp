/*
 * Shows one of four marks on a cross, each with its own animation. The setters can be called in
 * any order, since no counting happens here.
 */
#include "objects/receivers/Cross.h"

#include "app/services/Logger.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/ObjectType.h"

bool Cross::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Cross");
	if (!_skeleton)
		Logger::getInstance()->log("Cross " + getName() + " has no skeleton Cross");
	setState(State::Empty, "Empty");
	return true;
}

int Cross::getType()
{
	return ObjectType::Cross;
}

void Cross::setState(State state, const char* animation)
{
	_state = state;
	// Each mark plays once without looping. The state is recorded even without a skeleton, so
	// getState() stays right.
	if (_skeleton)
		_skeleton->setAnimation(0, animation, false);
}

void Cross::setEmpty()
{
	setState(State::Empty, "Empty");
}

void Cross::setThree()
{
	setState(State::Three, "Three");
}

void Cross::setOne()
{
	setState(State::One, "One");
}

void Cross::setTwo()
{
	setState(State::Two, "Two");
}
