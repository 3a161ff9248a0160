#pragma once

#include "player/states/attacks/PlayerAttackStateController.h"

/// The quick knife slash; while the key stays held each slash ends in the next one.
class PlayerKnifeWeakAttackStateController final : public PlayerAttackStateController
{
public:
	PlayerKnifeWeakAttackStateController();

	void handleCommand(PlayerStateCommand* command) override;

	bool isNextAttackRequested() const { return _nextRequested; }

protected:
	void begin() override;
	void onSwingEvent(const std::string& name) override;

private:
	bool _nextRequested = false;
};
