/*
 * Each update packs the player's facing and centre of mass into a subject, hands it to the camera
 * points, writes the view they return, and has the world camera capture it last.
 */
#include "view/camera/PlayerCameraHandler.h"

#include "app/helpers/GeometryHelpers.h"
#include "view/camera/CameraFollowed.h"
#include "view/camera/WorldCamera.h"

#include <box2d/b2_body.h>

PlayerCameraHandler::PlayerCameraHandler(WorldCamera* worldCamera, engine::Node* cameraNode, CameraFollowed* player)
	: CameraPointsHandler(worldCamera, cameraNode)
	, _player(player)
{
}

PlayerCameraHandler::~PlayerCameraHandler() = default;

void PlayerCameraHandler::update(float)
{
	CameraSubject subject;
	subject.player = _player;
	// With no player or body the point pass still runs, on the subject's default values.
	if (_player)
	{
		subject.direction = _player->getFacing();
		if (b2Body* body = _player->getMainBody())
		{
			const b2Vec2 centre = body->GetWorldCenter();
			subject.position = metersToPixels(centre.x, centre.y);
		}
	}
	writeView(runPointPass(subject));
	if (_worldCamera)
		_worldCamera->captureView();
}
