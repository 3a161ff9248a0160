/*
 * Declares an interruptible scream; update and exit are overridden for the particles, which must
 * follow her while she screams and stop when she leaves.
 */
#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess screaming at the player.
class BossPrincessScreamSimpleStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 18; }
	void enter() override;
	void update(float dt) override;
	void exit() override;
	void handleEvent(int event, void* argument) override;

private:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
