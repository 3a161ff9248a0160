/*
 * Describes the weak shovel attack to the shared shovel code: two animations with their matching
 * attack types, sounds and hooks. It adds no behaviour of its own.
 */
#include "player/states/attacks/PlayerShovelWeakAttackStateController.h"

#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/damage/PlayerAttackType.h"

namespace
{
const PlayerAttackStateController::Profile kShovelWeakProfile = {
	PlayerStateTypeId::ShovelWeakAttack,
	{PlayerAnimation::Attack1, PlayerAnimation::Attack2},
	"PLAYER_SHOVEL_WEAK_ATTACK_START",
	"PLAYER_SHOVEL_WEAK_ATTACK",
	false,
	Player::onShovelWeakDamageStart,
	Player::onShovelWeakAttackEnd,
	-1,
	{PlayerAttackType::ShovelWeak1, PlayerAttackType::ShovelWeak2},
	0.5f,
};
} // namespace

// Mirrors the strong attack's order: WeakAttack steps the combo here, and StrongAttack pressed in
// the window goes to startAttack().
PlayerShovelWeakAttackStateController::PlayerShovelWeakAttackStateController()
	: PlayerShovelAttackStateController(kShovelWeakProfile, PlayerCommandId::WeakAttack, PlayerCommandId::StrongAttack)
{
}
