/*
 * Carries the common part of dragging. After a successful probe followObject() refreshes the
 * object, the speed and the pose; leave() switches state once, and exit() releases the drag of the
 * last object found.
 */
#include "player/states/climbing/DragStateController.h"

#include "app/services/PlayReport.h"
#include "player/contracts/DraggableObject.h"
#include "player/Player.h"
#include "world/objects/WorldObject.h"
#include "world/movement/BodyMovementController.h"

DragStateController::DragStateController(b2Fixture* objectFixture) : _objectFixture(objectFixture) {}

void DragStateController::exit()
{
	if (_object)
		_object->releaseDrag();
}

void DragStateController::followObject(float paceFactor, const char* smallPose, const char* tallPose)
{
	// A probe that finds no draggable object keeps the earlier one.
	if (DraggableObject* object = _sideProbe.object())
		_object = object;
	if (_object)
	{
		if (_object->canGrab(_sideProbe.fixture()))
			_object->holdDrag();
		else
			_object->releaseDrag();
		// Callers must have checked _movement. A drag speed of 2 with a factor of 0.9 gives 1.8.
		_movement->moveSpeed = _object->getDragSpeed() * paceFactor;
	}
	const int pose = _sideProbe.pose();
	if (pose != _pose)
	{
		_pose = pose;
		play(pose == 1 ? smallPose : tallPose, true);
	}
}

void DragStateController::leave(PlayerStateController* next)
{
	if (_left || !_player)
	{
		delete next;
		return;
	}
	_left = true;
	_player->setState(next);
}

void DragStateController::noteDragged(const char* how)
{
	if (_noted || !_object)
		return;
	_noted = true;
	if (auto* object = dynamic_cast<WorldObject*>(_object))
		PlayReport::get().noteUsed(object->getName(), how);
}
