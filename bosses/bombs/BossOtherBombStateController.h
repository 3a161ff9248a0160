#pragma once

#include "bosses/common/BossStateController.h"

#include <box2d/b2_math.h>

#include <functional>
#include <string>

class BossOtherBomb;
class SkeletonAnimationBody;
class b2Body;

/// One state of a boss bomb.
class BossOtherBombStateController : public BossStateController
{
public:
	void wire(BossOtherBomb* owner, SkeletonAnimationBody* skeleton, b2Body* body);

protected:
	/// Upright toward the gravity point on a planet.
	void alignBodyToGravity();
	/// No damping, no velocity: the body stays where it is.
	void holdStill();
	/// Gives the body exactly this velocity (dynamic bodies only). With a step above 0 it is
	/// kept through that coming step: the pull the world adds before it is taken off beforehand.
	void driveBody(const b2Vec2& velocity, float step = 0.0f);
	void play(const std::string& animation, bool loop);
	void onComplete(std::function<void()> action);
	void clearListeners();
	/// A hit while flying or standing: the light aura kills, anything else sets it off.
	void takeHit(void* argument);

	BossOtherBomb* _owner = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
	b2Body* _body = nullptr;
};
