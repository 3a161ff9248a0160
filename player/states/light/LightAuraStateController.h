#pragma once

#include "player/states/light/OneShotLightStateController.h"

/// The player raises its light; the animation's flash sends the light wave out.
class LightAuraStateController final : public OneShotLightStateController
{
public:
	LightAuraStateController();

	void enter() override;
	void update(float dt) override;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::LightAura; }
};
