#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess rising out of the ground; she holds the last frame until the level moves her on.
class BossPrincessTransofrmationStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 2; }
	void enter() override;

private:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
