/*
 * Declares a looping state whose length is set at construction as a number of animation loops.
 */
#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess crying at the player's light.
class BossPrincessCryStateController final : public BossPrincessStateController
{
public:
	explicit BossPrincessCryStateController(int repeatCount) : _repeatCount(repeatCount) {}
	int getStateId() const override { return 12; }
	void enter() override;
	void handleEvent(int event, void* argument) override;

private:
	void onComplete() override;
	void onEvent(const std::string& name) override;
	// Loops to play before walking; 0 means no limit.
	int _repeatCount;
	int _loopsDone = 0;
};
