#pragma once

#include "creatures/larvafly/LarvaFlyStateController.h"

/// A fly larva flying to the point its handler names, slowing near it, its belly turned to the player.
class LarvaFlyFlyStateController final : public LarvaFlyStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return LarvaFlyStateId::Fly; }

	b2Vec2 moveTarget{0.0f, 0.0f};
	b2Vec2 lookTarget{0.0f, 0.0f};
};
