/*
 * Keeps the camera points sorted and chains the node's view through them. A derived handler calls
 * runPointPass and hands the result to writeView, so a pass builds on what the last one wrote. The
 * list holds plain pointers it never deletes: a point has to be removed before it is destroyed, or
 * the next pass calls into freed memory.
 */
#include "view/camera/CameraPointsHandler.h"

#include "engine/nodes/Node.h"
#include "view/camera/BaseCameraPoint.h"

#include <algorithm>

CameraPointsHandler::CameraPointsHandler(WorldCamera* worldCamera, engine::Node* cameraNode)
	: BaseCameraHandler(worldCamera, cameraNode)
{
}

CameraPointsHandler::~CameraPointsHandler() = default;

void CameraPointsHandler::addCameraPoint(BaseCameraPoint* point)
{
	if (!point)
		return;
	_cameraPoints.push_back(point);
	// Sorting happens only on adding, so a later setOrder does not change the sequence until
	// another point is added.
	std::stable_sort(_cameraPoints.begin(), _cameraPoints.end(),
	                 [](const BaseCameraPoint* a, const BaseCameraPoint* b) { return a->getOrder() < b->getOrder(); });
}

void CameraPointsHandler::addCameraPoints(Points::const_iterator first, Points::const_iterator last)
{
	// Copied first: the range may be our own list.
	const Points points(first, last);
	for (BaseCameraPoint* point : points)
		addCameraPoint(point);
}

void CameraPointsHandler::removeCameraPoint(BaseCameraPoint* point)
{
	const auto found = std::find(_cameraPoints.begin(), _cameraPoints.end(), point);
	// A point added twice is applied twice per pass, and one removal leaves the other entry in
	// place.
	if (found != _cameraPoints.end())
		_cameraPoints.erase(found);
}

CameraView CameraPointsHandler::readView() const
{
	CameraView view;
	if (!_cameraNode)
		return view;
	view.scale = _cameraNode->getScale();
	view.rotation = _cameraNode->getRotation();
	view.x = _cameraNode->getPositionX();
	view.y = _cameraNode->getPositionY();
	return view;
}

CameraView CameraPointsHandler::runPointPass(const CameraSubject& subject) const
{
	CameraView view = readView();
	for (BaseCameraPoint* point : _cameraPoints)
		view = point->applyIfAllowed(subject, view);
	return view;
}

void CameraPointsHandler::writeView(const CameraView& view)
{
	if (!_cameraNode)
		return;
	_cameraNode->setScale(view.scale);
	_cameraNode->setPosition(view.x, view.y);
	_cameraNode->setRotation(view.rotation);
}
