/*
 * Crawls in one direction in time with the animation: its move_start and move_stop events set the
 * flag that gates the walking input in update. Orders can break the crawl off into a turn, a bite
 * or lying down.
 */
#include "creatures/larvasmall/LarvaSmallMovingStateController.h"

#include "creatures/larvasmall/LarvaSmall.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

void LarvaSmallMovingStateController::enter()
{
	if (movement)
		movement->facing = direction;
	play("Crawl", true);
	LarvaSmallMovingStateController* self = this;
	onEvent([self](const std::string& name) {
		if (name == "move_start")
			self->moving = true;
		else if (name == "move_stop")
			self->moving = false;
	});
}

void LarvaSmallMovingStateController::update(float dt)
{
	// Between the pushes it gets no input and the movement brakes it.
	gatedWalkingUpdate(dt, moving);
}

// The listener holds a raw pointer to this state, so it must not outlive it.
void LarvaSmallMovingStateController::exit()
{
	if (skeleton)
		skeleton->setEventListener(nullptr);
}

void LarvaSmallMovingStateController::handleEvent(int event, void* argument)
{
	if (takeHit(event, argument))
		return;
	const int facing = movement ? movement->facing : 0;
	// An order to move the way it already faces is ignored, so the crawl goes on without
	// restarting its animation.
	if ((event == LarvaSmallEvent::MoveLeft && facing == 2) || (event == LarvaSmallEvent::MoveRight && facing == 1))
		owner->setTurnState();
	else if (event == LarvaSmallEvent::Bite)
		owner->setBiteState();
	else if (event == LarvaSmallEvent::LieDown)
		owner->setLieState();
}
