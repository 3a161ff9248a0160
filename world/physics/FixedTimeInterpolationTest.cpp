/*
 * Turns uneven frame times into whole physics steps. Each update adds the frame time to an
 * accumulator, takes out the steps that are due, and runs at most kMaxStepsPerFrame of them.
 * Around each step the poses are saved first, then entities get their fixed update, the world
 * steps and entities get their post-step call. What remains in the accumulator becomes _alpha,
 * which blends the saved and current poses for drawing.
 */
#include "world/physics/FixedTimeInterpolationTest.h"

#include "app/state/GameSettings.h"
#include "world/entities/EntityManager.h"
#include "content/format/PhysicsWorld.h"
#include "world/physics/WorldPhysicsManager.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

FixedTimeInterpolationTest::FixedTimeInterpolationTest(EntityManager* entityManager, PhysicsWorld* world)
	: FixedTimeInterpolationTest(entityManager, world, GameSettings::getInstance()->getFrameRate())
{
}

// A frame rate of zero or less falls back to 60 steps per second, which also avoids a division by
// zero.
FixedTimeInterpolationTest::FixedTimeInterpolationTest(EntityManager* entityManager, PhysicsWorld* world,
                                                       int frameRate)
	: PhysicsHandler(entityManager, world)
	, _step(1.0f / static_cast<float>(frameRate > 0 ? frameRate : 60))
{
	if (!_world)
		return;
	// Forces set during a frame act on every step of it; we clear them after the last one.
	_world->SetAutoClearForces(false);
	_world->SetAllowSleeping(true);
	_world->SetWarmStarting(true);
	_world->SetContinuousPhysics(true);
	_world->SetSubStepping(false);
	_world->SetContactFilter(this);
}

FixedTimeInterpolationTest::~FixedTimeInterpolationTest()
{
	// The world holds a plain pointer to this filter, so it must be cleared before the object
	// goes.
	if (_world)
		_world->SetContactFilter(nullptr);
}

bool FixedTimeInterpolationTest::shouldCollide(const b2Filter& a, const b2Filter& b)
{
	// Compared as bits, not by Box2D's usual group rule: groups 6 and 3 share bit 2 and may
	// collide, 4 and 3 share none, and group 0 collides with nothing.
	const uint16 groupA = static_cast<uint16>(a.groupIndex);
	const uint16 groupB = static_cast<uint16>(b.groupIndex);
	return (groupA & groupB) != 0 && (b.categoryBits & a.maskBits) != 0 && (a.categoryBits & b.maskBits) != 0;
}

bool FixedTimeInterpolationTest::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB)
{
	return shouldCollide(fixtureA->GetFilterData(), fixtureB->GetFilterData());
}

void FixedTimeInterpolationTest::savePoses()
{
	for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext())
	{
		if (body->GetType() == b2_staticBody)
			continue;
		BodyUserData* data = BodyUserData::of(body);
		if (!data)
			continue;
		const b2Vec2& p = body->GetTransform().p;
		const float angle = body->GetAngle();
		// Rendered values are set as well, so code that reads them during the step sees the pose
		// from before it.
		data->previousX = data->renderedX = p.x;
		data->previousY = data->renderedY = p.y;
		data->previousAngle = data->renderedAngle = angle;
	}
}

void FixedTimeInterpolationTest::blendPoses()
{
	const float alpha = _alpha;
	const float beta = 1.0f - alpha;
	for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext())
	{
		if (body->GetType() == b2_staticBody)
			continue;
		BodyUserData* data = BodyUserData::of(body);
		if (!data)
			continue;
		const b2Vec2& p = body->GetTransform().p;
		// With alpha 0.4, a body that went from 2 to 4 is drawn at 2.8, so drawing trails the
		// physics by up to one step.
		data->renderedX = p.x * alpha + data->previousX * beta;
		data->renderedY = p.y * alpha + data->previousY * beta;
		data->renderedAngle = body->GetAngle() * alpha + data->previousAngle * beta;
	}
}

void FixedTimeInterpolationTest::update(float dt, int)
{
	// The physics manager is created in init, so updates before that do nothing.
	if (!_enabled || !_world || !_physicsManager)
		return;

	// A broken frame time (NaN, infinite, negative) would poison the accumulator for good.
	if (!std::isfinite(dt) || dt < 0.0f)
		dt = 0.0f;
	_accumulator += dt;
	_lastFrameTime = dt;
	// At 60 steps per second a frame of 0.04 s holds 2.4 steps: two run and _alpha becomes about
	// 0.4.
	const float dueSteps = std::floor(_accumulator / _step);
	int due = kMaxDueSteps;
	if (dueSteps < static_cast<float>(kMaxDueSteps))
	{
		due = static_cast<int>(dueSteps);
		if (due > 0)
			_accumulator -= static_cast<float>(due) * _step;
	}
	else
	{
		// A stall of days: only the remainder matters, the rest is dropped anyway.
		_accumulator = std::fmod(_accumulator, _step);
	}
	// Rounding may leave a hair below zero.
	if (!(_accumulator >= 0.0f))
		_accumulator = 0.0f;
	_alpha = _accumulator / _step;

	// All due time has already left the accumulator, so steps above the cap are lost rather than
	// carried over: with 30 due, 5 run and 25 are dropped.
	_lastStepCount = std::min(due, kMaxStepsPerFrame);
	_stepsRun += _lastStepCount;
	for (int i = 0; i < _lastStepCount; ++i)
	{
		savePoses();
		if (_entityManager)
			_entityManager->fixedUpdateAll(_step);
		_physicsManager->step(_step);
		if (_entityManager)
			_entityManager->postStepAll(_step);
	}

	_physicsManager->clearForces();
	blendPoses();
	if (_entityManager)
		_entityManager->interpolateAll(_alpha);
}
