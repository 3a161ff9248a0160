/*
 * Builds a spider from its level data and runs it through interchangeable state controllers. init
 * reads speeds, start state and route; createView then makes the movement, skeleton and sounds
 * that the states use, and enters the start state last. Damage, contacts and outside commands all
 * reach the current state through handleEvent. The route is a named group of barriers with a
 * current one, which setMovementGroup resets and nextBarrier moves on. Saving keeps group, barrier
 * and facing by name or number, and loading restores them before entering the start state again.
 */
#include "creatures/spider/Spider.h"

#include "app/services/Logger.h"
#include "creatures/common/CreatureLog.h"
#include "creatures/common/CreatureStateKeys.h"
#include "creatures/spider/SpiderAttackStateController.h"
#include "creatures/spider/SpiderAwakingUpStateController.h"
#include "creatures/spider/SpiderBarrierInfo.h"
#include "creatures/spider/SpiderFallingStateController.h"
#include "creatures/spider/SpiderLandingStateController.h"
#include "creatures/spider/SpiderMovementGroup.h"
#include "creatures/spider/SpiderMovingStateController.h"
#include "creatures/spider/SpiderSleepingUpStateController.h"
#include "creatures/spider/SpiderTurnStateController.h"
#include "creatures/spider/SpiderWaitingStateController.h"
#include "view/lights/BodyOverlap.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"
#include "world/objects/CustomNumbers.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/physics/PhysicsHelpers.h"
#include "content/format/PhysicsWorld.h"
#include "world/properties/BodyProperties.h"

#include <box2d/b2_body.h>

namespace
{
const char* const kAnimations[] = {"SleepUp", "Move", "Turn", "Attack", "MoveFast", "Fall", "Wait", "AwakeUp"};

void logLine(const std::string& text)
{
	Logger::getInstance()->log(text);
}
} // namespace

Spider::Spider() = default;

Spider::~Spider() = default;

int Spider::stateIdFromAnimationName(const std::string& name)
{
	// Falling and landing have no entry here, so level data cannot name them; such a name gives 9,
	// like any unknown one.
	static const std::map<std::string, int> table = {
		{"Attack", 0}, {"AwakeUp", 1}, {"Move", 2}, {"MoveFast", 3}, {"SleepUp", 4}, {"Turn", 5}, {"Wait", 6}};
	const auto found = table.find(name);
	return found == table.end() ? 9 : found->second;
}

bool Spider::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyByTypeName("MainBody");
	_attackBody = getBodyByTypeName("AttackBody");
	if (!_mainBody)
		CreatureLog::missingPart("Spider", getName(), "MainBody");
	_speed = CustomNumbers::read(*this, "Speed", _defaultSpeed);
	// Running is 1.8 times walking, so a speed of 5 gives 9.
	_runSpeed = _speed * 1.8f;
	const Json::Value& properties = getCustomProperties();
	// Without a "State" string the start state stays 9, and enterStartState then enters nothing.
	if (properties.isObject() && properties["State"].isString())
		_startState = stateIdFromAnimationName(properties["State"].asString());
	_alarmRadius = CustomNumbers::read(*this, "AlarmRadius", _alarmRadius);
	readRoute();
	AttackFixtureCheck::check(*this, {"AttackBody"});
	return true;
}

std::unique_ptr<SpiderBarrierInfo> Spider::makeBarrier(const BodyInfo& info) const
{
	auto barrier = std::make_unique<SpiderBarrierInfo>(info.first, info.second ? info.second->objectId : 0,
	                                                   info.second ? info.second->getName() : std::string());
	if (info.second)
		barrier->readProperties(info.second->getCustomProperty());
	return barrier;
}

void Spider::readRoute()
{
	// The route barriers are made before the groups, because the groups look them up by id and
	// keep plain pointers into this list.
	for (const BodyInfo& info : getBodyInfos("SpiderBarrier"))
		_routeBarriers.push_back(makeBarrier(info));

	const Json::Value& properties = getCustomProperties();
	const Json::Value groups = properties.isObject() ? properties["MovementGroups"] : Json::Value();
	if (groups.isArray())
		for (const Json::Value& element : groups)
		{
			if (!element.isObject())
				continue;
			auto group = std::make_unique<SpiderMovementGroup>();
			group->name = element["Name"].isString() ? element["Name"].asString() : std::string();
			const Json::Value& ids = element["BarriersId"];
			if (ids.isArray())
				for (const Json::Value& id : ids)
				{
					if (!id.isInt())
						continue;
					// An id that matches no barrier adds nothing, and the order of the ids becomes
					// the order of the route.
					for (const auto& barrier : _routeBarriers)
						if (barrier->objectId == id.asInt())
							group->barriers.push_back(barrier.get());
				}
			// A later group of the same name replaces the earlier one. The current group is chosen
			// only after this loop, so it is not left pointing at a replaced group.
			_movementGroups[group->name] = std::move(group);
		}

	const std::string start =
		properties.isObject() && properties["StartGroupName"].isString() ? properties["StartGroupName"].asString() : "";
	// A spider with neither groups nor a start name skips this, which spares it a log line about a
	// route it was not given.
	if (!_movementGroups.empty() || !start.empty())
		setMovementGroup(start);

	for (const BodyInfo& info : getBodyInfos("SpiderBarrierAlarmAborting"))
		_alarmAbortingBarriers.push_back(makeBarrier(info));
	const BodyInfo alarm = getBodyInfo("AlarmBarrier");
	// Without this body _alarmBarrier stays null, and raiseAlarm then does nothing.
	if (alarm.first)
		_alarmBarrier = makeBarrier(alarm);
}

bool Spider::createView()
{
	DefaultWorldObject::createView();
	if (_mainBody)
	{
		// Made before any state is entered, since setState hands this pointer to the controller;
		// without a main body it stays null.
		_movement = std::make_unique<BodyMovementController>(_mainBody);
		_movement->updateJumpParameters();
	}
	_skeleton = findSkeletonAnimation("Spider");
	if (!_skeleton)
		CreatureLog::missingPart("Spider", getName(), "Spider skeleton");
	setupAnimationMixes();
	// Sounds are tied to the main body when there is one, otherwise they are made without a body.
	auto sound = [this](const char* id) {
		return _mainBody ? createSoundOnBody(_mainBody, id, false) : createSound(id, false);
	};
	_footstepSound = sound("SPIDER_FOOTSTEP");
	_waitSound = sound("SPIDER_WAIT");
	_attackSound = sound("SPIDER_ATTACK");
	_landingSound = sound("SPIDER_LANDING");
	EntityManager::getInstance()->add(this);
	// Comes last because a state may use the movement, skeleton and sounds as soon as it is
	// entered.
	enterStartState();
	return true;
}

void Spider::setupAnimationMixes()
{
	if (!_skeleton)
		return;
	// Sets a 0.2 second blend for each ordered pair of different animations, so both Move to Turn
	// and Turn to Move are covered.
	for (const char* from : kAnimations)
		for (const char* to : kAnimations)
			if (std::string(from) != to)
				_skeleton->setMix(from, to, 0.2f);
}

int Spider::getType()
{
	return ObjectType::Spider;
}

void Spider::fixedUpdate(float dt)
{
	_states.update(dt);
	// Set after the states have run, so during the first update they still see isSettled() as
	// false.
	_settled = true;
}

DamageInfo* Spider::getDamageInfo(DamageItem* item)
{
	return _states.getDamageInfo(item);
}

// Damage is passed on as an ordinary event, with the info as its argument, so the reaction is left
// to the current state.
void Spider::takeDamage(DamageInfo* info)
{
	handleEvent(SpiderEvent::Damage, info);
}

void Spider::handleEvent(int event, void* argument)
{
	_states.handleEvent(event, argument);
}

int Spider::getStateId() const
{
	return _states.currentStateId(SpiderStateId::None);
}

int Spider::getFacing() const
{
	return _movement ? _movement->facing : 1;
}

void Spider::setState(SpiderStateController* state)
{
	// The parts are gathered anew at each change, so a controller gets the pointers as they stand
	// now; movement, body and skeleton may be null.
	_states.setState(state, CreatureParts<Spider>{this, _movement.get(), getMainBody(), _skeleton});
}

void Spider::setAttackState()
{
	setState(new SpiderAttackStateController());
}

void Spider::setAwakingUpState()
{
	setState(new SpiderAwakingUpStateController());
}

void Spider::setMovingState(int speedKind)
{
	setState(new SpiderMovingStateController(speedKind));
}

void Spider::setTurnState()
{
	setState(new SpiderTurnStateController());
}

void Spider::setWaitingState()
{
	setState(new SpiderWaitingStateController());
}

void Spider::setFallingState()
{
	setState(new SpiderFallingStateController());
}

void Spider::setLandingState()
{
	setState(new SpiderLandingStateController());
}

// Used both when the view is created and after a load; each call makes a fresh controller, so
// nothing of an earlier state's progress carries over.
void Spider::enterStartState()
{
	switch (_startState)
	{
	case SpiderStateId::Attack:
		setAttackState();
		break;
	case SpiderStateId::AwakingUp:
		setAwakingUpState();
		break;
	case SpiderStateId::Moving:
		// Walking and running share one controller class and differ only in the speed kind given
		// to it.
		setMovingState(SpiderSpeed::Walk);
		break;
	case SpiderStateId::MovingFast:
		setMovingState(SpiderSpeed::Run);
		break;
	case SpiderStateId::SleepingUp:
		setState(new SpiderSleepingUpStateController());
		break;
	case SpiderStateId::Turn:
		setTurnState();
		break;
	case SpiderStateId::Waiting:
		setWaitingState();
		break;
	case SpiderStateId::Falling:
		setFallingState();
		break;
	case SpiderStateId::Landing:
		setLandingState();
		break;
	default:
		break;
	}
}

void Spider::raiseAlarm(float x, float y)
{
	if (!_alarmBarrier || !_alarmBarrier->body || !_mainBody)
		return;
	const b2Vec2 point(x, y);
	// The edge of the radius still counts: with a radius of 30 and the spider at (0, 0), an alarm
	// at (18, 24) is exactly 30 away and is heard.
	if ((_mainBody->GetPosition() - point).Length() > _alarmRadius)
		return;
	b2Body* body = _alarmBarrier->body;
	// The barrier moves before the callback, because whoever answers the alarm steers towards the
	// barrier's body.
	body->SetTransform(point, body->GetAngle());
	const PhysicsWorld* world = PhysicsWorld::of(body);
	// Under radial gravity the down direction depends on the place, so the moved barrier has to be
	// turned again.
	if (world && world->isRadialGravity())
		alignBodyToGravity(body);
	if (alarmCallback)
		alarmCallback(point);
}

void Spider::setMovementGroup(const std::string& name)
{
	const auto found = _movementGroups.find(name);
	if (found == _movementGroups.end())
	{
		// Returning here leaves both the group and the current barrier as they were.
		logLine("Spider " + getName() + ": no movement group \"" + name + "\"; the route stays");
		return;
	}
	_currentGroup = found->second.get();
	// Choosing a group starts it from its first barrier, even if it was already the current one;
	// an empty group leaves no current barrier.
	_currentBarrier = _currentGroup->barriers.empty() ? nullptr : _currentGroup->barriers.front();
	if (!_currentBarrier)
		logLine("Spider " + getName() + ": movement group \"" + name + "\" has no barriers");
}

std::string Spider::getMovementGroupName() const
{
	return _currentGroup ? _currentGroup->name : std::string();
}

SpiderBarrierInfo* Spider::nextBarrier()
{
	// With no group or an empty one there is nothing to step through, so the current barrier is
	// returned unchanged and may be null.
	if (!_currentGroup || _currentGroup->barriers.empty())
		return _currentBarrier;
	const std::vector<SpiderBarrierInfo*>& list = _currentGroup->barriers;
	if (list.size() == 1 || !_currentBarrier)
	{
		_currentBarrier = list.front();
		return _currentBarrier;
	}
	for (std::size_t i = 0; i < list.size(); ++i)
		if (list[i] == _currentBarrier)
		{
			// In a route of three, the second barrier leads to the third and the third back to the
			// first.
			_currentBarrier = i + 1 < list.size() ? list[i + 1] : list.front();
			return _currentBarrier;
		}
	// A barrier of another route (the group changed under it): start this one over.
	_currentBarrier = list.front();
	return _currentBarrier;
}

SpiderBarrierInfo* Spider::findAlarmAbortingBarrier(const std::string& name)
{
	for (const auto& barrier : _alarmAbortingBarriers)
		if (barrier->name == name)
			return barrier.get();
	logLine("Spider " + getName() + ": no alarm-aborting barrier \"" + name + "\"");
	return nullptr;
}

SpiderBarrierInfo* Spider::findTouchedAlarmAbortingBarrier()
{
	// The active flag is read at each call, so switching a barrier off takes effect at the next
	// search; list order decides when several are touched.
	for (const auto& barrier : _alarmAbortingBarriers)
		if (barrier->active && bodiesOverlap(barrier->body, _mainBody))
			return barrier.get();
	return nullptr;
}

void Spider::attackOnContact()
{
	handleEvent(SpiderEvent::Attack, nullptr);
}

ObjectState* Spider::save()
{
	Json::Value state(Json::objectValue);
	state["LastGroup"] = getMovementGroupName();
	// The barrier is stored by name, which load looks up within the restored group; with no
	// current barrier the name is empty.
	state["LastBarrier"] = _currentBarrier ? _currentBarrier->name : std::string();
	state["_direction"] = getFacing();
	state["State"] = getStateId();
	return new ObjectState(state, &getStateKey());
}

bool Spider::load(ObjectState* record)
{
	// An unusable record is skipped but still reported as loaded, and the present state goes on
	// without being entered again.
	if (!record || !record->getState().isObject())
	{
		logLine("Spider " + getName() + ": saved state is not an object; kept as it is");
		return true;
	}
	const Json::Value state = CreatureStateKeys::stateOf(record);
	const int direction = CreatureStateKeys::readInt(state, "_direction");
	const std::string group = CreatureStateKeys::readString(state, "LastGroup");
	// The group has to come before the barrier, because setMovementGroup puts the route back to
	// its first barrier.
	if (!group.empty() || !_movementGroups.empty())
		setMovementGroup(group);
	const std::string barrier = CreatureStateKeys::readString(state, "LastBarrier");
	// If no barrier of the group has the saved name, the one chosen by setMovementGroup stays; the
	// first match wins.
	if (_currentGroup)
		for (SpiderBarrierInfo* candidate : _currentGroup->barriers)
			if (candidate->name == barrier)
			{
				_currentBarrier = candidate;
				break;
			}
	// Only the two real facings are accepted, so any other number leaves the present one.
	if (_movement && (direction == 1 || direction == 2))
		_movement->facing = direction;
	// The saved "State" is not used here: the spider begins again in its level start state, now
	// with the restored route and facing.
	enterStartState();
	return true;
}
