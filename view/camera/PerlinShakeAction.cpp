#include "view/camera/PerlinShakeAction.h"

#include "engine/base/RandomHelper.h"
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>

namespace
{
/// The lattice value of (i, j), by the usual integer hash, with 32-bit wrap-around.
double latticeValue(int32_t i, int32_t j)
{
	uint32_t n = static_cast<uint32_t>(i) + 57u * static_cast<uint32_t>(j);
	n = (n << 13) ^ n;
	const uint32_t h = (n * (n * n * 60493u + 19990303u) - 771171059u) & 0x7fffffffu;
	return 1.0 - static_cast<double>(h) / 1073741824.0;
}

float lerp(float from, float to, float weight)
{
	return from * (1.0f - weight) + to * weight;
}
} // namespace

float shakeNoise(float x, float y)
{
	// Truncated toward zero, so negative coordinates extrapolate rather than wrap.
	const int32_t ix = static_cast<int32_t>(x);
	const int32_t iy = static_cast<int32_t>(y);
	const float fx = x - static_cast<float>(ix);
	const float fy = y - static_cast<float>(iy);
	const float a = lerp(static_cast<float>(latticeValue(ix, iy)), static_cast<float>(latticeValue(ix + 1, iy)), fx);
	const float b =
		lerp(static_cast<float>(latticeValue(ix, iy + 1)), static_cast<float>(latticeValue(ix + 1, iy + 1)), fx);
	return lerp(a, b, fy);
}

PerlinShakeAction::PerlinShakeAction(float speed, float strength)
	: _speed(speed)
	, _strength(strength)
{
}

PerlinShakeAction* PerlinShakeAction::create(float duration, float speed, float strength)
{
	auto* action = new PerlinShakeAction(speed, strength);
	action->initWithDuration(duration);
	action->autorelease();
	return action;
}

PerlinShakeAction* PerlinShakeAction::createEndless(float speed, float strength)
{
	return create(FLT_MAX, speed, strength);
}

void PerlinShakeAction::update(float t)
{
	// A fresh noise coordinate every frame, drawn even without a target.
	const uint32_t u = engine::RandomHelper::getEffectsEngine()();
	const float q = static_cast<float>(static_cast<double>(u) / 4294967296.0) * 2000.0f - 1000.0f;
	if (!_target)
		return;
	if (!_hasOriginalPosition)
	{
		_originalPosition = _target->getPosition();
		_hasOriginalPosition = true;
	}

	const float p = t;
	const float fade = 1.0f - std::min(1.0f, std::max(0.0f, 2.0f * p - 1.0f));
	const float s = _speed * p + q;
	const float nx = 2.0f * shakeNoise(s, 0.0f) - 1.0f;
	const float ny = 2.0f * shakeNoise(0.0f, s) - 1.0f;
	const float amplitude = _strength * fade;
	const engine::Vec2 offset(amplitude * nx, amplitude * ny);

	float sign = -1.0f;
	if (_negateNext)
		sign = 1.0f;
	_negateNext = !_negateNext;
	_target->setPosition(_target->getPosition() + offset * sign);

	if (p >= 1.0f)
		returnTarget();
}

void PerlinShakeAction::stop()
{
	if (_target)
		returnTarget();
	ActionInterval::stop();
}

void PerlinShakeAction::stopShake()
{
	engine::Node* target = _target;
	if (!target)
		return;
	// The node's action list holds the last reference to us.
	retain();
	stop();
	target->stopAction(this);
	release();
}

void PerlinShakeAction::returnTarget()
{
	// Once only: the last update and the stop that follows it would otherwise start two glides,
	// and two stacked moves carry the node past its place by as much again.
	if (_returning)
		return;
	_returning = true;
	_target->unscheduleUpdate();
	// Stopped before its first frame it never moved, and has no place to return to.
	if (_hasOriginalPosition)
		_target->runAction(engine::MoveTo::create(1.0f, _originalPosition));
}
