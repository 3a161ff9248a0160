#pragma once

#include "bosses/moon/BossMoonStateController.h"

/// The held moon's last grab at the player; it stays when done.
class BossMoonFinalGrabStateController final : public BossMoonStateController
{
public:
	int getStateId() const override { return 26; }
	void enter() override;
	void exit() override;

protected:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
