/*
 * Supplies the data for the strong shovel attack and nothing else; events, combo window and
 * commands are handled in the shovel base class.
 */
#include "player/states/attacks/PlayerShovelStrongAttackStateController.h"

#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/damage/PlayerAttackType.h"

namespace
{
const PlayerAttackStateController::Profile kShovelStrongProfile = {
	PlayerStateTypeId::ShovelStrongAttack,
	{PlayerAnimation::Attack3, PlayerAnimation::Attack4},
	"PLAYER_SHOVEL_STRONG_ATTACK_START",
	"PLAYER_SHOVEL_STRONG_ATTACK",
	true,
	Player::onShovelStrongDamageStart,
	Player::onShovelStrongAttackEnd,
	-1,
	{PlayerAttackType::ShovelStrong1, PlayerAttackType::ShovelStrong2},
	1.0f,
};
} // namespace

// The first command steps the combo, the second switches attack. Swapped, a StrongAttack press in
// the window would call startAttack() instead of comboStep().
PlayerShovelStrongAttackStateController::PlayerShovelStrongAttackStateController()
	: PlayerShovelAttackStateController(kShovelStrongProfile, PlayerCommandId::StrongAttack, PlayerCommandId::WeakAttack)
{
}
