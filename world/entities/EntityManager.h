#pragma once

#include <cstddef>
#include <vector>

class EntityQueueManager;
class LogicEntity;
class QueueEntity;

/// The running level's registry of entities that step with the physics, and its message queue.
/// Entities are called in registration order, so runs repeat exactly.
class EntityManager
{
public:
	EntityManager();
	virtual ~EntityManager();

	EntityManager(const EntityManager&) = delete;
	EntityManager& operator=(const EntityManager&) = delete;

	/// The level's instance; made on first use.
	static EntityManager* getInstance();
	/// The instance if one exists; never makes one (for destructors).
	static EntityManager* peekInstance();
	/// Deletes the instance; the next `getInstance` starts empty.
	static void destroyInstance();
	/// An entity or receiver going away leaves every live manager and queue.
	static void forgetEverywhere(LogicEntity* entity);
	static void forgetEverywhere(const QueueEntity* receiver);

	virtual void fixedUpdateAll(float step);
	/// Post-step pass, then the queued messages.
	virtual void postStepAll(float step);
	virtual void interpolateAll(float alpha);
	/// Adding a registered entity changes nothing. An entity added during a pass is first
	/// called in the next pass.
	virtual void add(LogicEntity* entity);
	/// An entity removed during a pass is not called again, not even later in that pass.
	virtual void remove(LogicEntity* entity);
	virtual EntityQueueManager* getQueueManager();

	bool contains(const LogicEntity* entity) const;
	size_t getEntityCount() const { return _entities.size(); }

private:
	template <typename Call>
	void runPass(Call call);

	std::vector<LogicEntity*> _entities;
	EntityQueueManager* _queue;

	/// Snapshot of the running pass; removed entities are nulled in it.
	std::vector<LogicEntity*> _pass;
	int _passDepth = 0;
};
