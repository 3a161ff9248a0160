#pragma once

#include "bosses/common/BossStateController.h"

#include <functional>
#include <string>

class BodyMovementController;
class OtherBro;
class SkeletonAnimationBody;
class b2Body;

/// One state of the other brother. Besides playing and stepping, the fighting states share the
/// damage rule (handleCommonEvent): life, hit cooldown, the phase thresholds and death.
class OtherBroStateController : public BossStateController
{
public:
	/// Wired by `OtherBro::setState` before enter.
	void wire(OtherBro* owner, SkeletonAnimationBody* skeleton, b2Body* body, BodyMovementController* movement);

	/// The damage rule: true when the event was a hit (taken or not), false for anything else.
	virtual bool handleCommonEvent(int event, void* argument);
	int getStateId() const override { return 1; }

	/// 1 mirrors the skeleton to face left, 2 faces right; other values change nothing.
	void setDirection(int direction);

protected:
	/// Upright toward the gravity point, then the movement controller's step.
	void defaultUpdate(float step);
	/// As defaultUpdate, pushing toward the facing first.
	void movingUpdate(float step);
	/// Empties the skeleton's completion and event listeners.
	void clearListeners();
	void play(const std::string& animation, bool loop);
	void onComplete(std::function<void()> action);
	void onEvent(std::function<void(const std::string&)> action);
	void setMoveSpeed(float speed);
	/// Restarts the recover burst particles and starts its sound.
	void recoverBurst();
	/// The orders a standing or resting boss follows (a resting one takes no dash or burst,
	/// and rests anew on a rest order).
	void followStandingOrders(int event, void* argument, bool resting);
	/// The cut-scene stance: a strong player attack fells him, move orders walk him.
	void followScriptedStanding(int event, void* argument);

	OtherBro* _owner = nullptr;
	BodyMovementController* _movement = nullptr;
	b2Body* _body = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
};
