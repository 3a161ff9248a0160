#pragma once

#include "creatures/headless/HeadlessStateController.h"

/// A headless falling dead in a spray of blood, then lying dead (and raisable).
class HeadlessSimpleDeathStateController final : public HeadlessStateController
{
public:
	/// alreadyDead: lying dead at once, without sound or blood (a load).
	explicit HeadlessSimpleDeathStateController(bool alreadyDead) : alreadyDead(alreadyDead) {}

	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return HeadlessStateId::Dead; }

	const bool alreadyDead;
	bool lying = false;
};
