/*
 * Declares the weak shovel attack, which adds only a constructor to its base.
 */
#pragma once

#include "player/states/attacks/PlayerShovelAttackStateController.h"

/// The quick shovel swing.
class PlayerShovelWeakAttackStateController final : public PlayerShovelAttackStateController
{
public:
	PlayerShovelWeakAttackStateController();
};
