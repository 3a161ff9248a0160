#include "view/camera/WorldCamera.h"

#include "engine/nodes/Node.h"
#include "level/world/BaseLevelWorld.h"

WorldCamera::WorldCamera(BaseLevelWorld* world)
	: _world(world)
{
}

void WorldCamera::interpolationUpdate(float alpha)
{
	if (_node && _world)
		_world->updateCamera(alpha);
}

void WorldCamera::captureView()
{
	if (!_node || !_world)
		return;
	// The content turns against the camera, hence the sign.
	_world->captureCamera(_node->getPosition(), -_node->getRotation(), _node->getScale());
}
