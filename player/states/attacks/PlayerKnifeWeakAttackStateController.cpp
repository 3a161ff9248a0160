/*
 * Runs knife slashes back to back while the weak attack key is held. The attack key only sets or
 * clears a request; the swing carries on, and attackEnd reads the flag to either chain with
 * comboStep() or stand the player up. Other commands go to the shared dodge and move handling, and
 * _mayMove, cleared at the start, is raised by the canMove event.
 */
#include "player/states/attacks/PlayerKnifeWeakAttackStateController.h"

#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/damage/PlayerAttackType.h"

namespace
{
const PlayerAttackStateController::Profile kKnifeWeakProfile = {
	PlayerStateTypeId::KnifeWeakAttack,
	{PlayerAnimation::Attack5, PlayerAnimation::Attack6},
	"PLAYER_SHOVEL_WEAK_ATTACK_START",
	"PLAYER_SHOVEL_WEAK_ATTACK",
	false,
	Player::onKnifeWeakDamageStart,
	Player::onKnifeWeakAttackEnd,
	-1,
	{PlayerAttackType::KnifeWeak1, PlayerAttackType::KnifeWeak2},
	1.0f,
};
} // namespace

PlayerKnifeWeakAttackStateController::PlayerKnifeWeakAttackStateController()
	: PlayerAttackStateController(kKnifeWeakProfile)
{
}

void PlayerKnifeWeakAttackStateController::begin()
{
	_mayMove = false;
	_damageOpen = false;
	startSwing(1);
}

void PlayerKnifeWeakAttackStateController::onSwingEvent(const std::string& name)
{
	if (name == PlayerAnimationEvent::damageStart)
		openDamageWindow();
	else if (name == PlayerAnimationEvent::damageStop)
		_damageOpen = false;
	else if (name == PlayerAnimationEvent::canMove)
		_mayMove = true;
	else if (name == PlayerAnimationEvent::hitGround)
	{
		if (!_player)
			return;
		// Swing 0 scratches the ground, while the other swing, the one begin() starts with, lands
		// with an explosion. Both then fire the same ground hit hook.
		if (getSwingIndex() == 0)
		{
			_player->emitKnifeGroundScratch();
			startSound("PLAYER_KNIFE_GROUND_SCRATCH");
		}
		else
		{
			_player->emitKnifeWeakGroundHit();
			startSound("PLAYER_WAVE_EXPLOSION");
		}
		_player->fireHook(Player::onKnifeWeakGroundHit);
	}
	else if (name == PlayerAnimationEvent::attackEnd)
	{
		fireAttackEnd();
		// The request stays while the key is held, so slashes keep coming until it is let go.
		if (_nextRequested)
			comboStep();
		else if (_player)
			_player->stand();
	}
}

void PlayerKnifeWeakAttackStateController::handleCommand(PlayerStateCommand* command)
{
	if (!command || handleDamage(command))
		return;
	switch (command->getId())
	{
	case PlayerCommandId::WeakAttack:
		_nextRequested = true;
		break;
	case PlayerCommandId::StopWeakAttack:
		// A tap is forgotten if the key is released before attackEnd: the press sets the flag,
		// this clears it, and the player stands after the current slash.
		_nextRequested = false;
		break;
	default:
		handleDodgeOrMove(command);
		break;
	}
}
