/*
 * Plays one heavy knife attack from start to finish. The dark wave sound and the aura start with
 * the swing, and from then on animation events drive it: damageStart, damageStop, hitGround and
 * attackEnd. Commands get through only as damage, so no move, dodge or further attack interrupts
 * the swing.
 */
#include "player/states/attacks/PlayerKnifeStrongAttackStateController.h"

#include "player/Player.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/damage/PlayerAttackType.h"
#include "world/display/ParticlesBody.h"

namespace
{
const char* const kDarkWave = "OTHER_BRO_DARK_WAVE";

// The second animation can stay null: begin() starts swing 0 and nothing here chains to another.
const PlayerAttackStateController::Profile kProfile = {
	PlayerStateTypeId::KnifeStrongAttack,
	{PlayerAnimation::Attack7, nullptr},
	"PLAYER_SHOVEL_STRONG_ATTACK_START",
	"PLAYER_SHOVEL_STRONG_ATTACK",
	true,
	Player::onKnifeStrongDamageStart,
	Player::onKnifeStrongAttackEnd,
	PlayerAttackType::KnifeStrong,
	{PlayerAttackType::KnifeStrong, PlayerAttackType::KnifeStrong},
	2.0f,
};
} // namespace

PlayerKnifeStrongAttackStateController::PlayerKnifeStrongAttackStateController()
	: PlayerAttackStateController(kProfile)
{
}

void PlayerKnifeStrongAttackStateController::begin()
{
	startSound(kDarkWave);
	if (ParticlesBody* aura = _player ? _player->getWaveAura() : nullptr)
		aura->resetSystem();
	startSwing(0);
}

void PlayerKnifeStrongAttackStateController::exit()
{
	// damageStart normally silences this already; stopping it here covers a swing cut short before
	// that event, which could otherwise leave the sound running.
	stopSound(kDarkWave);
	PlayerAttackStateController::exit();
}

void PlayerKnifeStrongAttackStateController::onSwingEvent(const std::string& name)
{
	if (name == PlayerAnimationEvent::damageStart)
	{
		stopSound(kDarkWave);
		openDamageWindow();
	}
	else if (name == PlayerAnimationEvent::damageStop)
		_damageOpen = false;
	else if (name == PlayerAnimationEvent::hitGround)
	{
		startSound("PLAYER_WAVE_EXPLOSION");
		if (_player)
		{
			_player->emitKnifeGroundHit();
			_player->fireHook(Player::onKnifeStrongGroundHit);
		}
	}
	else if (name == PlayerAnimationEvent::attackEnd)
	{
		fireAttackEnd();
		if (_player)
			_player->stand();
	}
}

void PlayerKnifeStrongAttackStateController::handleCommand(PlayerStateCommand* command)
{
	handleDamage(command);
}
