#pragma once

#include "bosses/common/BossStateController.h"

#include <functional>
#include <string>

class BossMoon;
class SkeletonAnimationBody;
class b2Body;
class b2RevoluteJoint;

/// One state of the moon boss: plays its animation, answers the moon's events and damage
/// questions, fires the moon's callbacks and picks the next state.
class BossMoonStateController : public BossStateController
{
public:
	void enter() override {}
	void update(float) override {}
	void exit() override {}
	/// No state reads the argument.
	void handleEvent(int event, void*) final { handle(event); }
	/// True when the state reacted to the event.
	virtual bool handle(int) { return false; }

	/// Set by the moon before enter.
	void wire(BossMoon* owner, SkeletonAnimationBody* skeleton, b2Body* body, b2Body* armLeft, b2Body* armRight,
	          b2RevoluteJoint* joint);

protected:
	/// Runs a copy of the callback, so a callback that replaces itself is not destroyed mid-call.
	static void fire(std::function<void()> callback)
	{
		if (callback)
			callback();
	}

	void play(const char* animation, bool loop);
	void halt();
	void fly();
	void playFlyAnimation();
	/// TurnLeft or TurnRight: true when the direction changed (then halted and flying again).
	bool turn(int event);
	/// Complete and event listeners that call onComplete and onEvent.
	void listenToBoth();
	void listenToComplete();
	/// Both listeners emptied.
	void fullExit();
	/// The complete listener emptied.
	void shortExit();
	void playArmSound(b2Body* arm, const char* id);

	virtual void onComplete() {}
	virtual void onEvent(const std::string&) {}

	BossMoon* _owner = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
	b2Body* _body = nullptr;
	b2Body* _armLeft = nullptr;
	b2Body* _armRight = nullptr;
	b2RevoluteJoint* _joint = nullptr;
};
