#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

/// Value noise on the integer lattice, bilinearly blended; lattice values lie in (-1, 1].
float shakeNoise(float x, float y);

/// Shakes the node it runs on (usually the camera node): every frame a noise-driven offset of
/// alternating sign, fading out over the second half, then a one-second glide back to where the
/// node was when the shake began. Endless shakes run at full strength until stopped.
class PerlinShakeAction final : public engine::ActionInterval
{
public:
	/// Autoreleased.
	static PerlinShakeAction* create(float duration, float speed, float strength);
	/// Lasts the largest float of seconds: ends only when stopped.
	static PerlinShakeAction* createEndless(float speed, float strength);

	PerlinShakeAction(const PerlinShakeAction&) = delete;
	PerlinShakeAction& operator=(const PerlinShakeAction&) = delete;

	/// Starts the glide back (once), then stops as any action does. The engine calls it when a
	/// finite shake ends; removing the action from its node (stopAction) does not call it.
	void stop() override;
	/// Ends the shake now: the glide back starts and the action leaves its node.
	void stopShake();
	void update(float t) override;

	float getSpeed() const { return _speed; }
	/// Takes effect at the next update of a running shake.
	void setSpeed(float speed) { _speed = speed; }
	void setStrength(float strength) { _strength = strength; }
	float getStrength() const { return _strength; }
	/// A running shake changes its pace and strength in place (an endless one keeps running).
	void setSpeedAndStrength(float speed, float strength)
	{
		_speed = speed;
		_strength = strength;
	}
	const engine::Vec2& getOriginalPosition() const { return _originalPosition; }
	bool hasOriginalPosition() const { return _hasOriginalPosition; }

private:
	PerlinShakeAction(float speed, float strength);
	~PerlinShakeAction() override = default;

	/// Cancels the target's own per-frame update and glides it back to the original position.
	void returnTarget();

	float _speed;
	float _strength;
	engine::Vec2 _originalPosition;
	bool _hasOriginalPosition = false;
	bool _negateNext = false;
	bool _returning = false;
};
