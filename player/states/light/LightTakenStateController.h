#pragma once

#include "player/states/light/OneShotLightStateController.h"

/// A princess statue takes the player's light away.
class LightTakenStateController final : public OneShotLightStateController
{
public:
	LightTakenStateController();

	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::Other; }

protected:
	void begin() override;
};
