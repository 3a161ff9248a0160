#pragma once

#include "world/entities/LogicHandler.h"

class WorldCamera;

namespace engine
{
class Node;
}

/// The camera handler that leaves the camera node alone: whatever scripts or actions do to the
/// node is what the level shows. The other handlers move the node themselves.
class BaseCameraHandler : public LogicHandler
{
public:
	BaseCameraHandler(WorldCamera* worldCamera, engine::Node* cameraNode);
	~BaseCameraHandler() override;

	BaseCameraHandler(const BaseCameraHandler&) = delete;
	BaseCameraHandler& operator=(const BaseCameraHandler&) = delete;

	/// Attaches.
	bool start() override;
	bool stop() override;
	/// Captures the node's view.
	void update(float dt) override;

	/// Makes the camera node the world camera's node; true.
	bool attach();

	WorldCamera* getWorldCamera() const { return _worldCamera; }
	void setWorldCamera(WorldCamera* worldCamera) { _worldCamera = worldCamera; }
	engine::Node* getCameraNode() const { return _cameraNode; }
	void setCameraNode(engine::Node* cameraNode) { _cameraNode = cameraNode; }

protected:
	WorldCamera* _worldCamera;
	engine::Node* _cameraNode;
};
