#pragma once

#include "creatures/common/CreatureStateMachine.h"
#include "creatures/spider/SpiderStateController.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageableEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_math.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BaseSound;
class BodyMovementController;
class SkeletonAnimationBody;
class SpiderBarrierInfo;
struct SpiderMovementGroup;

/// The long-legged spider of the dark levels: walks its route of marker barriers, waits and
/// bites there, sleeps until an alarm, runs to the alarm point and bites whoever touches it.
/// Nothing hurts it.
class Spider final : public DefaultWorldObject, public LogicEntity, public DamageEntity, public DamageableEntity
{
public:
	Spider();
	~Spider() override;
	Spider(const Spider&) = delete;
	Spider& operator=(const Spider&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	// LogicEntity: the state, then the replaced states go.
	void fixedUpdate(float dt) override;
	// DamageEntity: only an open bite hurts.
	DamageInfo* getDamageInfo(DamageItem* item) override;
	// DamageableEntity: no state reacts.
	void takeDamage(DamageInfo* info) override;

	// IStateble: "LastGroup", "LastBarrier", "_direction", "State".
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// Within the alarm radius of (x, y) the alarm barrier moves there and the spider is told.
	void raiseAlarm(float x, float y);
	/// The named route, from its first barrier; an unknown name logs and keeps the route.
	void setMovementGroup(const std::string& name);
	std::string getMovementGroupName() const;
	/// The next barrier of the route (round to the first after the last).
	SpiderBarrierInfo* nextBarrier();
	/// Null, with a log line, for a name that names none.
	SpiderBarrierInfo* findAlarmAbortingBarrier(const std::string& name);
	/// The first active alarm-aborting barrier the spider stands on, or null.
	SpiderBarrierInfo* findTouchedAlarmAbortingBarrier();
	/// The player touched the attack body.
	void attackOnContact();

	void setState(SpiderStateController* state);
	void setAttackState();
	void setAwakingUpState();
	void setMovingState(int speedKind);
	void setTurnState();
	void setWaitingState();
	void setFallingState();
	void setLandingState();
	/// A fresh controller of the start state ("State"), or none.
	void enterStartState();
	/// Sends an event to the current state; nothing without one.
	void handleEvent(int event, void* argument);
	/// The current state's id; 9 without one.
	int getStateId() const;

	/// Animation names of the states, as "State" and "Action" give them; 9 for anything else.
	static int stateIdFromAnimationName(const std::string& name);

	std::function<void(const b2Vec2&)> alarmCallback;
	std::function<void()> attackFinishedCallback;
	std::function<void()> waitCycleCallback;

	SpiderStateController* getCurrentState() const { return _states.current(); }
	SpiderBarrierInfo* getCurrentBarrier() const { return _currentBarrier; }
	SpiderBarrierInfo* getAlarmBarrier() const { return _alarmBarrier.get(); }
	SpiderMovementGroup* getCurrentGroup() const { return _currentGroup; }
	const std::vector<std::unique_ptr<SpiderBarrierInfo>>& getAlarmAbortingBarriers() const
	{
		return _alarmAbortingBarriers;
	}
	b2Body* getAttackBody() const { return _attackBody; }
	BodyMovementController* getMovement() const { return _movement.get(); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	BaseSound* getFootstepSound() const { return _footstepSound; }
	BaseSound* getWaitSound() const { return _waitSound; }
	BaseSound* getAttackSound() const { return _attackSound; }
	BaseSound* getLandingSound() const { return _landingSound; }
	int getStartState() const { return _startState; }
	float getSpeed() const { return _speed; }
	float getRunSpeed() const { return _runSpeed; }
	float getAlarmRadius() const { return _alarmRadius; }
	int getFacing() const;
	/// False until its first fixed update has run: before the first physics step no contact
	/// exists, so the ground cannot be felt yet.
	bool isSettled() const { return _settled; }

private:
	void readRoute();
	void setupAnimationMixes();
	std::unique_ptr<SpiderBarrierInfo> makeBarrier(const BodyInfo& info) const;

	int _startState = 9;
	SkeletonAnimationBody* _skeleton = nullptr;
	b2Body* _mainBody = nullptr;
	b2Body* _attackBody = nullptr;
	std::unique_ptr<BodyMovementController> _movement;
	CreatureStateMachine<SpiderStateController, Spider> _states;
	BaseSound* _footstepSound = nullptr;
	BaseSound* _waitSound = nullptr;
	BaseSound* _attackSound = nullptr;
	BaseSound* _landingSound = nullptr;
	float _defaultSpeed = 5.0f;
	float _speed = 5.0f;
	float _runSpeed = 9.0f;
	float _alarmRadius = 30.0f;
	SpiderBarrierInfo* _currentBarrier = nullptr;
	std::unique_ptr<SpiderBarrierInfo> _alarmBarrier;
	SpiderMovementGroup* _currentGroup = nullptr;
	std::map<std::string, std::unique_ptr<SpiderMovementGroup>> _movementGroups;
	std::vector<std::unique_ptr<SpiderBarrierInfo>> _alarmAbortingBarriers;
	/// Every route barrier; the groups only point at them.
	std::vector<std::unique_ptr<SpiderBarrierInfo>> _routeBarriers;
	bool _settled = false;
};
