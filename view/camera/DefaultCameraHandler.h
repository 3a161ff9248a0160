#pragma once

#include "view/camera/CameraPointsHandler.h"

/// The camera of a level without a player (the menu planet): its camera points alone steer it.
class DefaultCameraHandler final : public CameraPointsHandler
{
public:
	DefaultCameraHandler(WorldCamera* worldCamera, engine::Node* cameraNode);
	~DefaultCameraHandler() override;

	/// The point pass with no direction, no position and no player, then capture.
	void update(float dt) override;
};
