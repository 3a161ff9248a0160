#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// One of the four sword attacks; the sword hurts between the animation's damage marks.
class OtherBroAttackStateController final : public OtherBroStateController
{
public:
	explicit OtherBroAttackStateController(int kind) : _kind(kind) {}
	DamageInfo* getDamageInfo(DamageItem* item) override;
	int getKind() const { return _kind; }
	bool isDamageWindowOpen() const { return _damageWindow; }
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;

private:
	int _kind;
	bool _damageWindow = false;
	bool _movementWindow = false;
};
