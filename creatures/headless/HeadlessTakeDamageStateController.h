/*
 * Declares the flinch state, which keeps no data of its own and reports TakeDamage as its id.
 */
#pragma once

#include "creatures/headless/HeadlessStateController.h"

/// A headless flinching under a strong blow.
class HeadlessTakeDamageStateController final : public HeadlessStateController
{
public:

	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return HeadlessStateId::TakeDamage; }
};
