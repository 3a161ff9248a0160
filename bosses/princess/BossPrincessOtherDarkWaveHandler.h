#pragma once

#include "world/entities/LogicHandler.h"

class BossPrincess;
class OtherBro;

/// Hits the princess with the other brother's scripted dark wave while it reaches her head or
/// her body.
class BossPrincessOtherDarkWaveHandler final : public LogicHandler
{
public:
	BossPrincessOtherDarkWaveHandler(OtherBro* otherBro, BossPrincess* boss) : _otherBro(otherBro), _boss(boss) {}
	BossPrincessOtherDarkWaveHandler(const BossPrincessOtherDarkWaveHandler&) = delete;
	BossPrincessOtherDarkWaveHandler& operator=(const BossPrincessOtherDarkWaveHandler&) = delete;

	bool start() override { return true; }
	bool stop() override { return false; }
	void update(float dt) override;

private:
	OtherBro* _otherBro;
	BossPrincess* _boss;
};
