#pragma once

#include "player/states/deaths/PlayerDeathStateController.h"

class WorldObject;

/// The player in the moon boss's mouth until it bites down.
class BossMoonEatDeathStateController final : public PlayerDeathStateController
{
public:
	explicit BossMoonEatDeathStateController(WorldObject* boss);

	void enter() override;
	void exit() override;
	void handleCommand(PlayerStateCommand* command) override;

protected:
	void step(float dt) override;

private:
	WorldObject* _boss;
};
