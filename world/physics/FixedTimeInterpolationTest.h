#pragma once

#include "world/physics/PhysicsHandler.h"

struct b2Filter;

/// The level's fixed-step driver: runs the physics at a fixed rate whatever the frame rate,
/// and blends what is drawn between the last two physics states. It is also the world's
/// collision filter, where a fixture's group index is a bit set.
class FixedTimeInterpolationTest final : public PhysicsHandler, public b2ContactFilter
{
public:
	/// The step is one frame of the settings' frame rate.
	FixedTimeInterpolationTest(EntityManager* entityManager, PhysicsWorld* world);
	/// @param frameRate fixed steps per second.
	FixedTimeInterpolationTest(EntityManager* entityManager, PhysicsWorld* world, int frameRate);
	~FixedTimeInterpolationTest() override;

	void update(float dt, int unused) override;

	/// Fixtures collide when their group indices share a bit and each one's category meets
	/// the other's mask.
	bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
	static bool shouldCollide(const b2Filter& a, const b2Filter& b);

	/// At most this many steps per frame; the rest of the time is dropped.
	static constexpr int kMaxStepsPerFrame = 5;
	/// Steps counted as due at most, so a huge frame time cannot overflow the count.
	static constexpr int kMaxDueSteps = 1 << 24;

	bool isEnabled() const { return _enabled; }
	void setEnabled(bool enabled) { _enabled = enabled; }
	float getStep() const { return _step; }
	float getAlpha() const { return _alpha; }
	float getAccumulator() const { return _accumulator; }
	float getLastFrameTime() const { return _lastFrameTime; }
	/// Steps run by the last update.
	int getLastStepCount() const { return _lastStepCount; }
	/// Steps run since the driver was made: the level's own clock, which a loaded machine slows
	/// down (steps past the per-frame cap are dropped) where the wall clock runs on.
	long long getStepsRun() const { return _stepsRun; }
	/// Shown and edited by the debug tools; the driver does not read it.
	float getLowPassFilter() const { return _lowPassFilter; }
	void setLowPassFilter(float value) { _lowPassFilter = value; }

private:
	void savePoses();
	void blendPoses();

	bool _enabled = true;
	float _step;
	float _accumulator = 0.0f;
	float _alpha = 0.0f;
	float _lastFrameTime = 0.0f;
	float _lowPassFilter = 0.75f;
	int _lastStepCount = 0;
	long long _stepsRun = 0;
};
