/*
 * Adds no fields to the base state and supplies just the five overrides that a stagger needs.
 */
#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// Staggers from a strong hit.
class OtherBroTakeDamageStateController final : public OtherBroStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
