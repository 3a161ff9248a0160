#pragma once

#include "world/entities/LogicHandler.h"

#include <vector>

class PlayerLightAura;
class RepairableObject;

/// Repairs, each step, every broken structure that the player's lit light aura covers.
class LightAuraHandler final : public LogicHandler
{
public:
	/// Neither the aura nor the objects are owned.
	LightAuraHandler(PlayerLightAura* aura, std::vector<RepairableObject*> repairables);

	LightAuraHandler(const LightAuraHandler&) = delete;
	LightAuraHandler& operator=(const LightAuraHandler&) = delete;

	bool start() override { return true; }
	bool stop() override { return true; }
	void update(float step) override;

private:
	PlayerLightAura* _aura;
	std::vector<RepairableObject*> _repairables;
};
