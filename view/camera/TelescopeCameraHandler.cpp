/*
 * Drives the camera while a telescope is in use. start looks up the level's camera point and
 * planet by name and activates the point; each update feeds the camera node's present values
 * through that point and writes the result back until the zoom arrives, when a repeating scale
 * action begins. stop deactivates the point and ends the action. Every update finishes by asking
 * for a capture of the view, even without a point or node.
 */
#include "view/camera/TelescopeCameraHandler.h"

#include "app/services/Logger.h"
#include "content/WorldContent.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "level/world/BaseLevelWorld.h"
#include "view/camera/CameraSubject.h"
#include "view/camera/CameraView.h"
#include "view/camera/SmoothCameraPoint.h"
#include "view/camera/WorldCamera.h"
#include "world/objects/BaseWorldObject.h"

namespace
{
WorldContent* contentOf(WorldCamera* camera)
{
	BaseLevelWorld* world = camera ? camera->getWorld() : nullptr;
	return world ? world->getWorldContent() : nullptr;
}
} // namespace

TelescopeCameraHandler::TelescopeCameraHandler(Telescope* telescope)
	: BaseCameraHandler(nullptr, nullptr)
	, _telescope(telescope)
{
}

TelescopeCameraHandler::~TelescopeCameraHandler() = default;

void TelescopeCameraHandler::setPulse(float time, float delta)
{
	_pulseTime = time;
	_pulseDelta = delta;
}

bool TelescopeCameraHandler::start()
{
	attach();
	WorldContent* content = contentOf(_worldCamera);
	// The telescope asked for the point first: a miss reads as its own.
	WorldObject* point = content ? content->findObjectByName("TelescopeCameraPoint", "Telescope") : nullptr;
	// A failed lookup and an object of another type both end as null, and start then reports
	// false.
	_cameraPoint = dynamic_cast<BaseCameraPoint*>(point);
	// A level without a planet looks about the origin, where planets sit.
	WorldObject* planetObject = content ? content->findObjectByName("Planet", "TelescopeCameraHandler") : nullptr;
	auto* planet = dynamic_cast<BaseWorldObject*>(planetObject);
	_planetNode = planet ? planet->getMainNode() : nullptr;
	if (!_cameraPoint)
		return false;
	_cameraPoint->setActive(true);
	return true;
}

bool TelescopeCameraHandler::stop()
{
	if (!_cameraPoint)
		return false;
	_cameraPoint->setActive(false);
	// The pulse repeats forever, so it has to be ended here; this stops every other action on the
	// camera node too.
	if (_cameraNode)
		_cameraNode->stopAllActions();
	// Cleared so the next session can pulse again.
	_pulseStarted = false;
	return true;
}

void TelescopeCameraHandler::update(float)
{
	if (_cameraPoint && _cameraNode)
	{
		// The view is about the planet, as seen by someone facing left.
		CameraSubject subject;
		subject.direction = 1;
		if (_planetNode)
			subject.position = _planetNode->getPosition();

		CameraView view;
		view.scale = _cameraNode->getScale();
		view.rotation = _cameraNode->getRotation();
		view.x = _cameraNode->getPositionX();
		view.y = _cameraNode->getPositionY();
		const CameraView result = _cameraPoint->applyIfAllowed(subject, view);

		auto* smooth = dynamic_cast<SmoothCameraPoint*>(_cameraPoint);
		const double targetScale = smooth ? smooth->getTargetScale() : 0.0;
		// The gap is signed: a target of 0.5 is reached at 0.5005, and a scale already below it
		// counts as arrived. A point of another type has a target of 0.
		if (static_cast<double>(result.scale) - targetScale < 0.001)
		{
			// Arrived: the pulse takes the zoom over from here.
			if (!_pulseStarted)
			{
				startPulse();
				_pulseStarted = true;
			}
		}
		else
		{
			_cameraNode->setScale(result.scale);
			_cameraNode->setPosition(result.x, result.y);
		}
		// Applied in both branches, so the turn still follows the point on updates that leave
		// scale and position alone.
		_cameraNode->setRotation(result.rotation);
	}
	if (_worldCamera)
		_worldCamera->captureView();
}

void TelescopeCameraHandler::startPulse()
{
	if (_pulseTime <= 0.0f || !_cameraNode)
		return;
	const float scale = _cameraNode->getScale();
	// Both ends are absolute and fixed now, so repeats do not drift: from 0.5 with a delta of 0.1
	// the scale goes to 0.4, then 0.6, and back.
	auto* breath = engine::Sequence::createWithTwoActions(engine::ScaleTo::create(_pulseTime, scale - _pulseDelta),
	                                                      engine::ScaleTo::create(_pulseTime, scale + _pulseDelta));
	_cameraNode->runAction(engine::RepeatForever::create(breath));
}
