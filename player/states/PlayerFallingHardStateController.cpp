/*
 * Counts the time spent in this state and, at the first update with ground below, picks the
 * outcome: falling damage pushed to the entity queue, or the hard landing state. Keys do nothing
 * meanwhile, because commands go only to the damage handler.
 */
#include "player/states/PlayerFallingHardStateController.h"

#include "player/Player.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/damage/FallingDamageInfo.h"
#include "player/states/PlayerLandingHardStateController.h"
#include "world/damage/DamageQueueMessage.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityQueueManager.h"
#include "world/movement/BodyMovementController.h"

void PlayerFallingHardStateController::enter()
{
	play(PlayerAnimation::FallingDown, true);
}

void PlayerFallingHardStateController::exit()
{
	if (_skeleton)
		_skeleton->setCompleteListener(nullptr);
}

void PlayerFallingHardStateController::update(float dt)
{
	_fallTime += dt;
	alignToGravity(dt);
	updateMovement(dt);
	if (!_player || !_movement || !_movement->hitBelow)
		return;
	if (_fallTime >= _player->deadlyHardFallTime && _player->hardLandingKills)
	{
		// The death comes through the ordinary damage path once the step's messages go out.
		_fallTime = 0.0f;
		EntityManager::getInstance()->getQueueManager()->push(
			new DamageQueueMessage(_player, _player, new FallingDamageInfo()));
		// The cleared timer keeps the next update from pushing a second message. If this state is
		// still active then, a threshold longer than one step sends it to the landing branch.
		return;
	}
	_player->setState(new PlayerLandingHardStateController());
}

void PlayerFallingHardStateController::handleCommand(PlayerStateCommand* command)
{
	handleDamage(command);
}
