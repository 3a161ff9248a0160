/*
 * Decides what the spider does next, while the spider's own states carry it out. Each update
 * steers towards a barrier or asks for its current action by sending events; the spider's
 * callbacks report finished bites and wait cycles, and these alone move the action list on. A
 * patrol alternates between walking to a route barrier and acting there. An alarm replaces it with
 * a run to the alarm barrier, which an aborting barrier can cut short, and afterwards the patrol
 * resumes.
 */
#include "creatures/spider/SpiderHandler.h"

#include "app/services/Logger.h"
#include "creatures/common/CreatureStateKeys.h"
#include "creatures/spider/Spider.h"
#include "creatures/spider/SpiderBarrierInfo.h"
#include "creatures/spider/SpiderStateController.h"
#include "view/lights/BodyOverlap.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>

#include <cmath>

SpiderHandler::SpiderHandler(Spider* spider) :
	CreatureBehaviourHandler("SpiderHandler", spider ? spider->getStateKey() : std::string()), _spider(spider)
{
}

void SpiderHandler::wireCreature()
{
	if (!_spider)
		return;
	// The callbacks stay on the spider but hold only a weak reference to this token, so once it is
	// released they do nothing instead of reaching a handler that is gone.
	_hooks = std::make_shared<SpiderHandler*>(this);
	std::weak_ptr<SpiderHandler*> hooks = _hooks;
	_spider->alarmCallback = [hooks](const b2Vec2& point) {
		if (auto handler = hooks.lock())
			(*handler)->onAlarm(point);
	};
	_spider->attackFinishedCallback = [hooks] {
		if (auto handler = hooks.lock())
			(*handler)->onAttackFinished();
	};
	_spider->waitCycleCallback = [hooks] {
		if (auto handler = hooks.lock())
			(*handler)->onWaitCycle();
	};
}

void SpiderHandler::putCreatureInPlay()
{
	if (_spider)
		_behaviourState = Patrol;
}

SpiderHandler::~SpiderHandler() = default;

bool SpiderHandler::stop()
{
	// Dropping the token silences all three callbacks at once.
	_hooks.reset();
	return true;
}

void SpiderHandler::send(int event, void* argument)
{
	_spider->handleEvent(event, argument);
}

void SpiderHandler::enterState(int state)
{
	// Action progress starts from zero here. Returns to Patrol that only assign the state leave
	// old counters behind, which the next arrival at a barrier clears.
	_behaviourState = state;
	_currentActionId = 0;
	_currentActionsCount = 0;
}

void SpiderHandler::update(float)
{
	if (!_spider || _behaviourState == Idle)
		return;
	// A spider put back to sleep by a checkpoint load while it was answering an alarm would
	// never hear the move events: wake it to finish what it was doing.
	const bool alarmed = _behaviourState == AlarmRun || _behaviourState == AlarmBarrierActions || _behaviourState == AbortingBarrierActions;
	if (alarmed && _spider->getStateId() == SpiderStateId::SleepingUp)
		send(SpiderEvent::WakeUp);
	// Has to come before the switch, because the AlarmRun case uses the alarm barrier without
	// checking it.
	if ((_behaviourState == AlarmRun || _behaviourState == AlarmBarrierActions) && !_spider->getAlarmBarrier())
	{
		Logger::getInstance()->log("Spider " + _spider->getName() + " has no alarm barrier; back to its route");
		enterState(Patrol);
	}
	switch (_behaviourState)
	{
	case Patrol:
	{
		SpiderBarrierInfo* barrier = _spider->getCurrentBarrier();
		if (!barrier || !barrier->body)
		{
			// The flag keeps this message from being logged at every update.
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
		// The barrier moves on only when its list is done; one without actions is passed at the
		// first update after arrival.
		if (runBarrierActions(_spider->getCurrentBarrier()))
		{
			_spider->nextBarrier();
			_behaviourState = Patrol;
		}
		break;
	case AlarmRun:
	{
		SpiderBarrierInfo* alarm = _spider->getAlarmBarrier();
		headFor(alarm, SpiderSpeed::Run);
		// Reaching the alarm point is tested first, so it wins when an aborting barrier is touched
		// in the same update.
		if (bodiesOverlap(_spider->getMainBody(), alarm->body))
			enterState(AlarmBarrierActions);
		else if (_spider->findTouchedAlarmAbortingBarrier())
			enterState(AbortingBarrierActions);
		break;
	}
	case AlarmBarrierActions:
		if (runBarrierActions(_spider->getAlarmBarrier()))
			_behaviourState = Patrol;
		break;
	case AbortingBarrierActions:
	{
		SpiderBarrierInfo* barrier = _spider->findTouchedAlarmAbortingBarrier();
		// The barrier is looked up anew at each update, so leaving it or switching it off also
		// ends its actions.
		if (!barrier || runBarrierActions(barrier))
			_behaviourState = Patrol;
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
	// Projects the way to the barrier onto the body's own sideways axis, so left and right hold
	// for a rotated spider. At angle 0 a barrier 3 units to the left gives -3 and MoveLeft; turned
	// a quarter circle, one 2 units up gives 2 and MoveRight.
	const float s = b2Dot(d, b2Vec2(std::cos(angle), std::sin(angle)));
	int kind = speedKind;
	// The event carries the address of a local variable, so it must be read before the call
	// returns and not be kept.
	send(s < 0.0f ? SpiderEvent::MoveLeft : SpiderEvent::MoveRight, &kind);
}

bool SpiderHandler::runBarrierActions(const SpiderBarrierInfo* barrier)
{
	// True means the list is finished or there is no barrier. Otherwise the current action's event
	// is sent again at each update, until the callbacks have moved the index on.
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
	switch (_behaviourState)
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
	// With a count of 2 the first finish leaves the action in place and the second clears the
	// counter and moves on; a count of 0 or less still takes one finish.
	if (_currentActionsCount >= barrier->actions[_currentActionId].count)
	{
		_currentActionsCount = 0;
		++_currentActionId;
	}
}

void SpiderHandler::onAttackFinished()
{
	const bool acting = _behaviourState == RouteBarrierActions || _behaviourState == AlarmBarrierActions || _behaviourState == AbortingBarrierActions;
	// The kind must match, so a bite on contact during a wait action does not count towards the
	// wait.
	if (acting && _currentActionKind == SpiderStateId::Attack)
		advanceAction();
}

void SpiderHandler::onWaitCycle()
{
	const bool acting = _behaviourState == RouteBarrierActions || _behaviourState == AlarmBarrierActions || _behaviourState == AbortingBarrierActions;
	if (acting && _currentActionKind == SpiderStateId::Waiting)
		advanceAction();
}

void SpiderHandler::onAlarm(const b2Vec2&)
{
	if (_spider->getStateId() == SpiderStateId::SleepingUp)
		send(SpiderEvent::WakeUp);
	// A new alarm during the run needs no restart, since raiseAlarm has already moved the barrier
	// that headFor follows.
	if (_behaviourState != AlarmRun && _behaviourState != AlarmBarrierActions)
		_behaviourState = AlarmRun;
}

ObjectState* SpiderHandler::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _behaviourState;
	state["CurrentActionId"] = _currentActionId;
	state["CurrentActionsCount"] = _currentActionsCount;
	return new ObjectState(state, &getStateKey());
}

bool SpiderHandler::load(ObjectState* record)
{
	const Json::Value state = CreatureStateKeys::stateOf(record);
	_behaviourState = CreatureStateKeys::readInt(state, "State");
	const int actionId = CreatureStateKeys::readInt(state, "CurrentActionId");
	// The index is unsigned, so a negative saved value becomes 0 rather than a huge number that
	// would end the list at once.
	_currentActionId = actionId > 0 ? static_cast<unsigned int>(actionId) : 0u;
	_currentActionsCount = CreatureStateKeys::readInt(state, "CurrentActionsCount");
	return true;
}
