#pragma once

#include "world/entities/LogicHandler.h"

class BossPrincess;
class Player;
class PlayerLightAura;

/// Hits the princess with the player's light aura while it reaches her head.
class BossPrincessPlayerLightHandler final : public LogicHandler
{
public:
	// The player is part of the handler's signature; the aura alone says where the light is.
	BossPrincessPlayerLightHandler(Player* /*player*/, PlayerLightAura* lightAura, BossPrincess* boss)
		: _lightAura(lightAura), _boss(boss)
	{
	}
	BossPrincessPlayerLightHandler(const BossPrincessPlayerLightHandler&) = delete;
	BossPrincessPlayerLightHandler& operator=(const BossPrincessPlayerLightHandler&) = delete;

	bool start() override { return true; }
	bool stop() override { return true; }
	void update(float dt) override;

private:
	PlayerLightAura* _lightAura;
	BossPrincess* _boss;
};
