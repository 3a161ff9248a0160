/*
 * Steers the camera node directly from held keys. start attaches the node and registers the
 * handler as a key listener, stop unregisters it, and in between each key event changes the node
 * by one fixed step. The inherited update captures the outcome.
 */
#include "view/camera/KeyboardCameraHandler.h"

#include "app/helpers/GeometryHelpers.h"
#include "engine/nodes/Node.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kKeysListenerPriority = 2147483645;
constexpr float kMoveStep = 5.0f;
constexpr float kTurnStep = 2.0f;
constexpr float kZoomStep = 0.01f;
constexpr float kKeysMinZoom = 0.01f;
constexpr float kKeysMaxZoom = 5.0f;
} // namespace

KeyboardCameraHandler::KeyboardCameraHandler(WorldCamera* worldCamera, engine::Node* cameraNode)
	: BaseCameraHandler(worldCamera, cameraNode)
{
	setPriority(0);
}

KeyboardCameraHandler::~KeyboardCameraHandler() = default;

bool KeyboardCameraHandler::start()
{
	attach();
	if (ControllersManager* controllers = ControllersManager::getInstance())
		controllers->addListener(this);
	setPriority(kKeysListenerPriority);
	return true;
}

bool KeyboardCameraHandler::stop()
{
	if (ControllersManager* controllers = ControllersManager::getInstance())
		controllers->removeListener(this);
	return true;
}

bool KeyboardCameraHandler::onKeyEvent(ControllerKeyEvent* event)
{
	// Steps are per event and not scaled by time, so the speed follows the rate of held events.
	if (!event || !_cameraNode || event->getKeyState() != KEY_STATE_HELD)
		return false;
	const float rotation = _cameraNode->getRotation();
	float moveAngle = 0.0f;
	switch (event->getKeyCode())
	{
	case GK_A:
		// The letter keys only pick an angle relative to the node's turn; the shared code after
		// the switch does the moving.
		moveAngle = rotation + 180.0f;
		break;
	case GK_D:
		moveAngle = rotation;
		break;
	case GK_W:
		moveAngle = rotation - 90.0f;
		break;
	case GK_S:
		moveAngle = rotation + 90.0f;
		break;
	case GK_LEFT_ARROW:
		_cameraNode->setRotation(rotation - kTurnStep);
		return true;
	case GK_RIGHT_ARROW:
		_cameraNode->setRotation(rotation + kTurnStep);
		return true;
	case GK_UP_ARROW:
		_cameraNode->setScale(std::min(kKeysMaxZoom, _cameraNode->getScale() + kZoomStep));
		return true;
	case GK_DOWN_ARROW:
		_cameraNode->setScale(std::max(kKeysMinZoom, _cameraNode->getScale() - kZoomStep));
		return true;
	default:
		return false;
	}
	// The node turns clockwise, so its screen axes run against the usual angle sense in y.
	const float a = moveAngle * kDegreesToRadians;
	// Unturned, W has the angle -90 and moves by (0, 5); with the node turned 90, D has the angle
	// 90 and moves by (0, -5), still along the screen's right.
	const engine::Vec2 move(kMoveStep * std::cos(a), -kMoveStep * std::sin(a));
	_cameraNode->setPosition(_cameraNode->getPosition() + move);
	return true;
}
