#pragma once

#include "input/ControllerKeyEventListener.h"
#include "view/camera/BaseCameraHandler.h"

/// The free debug camera on the keyboard: WASD moves the camera in its own frame, the left and
/// right arrows turn it, up and down zoom it.
class KeyboardCameraHandler final : public BaseCameraHandler, public ControllerKeyEventListener
{
public:
	KeyboardCameraHandler(WorldCamera* worldCamera, engine::Node* cameraNode);
	~KeyboardCameraHandler() override;

	/// Attaches and listens to the keyboard (and pads) ahead of nearly everything.
	bool start() override;
	bool stop() override;

	/// Acts on held keys only (the repeat sent every frame); true for the keys it uses.
	bool onKeyEvent(ControllerKeyEvent* event) override;
};
