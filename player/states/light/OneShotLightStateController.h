#pragma once

#include "player/PlayerStateController.h"

/// A light gesture of the player that lasts one animation and then stands again; only deadly
/// damage cuts it short.
class OneShotLightStateController : public PlayerStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;

protected:
	explicit OneShotLightStateController(const char* animation) : _animation(animation) {}

	/// Called once the gesture begins, before its animation plays.
	virtual void begin() {}
	void finish();

private:
	const char* _animation;
	bool _finished = false;
};
