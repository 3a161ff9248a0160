#pragma once

#include "creatures/common/CreatureBehaviourHandler.h"

#include <box2d/b2_math.h>

#include <memory>

class Spider;
class SpiderBarrierInfo;

/// A spider's mind: walks it from barrier to barrier of its route, carries out what each
/// barrier asks (bite, wait), runs it to an alarm and lets an aborting barrier end the run.
class SpiderHandler final : public CreatureBehaviourHandler
{
public:
	enum State : int
	{
		Idle = 0,
		Patrol = 1,
		RouteBarrierActions = 2,
		AlarmRun = 3,
		AlarmBarrierActions = 4,
		AbortingBarrierActions = 5
	};

	explicit SpiderHandler(Spider* spider);
	~SpiderHandler() override;
	SpiderHandler(const SpiderHandler&) = delete;
	SpiderHandler& operator=(const SpiderHandler&) = delete;

	/// The callbacks it installed go quiet (another handler's are left alone).
	bool stop() override;
	void update(float dt) override;

	// IStateble: "State", "CurrentActionId", "CurrentActionsCount".
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool hasPhysicsState() override { return false; }

	void onAlarm(const b2Vec2& point);
	void onAttackFinished();
	void onWaitCycle();

	int getState() const { return _behaviourState; }
	unsigned int getCurrentActionId() const { return _currentActionId; }
	int getCurrentActionsCount() const { return _currentActionsCount; }

private:
	/// The spider's alarm, attack and wait callbacks ours.
	void wireCreature() override;
	/// On patrol.
	void putCreatureInPlay() override;

	/// Move events toward the barrier at the speed kind.
	void headFor(const SpiderBarrierInfo* barrier, int speedKind);
	/// Dispatches the current action; true when every action of the barrier is done.
	bool runBarrierActions(const SpiderBarrierInfo* barrier);
	void advanceAction();
	/// The barrier whose actions the state carries out, or null.
	SpiderBarrierInfo* barrierOfState();
	void enterState(int state);
	void send(int event, void* argument = nullptr);

	Spider* _spider;
	int _currentActionKind = 9;
	unsigned int _currentActionId = 0;
	int _currentActionsCount = 0;
	/// The installed callbacks reach the handler only while this lives.
	std::shared_ptr<SpiderHandler*> _hooks;
	bool _missingBarrierLogged = false;
};
