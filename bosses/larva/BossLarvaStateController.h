#pragma once

#include "bosses/common/BossStateController.h"

#include <functional>
#include <string>

class BodyMovementController;
class BossLarva;
class DamageInfo;
class SkeletonAnimationBody;
class b2Body;

/// One state of the larva boss: plays its animation, answers codes and damage questions, fires
/// the larva's hooks and picks the next state.
class BossLarvaStateController : public BossStateController
{
public:
	/// Standard: stand up against gravity and step the movement.
	void update(float dt) override;
	void enter() override {}
	/// Standard: both listeners cleared.
	void exit() override;
	/// The argument of code 0 is the damage info.
	void handleEvent(int code, void* argument) final { handle(code, static_cast<DamageInfo*>(argument)); }
	/// Damage only (code 0, through the damage and light rule); true when handled.
	virtual bool handle(int code, DamageInfo* info);

	/// Set by the larva before enter.
	void wire(BossLarva* owner, BodyMovementController* movement, b2Body* mainBody, SkeletonAnimationBody* skeleton);

	/// The damage and light rule shared by the states: false for a code other than 0.
	bool handleCommonEvent(int code, DamageInfo* info);
	/// 1 faces left (scale x positive), 2 right (negative); other values change nothing.
	void setDirection(int facing);

protected:
	/// Runs a copy of the hook, so a hook that replaces itself is not destroyed mid-call.
	static void fire(std::function<void()> hook)
	{
		if (hook)
			hook();
	}

	void play(const char* animation, bool loop);
	/// The larva's current facing applied to the skeleton.
	void face();
	void alignBodyToGravity();
	/// Aligned, and pushed forward while moving.
	void movingUpdate(float dt, bool moving);
	void listenToBoth();
	void listenToComplete();
	void listenToEvents();
	void clearListeners();
	/// A new plain touch.
	DamageInfo* plainDamage() const;
	/// A smash for the head, bottom maxilla, neck, body 1 or 2 while the window is open, else plain.
	DamageInfo* smashDamage(DamageItem* item, bool windowOpen) const;
	/// The larva's part that touched, or null.
	static b2Body* touchingBody(DamageItem* item);

	virtual void onComplete() {}
	virtual void onEvent(const std::string&) {}

	BossLarva* _owner = nullptr;
	BodyMovementController* _movement = nullptr;
	b2Body* _mainBody = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;

private:
	void strike(DamageInfo* info);
};
