/*
 * Declares the running state, which needs no fields of its own, since enter takes the direction
 * from her current facing.
 */
#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess running after the player.
class BossPrincessRunStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 5; }
	void enter() override;
	void update(float dt) override;
	void handleEvent(int event, void* argument) override;

private:
	void onEvent(const std::string& name) override;
};
