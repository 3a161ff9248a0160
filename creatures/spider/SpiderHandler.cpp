#include "creatures/spider/SpiderHandler.h"

#include "app/services/Logger.h"
#include "app/state/StateFileStorage.h"
#include "creatures/spider/Spider.h"
#include "creatures/spider/SpiderBarrierInfo.h"
#include "creatures/spider/SpiderStateController.h"
#include "view/lights/BodyOverlap.h"
#include "world/objects/ObjectState.h"

#include <box2d/b2_body.h>

#include <cmath>

SpiderHandler::SpiderHandler(Spider* spider) :
	_spider(spider), _stateKey(makeStateKey("SpiderHandler" + (spider ? spider->getStateKey() : std::string())))
{
}

bool SpiderHandler::start()
{
	if (!_spider)
		return true;
	_spider->alarmCallback = [this](const b2Vec2& point) { onAlarm(point); };
	_spider->attackFinishedCallback = [this] { onAttackFinished(); };
	_spider->waitCycleCallback = [this] { onWaitCycle(); };
	_state = Patrol;
	return true;
}

void SpiderHandler::send(int event, void* argument)
{
	_spider->handleEvent(event, argument);
}

void SpiderHandler::enterState(int state)
{
	_state = state;
	_currentActionId = 0;
	_currentActionsCount = 0;
}

void SpiderHandler::update(float)
{
	if (!_spider || _state == Idle)
		return;
	// A spider put back to sleep by a checkpoint load while it was answering an alarm would
	// never hear the move events: wake it to finish what it was doing.
	const bool alarmed = _state == AlarmRun || _state == AlarmBarrierActions || _state == AbortingBarrierActions;
	if (alarmed && _spider->getStateId() == SpiderStateId::SleepingUp)
		send(SpiderEvent::WakeUp);
	if ((_state == AlarmRun || _state == AlarmBarrierActions) && !_spider->getAlarmBarrier())
	{
		Logger::getInstance()->log("Spider " + _spider->getName() + " has no alarm barrier; back to its route");
		enterState(Patrol);
	}
	switch (_state)
	{
	case Patrol:
	{
		SpiderBarrierInfo* barrier = _spider->getCurrentBarrier();
		if (!barrier || !barrier->body)
		{
			if (!_missingBarrierLogged)
				Logger::getInstance()->log("Spider " + _spider->getName() + " has no barrier to walk to");
			_missingBarrierLogged = true;
			return;
		}
		headFor(barrier, SpiderSpeed::Walk);
		if (bodiesOverlap(_spider->getMainBody(), barrier->body))
			enterState(RouteBarrierActions);
		break;
	}
	case RouteBarrierActions:
		if (runBarrierActions(_spider->getCurrentBarrier()))
		{
			_spider->nextBarrier();
			_state = Patrol;
		}
		break;
	case AlarmRun:
	{
		SpiderBarrierInfo* alarm = _spider->getAlarmBarrier();
		headFor(alarm, SpiderSpeed::Run);
		if (bodiesOverlap(_spider->getMainBody(), alarm->body))
			enterState(AlarmBarrierActions);
		else if (_spider->findTouchedAlarmAbortingBarrier())
			enterState(AbortingBarrierActions);
		break;
	}
	case AlarmBarrierActions:
		if (runBarrierActions(_spider->getAlarmBarrier()))
			_state = Patrol;
		break;
	case AbortingBarrierActions:
	{
		SpiderBarrierInfo* barrier = _spider->findTouchedAlarmAbortingBarrier();
		if (!barrier || runBarrierActions(barrier))
			_state = Patrol;
		break;
	}
	default:
		break;
	}
}

void SpiderHandler::headFor(const SpiderBarrierInfo* barrier, int speedKind)
{
	b2Body* body = _spider->getMainBody();
	if (!barrier || !barrier->body || !body)
		return;
	const b2Vec2 d = barrier->body->GetPosition() - body->GetPosition();
	const float angle = body->GetAngle();
	const float s = b2Dot(d, b2Vec2(std::cos(angle), std::sin(angle)));
	int kind = speedKind;
	send(s < 0.0f ? SpiderEvent::MoveLeft : SpiderEvent::MoveRight, &kind);
}

bool SpiderHandler::runBarrierActions(const SpiderBarrierInfo* barrier)
{
	if (!barrier || _currentActionId >= barrier->actions.size())
		return true;
	const int kind = barrier->actions[_currentActionId].kind;
	if (kind == SpiderStateId::Attack)
	{
		_currentActionKind = kind;
		send(SpiderEvent::Attack);
	}
	else if (kind == SpiderStateId::Waiting)
	{
		_currentActionKind = kind;
		send(SpiderEvent::Stop);
	}
	return false;
}

SpiderBarrierInfo* SpiderHandler::barrierOfState()
{
	switch (_state)
	{
	case RouteBarrierActions:
		return _spider->getCurrentBarrier();
	case AlarmBarrierActions:
		return _spider->getAlarmBarrier();
	case AbortingBarrierActions:
		return _spider->findTouchedAlarmAbortingBarrier();
	default:
		return nullptr;
	}
}

void SpiderHandler::advanceAction()
{
	++_currentActionsCount;
	SpiderBarrierInfo* barrier = barrierOfState();
	if (!barrier || _currentActionId >= barrier->actions.size())
		return;
	if (_currentActionsCount >= barrier->actions[_currentActionId].count)
	{
		_currentActionsCount = 0;
		++_currentActionId;
	}
}

void SpiderHandler::onAttackFinished()
{
	const bool acting = _state == RouteBarrierActions || _state == AlarmBarrierActions || _state == AbortingBarrierActions;
	if (acting && _currentActionKind == SpiderStateId::Attack)
		advanceAction();
}

void SpiderHandler::onWaitCycle()
{
	const bool acting = _state == RouteBarrierActions || _state == AlarmBarrierActions || _state == AbortingBarrierActions;
	if (acting && _currentActionKind == SpiderStateId::Waiting)
		advanceAction();
}

void SpiderHandler::onAlarm(const b2Vec2&)
{
	if (_spider->getStateId() == SpiderStateId::SleepingUp)
		send(SpiderEvent::WakeUp);
	if (_state != AlarmRun && _state != AlarmBarrierActions)
		_state = AlarmRun;
}

ObjectState* SpiderHandler::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _state;
	state["CurrentActionId"] = _currentActionId;
	state["CurrentActionsCount"] = _currentActionsCount;
	return new ObjectState(state, &_stateKey);
}

bool SpiderHandler::load(ObjectState* record)
{
	const Json::Value state = record ? record->getState() : Json::Value();
	if (!state.isObject())
		return true;
	_state = state["State"].isInt() ? state["State"].asInt() : 0;
	_currentActionId = state["CurrentActionId"].isUInt() ? state["CurrentActionId"].asUInt() : 0;
	_currentActionsCount = state["CurrentActionsCount"].isInt() ? state["CurrentActionsCount"].asInt() : 0;
	return true;
}
