#pragma once

#include "player/states/light/OneShotLightStateController.h"

/// A princess statue hands the player its light.
class LightGivenStateController final : public OneShotLightStateController
{
public:
	LightGivenStateController();

	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::Other; }

protected:
	void begin() override;
};
