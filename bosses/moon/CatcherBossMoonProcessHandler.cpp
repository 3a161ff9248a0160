/*
 * Polls one catcher and the moon on every update and turns what it sees into Caught and Release
 * events for the moon. While _caught is false it waits for an armed catcher with the moon above
 * it; once true it sends Caught again until the catcher reads kCatcherOff. catchMoon and
 * onCatcherExploded are public too, so the flag can also change outside update.
 */
#include "bosses/moon/CatcherBossMoonProcessHandler.h"

#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonEvent.h"
#include "objects/moons/Catcher.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <json/value.h>

#include <cmath>

namespace
{
constexpr int kCatcherWait = 1;
constexpr int kCatcherOff = 2;
constexpr int kCatcherHold = 7;
constexpr float kCatchHalfWidth = 2.0f;

bool isArmed(int catcherState)
{
	return catcherState == kCatcherWait || catcherState == kCatcherHold;
}

/// Awake, Growl and AttackCatcher are the moon's own answer to a catch; nothing interrupts them.
bool isReactingToCatch(int moonState)
{
	return moonState == 3 || moonState == 4 || moonState == 22;
}
} // namespace

CatcherBossMoonProcessHandler::CatcherBossMoonProcessHandler(Catcher* catcher, BossMoon* boss)
	: _catcher(catcher)
	, _boss(boss)
	, _stateKey("CatcherBossMoonProcessHandler" + (catcher ? catcher->getStateKey() : std::string()))
{
}

bool CatcherBossMoonProcessHandler::isOverCatcher() const
{
	b2Body* catcherBody = _catcher ? _catcher->getMainBody() : nullptr;
	b2Body* moonBody = _boss ? _boss->getMainBody() : nullptr;
	if (!catcherBody || !moonBody)
		return false;
	// Turns the offset into the catcher's own axes. With the catcher at 90 degrees and d = (-3,
	// 1), s = 1 and c = 0 give localX = 1 and localY = 3, which is a catch.
	const b2Vec2 d = moonBody->GetPosition() - catcherBody->GetPosition();
	const float s = std::sin(catcherBody->GetAngle());
	const float c = std::cos(catcherBody->GetAngle());
	const float localX = c * d.x + s * d.y;
	const float localY = c * d.y - s * d.x;
	return localY > 0.0f && std::fabs(localX) <= kCatchHalfWidth;
}

void CatcherBossMoonProcessHandler::update(float)
{
	if (!_catcher || !_boss)
		return;
	const int catcherState = _catcher->getState();
	const int moonState = _boss->getStateId();
	if (!_caught)
	{
		if (isArmed(catcherState) && !isReactingToCatch(moonState) && isOverCatcher())
			catchMoon();
		return;
	}
	// A held moon that got away into flight or an attack is put back; Caught ignores it.
	if (isArmed(catcherState) && !isReactingToCatch(moonState) && _boss->getCurrentState())
		_boss->sendEvent(BossMoonEvent::Caught);
	// Off is not an armed state, so one update never sends both Caught and Release itself.
	if (catcherState == kCatcherOff)
		onCatcherExploded();
}

void CatcherBossMoonProcessHandler::catchMoon()
{
	// Set before onCatch runs, so a callback that releases the moon at once leaves the flag false.
	_caught = true;
	if (_catcher)
		_catcher->hold();
	if (_boss)
		_boss->sendEvent(BossMoonEvent::Caught);
	std::function<void(Catcher*, BossMoon*)> callback = onCatch;
	if (callback)
		callback(_catcher, _boss);
}

void CatcherBossMoonProcessHandler::onCatcherExploded()
{
	if (_boss)
		_boss->sendEvent(BossMoonEvent::Release);
	std::function<void(Catcher*, BossMoon*)> callback = onRelease;
	if (callback)
		callback(_catcher, _boss);
	// Cleared last: isCaught still reads true inside onRelease.
	_caught = false;
}

ObjectState* CatcherBossMoonProcessHandler::save()
{
	Json::Value state(Json::objectValue);
	state["Caught"] = _caught;
	return new ObjectState(state, &_stateKey);
}

bool CatcherBossMoonProcessHandler::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	// A missing or non-boolean entry reads as not caught.
	_caught = value.isObject() && value["Caught"].isBool() && value["Caught"].asBool();
	return true;
}
