#pragma once

class DamageInfo;
class DamageItem;

/// One state of a boss or of its projectile: what it plays, how it steps and what it does with
/// an event. A fresh controller is made for each switch and starts with everything cleared.
class BossStateController
{
public:
	BossStateController() = default;
	virtual ~BossStateController() = default;

	BossStateController(const BossStateController&) = delete;
	BossStateController& operator=(const BossStateController&) = delete;

	virtual void enter() = 0;
	virtual void exit() = 0;
	virtual void update(float step) = 0;
	virtual void handleEvent(int event, void* argument) = 0;
	/// A new info that the caller owns, or null when this state deals no damage.
	virtual DamageInfo* getDamageInfo(DamageItem*) { return nullptr; }
	virtual int getStateId() const = 0;
};
