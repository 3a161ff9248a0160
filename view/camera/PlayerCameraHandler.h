#pragma once

#include "view/camera/CameraPointsHandler.h"

class CameraFollowed;

/// The level's usual camera: its camera points follow the player's main body and facing.
class PlayerCameraHandler final : public CameraPointsHandler
{
public:
	PlayerCameraHandler(WorldCamera* worldCamera, engine::Node* cameraNode, CameraFollowed* player);
	~PlayerCameraHandler() override;

	/// The point pass about the player's centre of mass, then capture.
	void update(float dt) override;

	CameraFollowed* getPlayer() const { return _player; }

private:
	CameraFollowed* _player;
};
