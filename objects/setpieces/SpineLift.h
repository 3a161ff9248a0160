#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_math.h>

#include <functional>
#include <string>

class BaseSound;
class PhysicsParticles;
class SkeletonAnimationBody;
class b2Body;

/// The bony lift that bursts out of the ground under the player and carries them down.
class SpineLift final : public DefaultWorldObject
{
public:
	SpineLift() = default;
	~SpineLift() override = default;
	SpineLift(const SpineLift&) = delete;
	SpineLift& operator=(const SpineLift&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void setDown();
	void activate();
	/// Moves the lift at once (metres, radians): the display does not slide from the old place.
	void setPosition(const b2Vec2& position, float angle);

	void onSpineEvent(const std::string& name);
	void onAnimationComplete();

	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }

	bool isActive() const { return _state == State::Active; }
	BaseSound* getRumbleSound() const { return _rumbleSound; }
	BaseSound* getCrackSound() const { return _crackSound; }
	BaseSound* getGroundHitSound() const { return _groundHitSound; }

	std::function<void()> grabCallback;
	/// The level's ground-hit emitter; the level logic sets it.
	PhysicsParticles* groundHitParticles = nullptr;

private:
	enum class State : int
	{
		Down = 0,
		Active = 1
	};

	SkeletonAnimationBody* _skeleton = nullptr;
	b2Body* _mainBody = nullptr;
	State _state = State::Down;
	BaseSound* _rumbleSound = nullptr;
	BaseSound* _crackSound = nullptr;
	BaseSound* _diveSound = nullptr;
	BaseSound* _groundHitSound = nullptr;
	BaseSound* _closeSound = nullptr;
};
