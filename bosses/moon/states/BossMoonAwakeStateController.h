/*
 * Its id 3 makes the catcher's handler hold back further Caught events while it runs.
 */
#pragma once

#include "bosses/moon/BossMoonStateController.h"

/// The caught moon waking up.
class BossMoonAwakeStateController final : public BossMoonStateController
{
public:
	int getStateId() const override { return 3; }
	void enter() override;
	void exit() override;

protected:
	void onComplete() override;
};
