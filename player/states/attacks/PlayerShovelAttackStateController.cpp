/*
 * Runs the shared course of the two-swing shovel attacks. Animation events open and close the
 * combo window and the damage window and give the permission to move. handleCommand() sorts what
 * comes in: damage first, then the own attack, the other attack, and finally dodge or move.
 */
#include "player/states/attacks/PlayerShovelAttackStateController.h"

#include "player/Player.h"
#include "player/PlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "engine/base/RandomHelper.h"

void PlayerShovelAttackStateController::begin()
{
	_damageOpen = false;
	_mayMove = false;
	_comboOpen = false;
	startSwing(engine::RandomHelper::random_int(0, 1));
}

void PlayerShovelAttackStateController::onSwingEvent(const std::string& name)
{
	if (name == PlayerAnimationEvent::comboStart)
		_comboOpen = true;
	else if (name == PlayerAnimationEvent::comboStop)
		_comboOpen = false;
	else if (name == PlayerAnimationEvent::damageStart)
		openDamageWindow();
	else if (name == PlayerAnimationEvent::damageStop)
		_damageOpen = false;
	else if (name == PlayerAnimationEvent::canMove)
		_mayMove = true;
	else if (name == PlayerAnimationEvent::attackEnd)
	{
		fireAttackEnd();
		if (_player)
			_player->stand();
	}
}

void PlayerShovelAttackStateController::handleCommand(PlayerStateCommand* command)
{
	if (!command || handleDamage(command))
		return;
	const int id = command->getId();
	if (id == _ownCommand)
	{
		if (_comboOpen)
			comboStep();
		// An attack key pressed outside the window is swallowed here, so it is neither queued nor
		// passed on to the dodge and move handling.
		return;
	}
	if (id == _otherCommand)
	{
		if (_comboOpen && _player)
			_player->startAttack(id);
		return;
	}
	handleDodgeOrMove(command);
}
