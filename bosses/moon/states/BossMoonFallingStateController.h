#pragma once

#include "bosses/moon/BossMoonStateController.h"

/// The beaten moon dropping out of its orbit onto the planet.
class BossMoonFallingStateController final : public BossMoonStateController
{
public:
	int getStateId() const override { return 15; }
	void enter() override;
	void exit() override;

protected:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
