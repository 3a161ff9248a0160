#include "player/PlayerStateController.h"

#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/SimplePlayerStateCommand.h"

bool PlayerStateController::handleInteraction(PlayerStateCommand* command)
{
	if (!command || command->getId() != PlayerCommandId::LookAt)
		return false;
	if (!_player)
		return true;
	// A dead player stops looking at anything.
	if (_player->getStateType() == PlayerStateTypeId::Dead)
	{
		if (_player->getLookTarget())
			_player->setLookTarget(nullptr);
		return true;
	}
	auto* simple = static_cast<SimplePlayerStateCommand*>(command);
	_player->setLookTarget(static_cast<PlayerViewPoint*>(simple->getArgument()));
	return true;
}

void PlayerStateController::attach(Player* player, b2Body* mainBody, BodyMovementController* movement,
                                   SkeletonAnimationBody* skeleton)
{
	_player = player;
	_mainBody = mainBody;
	_movement = movement;
	_skeleton = skeleton;
}
