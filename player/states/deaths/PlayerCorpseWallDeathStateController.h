#pragma once

#include "player/states/deaths/PlayerDeathStateController.h"

class WorldObject;

/// The player pulled into a wall of corpses and eaten by it.
class PlayerCorpseWallDeathStateController final : public PlayerDeathStateController
{
public:
	explicit PlayerCorpseWallDeathStateController(WorldObject* wall);

	void enter() override;
	void exit() override;
	void handleCommand(PlayerStateCommand* command) override;

protected:
	void step(float dt) override;

private:
	WorldObject* _wall;
	bool _rotating = true;
	bool _moving = true;
};
