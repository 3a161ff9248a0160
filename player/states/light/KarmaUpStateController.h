#pragma once

#include "player/states/light/OneShotLightStateController.h"

/// The player glows for a good deed.
class KarmaUpStateController final : public OneShotLightStateController
{
public:
	KarmaUpStateController();

	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::Other; }
};
