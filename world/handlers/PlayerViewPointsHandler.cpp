/*
 * Tells the player's current state what to look at, by testing the body's position in pixels
 * against each view point. An active point that contains the player is sent as a LookAt command on
 * every update. A null target is sent when the player's present target no longer qualifies.
 */
#include "level/handlers/PlayerViewPointsHandler.h"

#include "app/helpers/GeometryHelpers.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerStateCommandsPool.h"
#include "player/PlayerStateController.h"
#include "player/SimplePlayerStateCommand.h"
#include "view/viewpoints/PlayerViewPoint.h"

#include <box2d/b2_body.h>

PlayerViewPointsHandler::PlayerViewPointsHandler(std::vector<PlayerViewPoint*> viewPoints, Player* player)
	: _viewPoints(std::move(viewPoints))
	, _player(player)
{
}

void PlayerViewPointsHandler::update(float)
{
	if (!_player)
		return;
	const b2Body* body = _player->getMainBody();
	if (!body)
		return;
	const b2Vec2& position = body->GetPosition();
	const engine::Vec2 point = metersToPixels(position.x, position.y);
	for (PlayerViewPoint* viewPoint : _viewPoints)
	{
		// Stays null to end a look. Only the point that is still the look target gets that far, so
		// the other points the player is outside of cannot cancel it.
		PlayerViewPoint* argument = nullptr;
		if (viewPoint->isActive() && viewPoint->isInside(point))
			argument = viewPoint;
		else if (_player->getLookTarget() != viewPoint)
			continue;
		// Looked up on every send: the state may have replaced itself on the previous one.
		PlayerStateController* state = _player->getCurrentState();
		if (!state)
			continue;
		SimplePlayerStateCommand* command = _player->getCommandsPool()->getCommand(PlayerCommandId::LookAt);
		command->setArgument(argument);
		state->handleCommand(command);
	}
}
