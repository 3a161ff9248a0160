#include "level/handlers/CatcherMoonsProcessHandler.h"

#include "objects/moons/Catcher.h"
#include "world/objects/BaseMoonObject.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <json/value.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kCatchDegrees = 3.0f;
// The positions themselves are single precision: a moon set on the 3 degree line may read a
// millionth of a degree either side of it.
constexpr float kCatchTolerance = 0.0001f;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr int kCatcherWait = 1;
constexpr int kCatcherOff = 2;
constexpr int kCatcherHold = 7;
} // namespace

CatcherMoonsProcessHandler::CatcherMoonsProcessHandler(Catcher* catcher, std::vector<BaseMoonObject*> moons)
	: _catcher(catcher)
	, _moons(std::move(moons))
	, _stateKey("CatcherMoonsProcessHandler" + (catcher ? catcher->getStateKey() : std::string()))
{
}

float CatcherMoonsProcessHandler::aimAngle(BaseMoonObject* moon) const
{
	b2Body* catcherBody = _catcher ? _catcher->getMainBody() : nullptr;
	b2Body* moonBody = moon ? moon->getMoonBody() : nullptr;
	if (!catcherBody || !moonBody)
		return -1.0f;
	const b2Vec2 o = catcherBody->GetWorldCenter();
	const b2Vec2 p = catcherBody->GetWorldPoint(b2Vec2(0.0f, 0.2f));
	const b2Vec2 m = moonBody->GetWorldCenter();
	// The law of cosines cancels badly in single precision (a thousandth of a degree at 5 m),
	// enough to miss a moon on the 3 degree line.
	const auto length = [](const b2Vec2& a, const b2Vec2& b) {
		return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
	};
	const double lp = length(o, p);
	const double lm = length(o, m);
	const double ld = length(p, m);
	// A moon on the catcher's centre has no direction to measure.
	if (lp <= 0.0 || lm <= 0.0)
		return -1.0f;
	const double cosine = (lp * lp + lm * lm - ld * ld) / (2.0 * lp * lm);
	// Rounding can push the cosine of a nearly straight line just past 1.
	return static_cast<float>(std::acos(std::min(1.0, std::max(-1.0, cosine))) * kDegreesPerRadian);
}

void CatcherMoonsProcessHandler::update(float)
{
	if (!_catcher)
		return;
	const int catcherState = _catcher->getState();
	if (_state == 1 && (catcherState == kCatcherWait || catcherState == kCatcherHold))
	{
		for (BaseMoonObject* moon : _moons)
		{
			const float angle = aimAngle(moon);
			if (angle < 0.0f || angle > kCatchDegrees + kCatchTolerance)
				continue;
			_currentMoon = moon;
			moon->stopTurning();
			_catcher->hold();
			if (onMoonCaught)
				onMoonCaught(_catcher, moon);
			_state = 0;
		}
	}
	else if (_state == 0 && catcherState == kCatcherOff)
	{
		complete();
	}
}

void CatcherMoonsProcessHandler::complete()
{
	if (_state != 0)
		return;
	_state = 1;
	if (_currentMoon)
		_currentMoon->startTurning();
	if (onMoonReleased)
		onMoonReleased(_catcher, _currentMoon);
}

ObjectState* CatcherMoonsProcessHandler::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _state;
	return new ObjectState(state, &_stateKey);
}

bool CatcherMoonsProcessHandler::load(ObjectState*)
{
	_state = 1;
	return true;
}
