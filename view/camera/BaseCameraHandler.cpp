/*
 * Hands the camera node to the world camera on start, then has its view captured at each update;
 * with a null world camera both steps do nothing.
 */
#include "view/camera/BaseCameraHandler.h"

#include "view/camera/WorldCamera.h"

BaseCameraHandler::BaseCameraHandler(WorldCamera* worldCamera, engine::Node* cameraNode)
	: _worldCamera(worldCamera)
	, _cameraNode(cameraNode)
{
}

BaseCameraHandler::~BaseCameraHandler() = default;

bool BaseCameraHandler::start()
{
	return attach();
}

bool BaseCameraHandler::stop()
{
	return true;
}

void BaseCameraHandler::update(float)
{
	if (_worldCamera)
		_worldCamera->captureView();
}

bool BaseCameraHandler::attach()
{
	if (_worldCamera)
		_worldCamera->setNode(_cameraNode);
	return true;
}
