/*
 * Drags and zooms the camera node from mouse events. start registers with the mouse manager if
 * there is one, stop unregisters, and onKeyEvent compares each held right-button event with the
 * pointer position remembered from the one before.
 */
#include "view/camera/MouseCameraHandler.h"

#include "engine/nodes/Node.h"
#include "input/ControllersManager.h"
#include "input/MouseKeyEvent.h"
#include "input/MouseManager.h"

#include <cmath>

namespace
{
constexpr int kListenerPriority = 2147483645;
constexpr float kMinZoom = 0.01f;
constexpr float kMaxZoom = 5.0f;

MouseManager* mouseManager()
{
	ControllersManager* controllers = ControllersManager::getInstance();
	return controllers ? controllers->getMouseManager() : nullptr;
}
} // namespace

MouseCameraHandler::MouseCameraHandler(WorldCamera* worldCamera, engine::Node* cameraNode)
	: BaseCameraHandler(worldCamera, cameraNode)
{
	setPriority(0);
}

MouseCameraHandler::~MouseCameraHandler() = default;

bool MouseCameraHandler::start()
{
	attach();
	setPriority(kListenerPriority);
	if (MouseManager* mouse = mouseManager())
		mouse->addListener(this);
	return true;
}

bool MouseCameraHandler::stop()
{
	if (MouseManager* mouse = mouseManager())
		mouse->removeListener(this);
	return true;
}

bool MouseCameraHandler::onKeyEvent(ControllerKeyEvent* event)
{
	if (!event || !_cameraNode || event->getControllerType() != CONTROLLER_TYPE_MOUSE)
		return false;
	auto* mouse = dynamic_cast<MouseKeyEvent*>(event);
	if (!mouse)
		return false;
	const engine::Vec2 pointer(mouse->getX(), mouse->getY());
	const int key = event->getKeyCode();
	if (key == GK_MOUSE_RIGHT && event->getKeyState() == KEY_STATE_HELD)
	{
		if (!_dragging)
		{
			// The first move of a drag only marks where it began.
			_lastMousePosition = pointer;
			_dragging = true;
			return false;
		}
		// Opposite to the pointer's motion, so the scene follows it: from (100, 100) to (110, 100)
		// an unturned camera moves by (-10, 0). Subtracting the rotation carries the step into the
		// turned node's frame, and its length is the same at any zoom.
		const engine::Vec2 d = _lastMousePosition - pointer;
		const float length = d.length();
		const float a = std::atan2(d.y, d.x) - _cameraNode->getRotation() * 3.14159265f / 180.0f;
		_cameraNode->setPosition(_cameraNode->getPosition() + engine::Vec2(length * std::cos(a), length * std::sin(a)));
		_lastMousePosition = pointer;
	}
	else if (key == GK_MOUSE_RIGHT && event->getKeyState() == KEY_STATE_RELEASED)
	{
		// The next drag then marks a new start instead of jumping by the distance covered with the
		// button up.
		_dragging = false;
	}
	else if (key == GK_MOUSE_WHEEL)
	{
		// A wheel event's y is the scroll amount here: with the step of -0.05, a y of 2 takes
		// scale 1 to 0.9.
		float scale = _cameraNode->getScale() + _zoomStep * pointer.y;
		if (scale <= kMinZoom)
			scale = kMinZoom;
		else if (scale >= kMaxZoom)
			scale = kMaxZoom;
		_cameraNode->setScale(scale);
	}
	return false;
}
