/*
 * Sends the node's view through the camera points, writes it back and only then lets the world
 * camera capture it.
 */
#include "view/camera/DefaultCameraHandler.h"

#include "view/camera/WorldCamera.h"

DefaultCameraHandler::DefaultCameraHandler(WorldCamera* worldCamera, engine::Node* cameraNode)
	: CameraPointsHandler(worldCamera, cameraNode)
{
}

DefaultCameraHandler::~DefaultCameraHandler() = default;

void DefaultCameraHandler::update(float)
{
	// Its direction is 0, which BaseCameraPoint's check refuses for points limited to left or
	// right.
	const CameraSubject subject;
	writeView(runPointPass(subject));
	if (_worldCamera)
		_worldCamera->captureView();
}
