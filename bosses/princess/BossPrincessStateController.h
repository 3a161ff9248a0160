#pragma once

#include "bosses/common/BossStateController.h"

#include <functional>
#include <string>

class BodyMovementController;
class BossPrincess;
class DamageInfo;
class SkeletonAnimationBody;
class b2Body;

/// One state of the princess boss: plays its animation on the skeleton, answers the handler's
/// codes and hits, fires the princess's hooks and picks the next state.
class BossPrincessStateController : public BossStateController
{
public:
	/// Set by the princess before enter.
	void wire(BossPrincess* owner, BodyMovementController* movement, b2Body* body, SkeletonAnimationBody* skeleton);

	/// Default: stand up against gravity, then step the movement.
	void update(float dt) override;
	void enter() override {}
	/// Default: both listeners cleared.
	void exit() override;
	void handleEvent(int, void*) override {}

	/// 1 faces left (scale x positive), 2 right (negative); other values change nothing.
	void setDirection(int direction);

protected:
	/// Runs a copy of the hook, so a hook that replaces itself is not destroyed mid-call.
	static void fire(std::function<void()> hook)
	{
		if (hook)
			hook();
	}

	/// Light makes her hide or cry (not while she already does, nor while screaming); the dark
	/// wave knocks her over.
	void handleDamage(DamageInfo* info);
	/// The handler's orders while she walks or runs (running: 11 walks, 12 and 14 do nothing).
	void roam(int event, void* argument, bool running);
	/// Walking input toward her facing, then the default update.
	void movingUpdate(float dt);
	int facing() const;
	void play(const char* animation, bool loop);
	void listenToComplete();
	void listenToEvents();
	void clearComplete();
	void clearEvents();
	/// A new paw damage when one of her four mouths touched, else null.
	DamageInfo* mouthDamage(DamageItem* item) const;
	/// Her body that dealt the touch, or null.
	static b2Body* touchingBody(DamageItem* item);

	virtual void onComplete() {}
	virtual void onEvent(const std::string&) {}

	BossPrincess* _owner = nullptr;
	BodyMovementController* _movement = nullptr;
	b2Body* _body = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
};
