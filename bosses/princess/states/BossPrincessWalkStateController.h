#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess walking around the planet, awaiting the handler's next order.
class BossPrincessWalkStateController final : public BossPrincessStateController
{
public:
	explicit BossPrincessWalkStateController(int direction) : _walkDirection(direction) {}
	int getStateId() const override { return 4; }
	void enter() override;
	void update(float dt) override;
	void exit() override;
	void handleEvent(int event, void* argument) override;

private:
	void onEvent(const std::string& name) override;
	int _walkDirection;
};
