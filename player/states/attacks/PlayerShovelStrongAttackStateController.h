#pragma once

#include "player/states/attacks/PlayerShovelAttackStateController.h"

/// The heavy shovel swing that shakes the pad as it lands.
class PlayerShovelStrongAttackStateController final : public PlayerShovelAttackStateController
{
public:
	PlayerShovelStrongAttackStateController();
};
