#include "creatures/spider/SpiderTurnStateController.h"

#include "creatures/spider/Spider.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

void SpiderTurnStateController::enter()
{
	playAnimation("Turn", false);
	if (!_skeleton)
		return;
	_skeleton->setEventListener([this](int, const skeleton::Event* event) {
		if (!event || event->getName() != "Turn" || !_movement)
			return;
		_movement->facing = _movement->facing == 1 ? 2 : 1;
		setDirection(_movement->facing);
	});
	_skeleton->setCompleteListener([this](int track, int) {
		if (track == 0)
			_spider->setWaitingState();
	});
}

int SpiderTurnStateController::getStateId() const
{
	return SpiderStateId::Turn;
}
