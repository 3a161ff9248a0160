#pragma once

#include "player/states/deaths/PlayerDeathStateController.h"

class WorldObject;

/// The player knocked over by a dashing dog, sliding and then lying dead.
class PlayerDogDashDeathStateController final : public PlayerDeathStateController
{
public:
	explicit PlayerDogDashDeathStateController(WorldObject* dog);

	void enter() override;
	void exit() override;
	void handleCommand(PlayerStateCommand* command) override;

protected:
	void step(float dt) override;

private:
	void onAnimationEnd();

	WorldObject* _dog;
	int _phase = 0;
	bool _facesDog = false;
};
