/*
 * State that steers the bomb to a target and reports when it gets there.
 */
#pragma once

#include "bosses/bombs/BossOtherBombStateController.h"

#include <box2d/b2_math.h>

/// Flying toward the point its handler gave.
class BossOtherBombFlyStateController final : public BossOtherBombStateController
{
public:
	bool isFlying() const { return _flying; }
	b2Vec2 getTarget() const { return _target; }
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;

private:
	// False until the first FlyTo, and again after arrival, when update no longer drives the body.
	bool _flying = false;
	b2Vec2 _target = b2Vec2(0.0f, 0.0f);
};
