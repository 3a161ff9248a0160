#pragma once

#include <map>
#include <string>
#include <vector>

class EntityQueueMessage;
class EntityQueueMessageDispatcher;
class QueueEntity;

/// The level's entity message queue: messages pushed during a step are delivered after it,
/// in push order, and deleted.
class EntityQueueManager
{
public:
	EntityQueueManager() = default;
	virtual ~EntityQueueManager();

	EntityQueueManager(const EntityQueueManager&) = delete;
	EntityQueueManager& operator=(const EntityQueueManager&) = delete;

	virtual void update(float step);
	/// Takes ownership of the message.
	virtual void push(EntityQueueMessage* message);
	/// Delivers and deletes the messages pending at the call. Messages pushed meanwhile wait
	/// for the next call.
	virtual void process();
	/// Takes ownership; replaces (and deletes) an earlier dispatcher of the same kind.
	virtual void addDispatcher(const std::string& kind, EntityQueueMessageDispatcher* dispatcher);
	virtual void removeDispatcher(const std::string& kind);
	/// Takes ownership; deletes the previous default dispatcher.
	virtual void setDefaultDispatcher(EntityQueueMessageDispatcher* dispatcher);

	/// Drops an entity that is going away from every message not yet delivered.
	void forgetEntity(const QueueEntity* entity);

	/// Messages waiting for the next `process`.
	size_t getPendingCount() const { return _pending.size(); }

private:
	std::vector<EntityQueueMessage*> _pending;
	std::map<std::string, EntityQueueMessageDispatcher*> _dispatchers;
	EntityQueueMessageDispatcher* _defaultDispatcher = nullptr;

	/// The batch being delivered; reused from call to call.
	std::vector<EntityQueueMessage*> _delivering;
	size_t _deliveringIndex = 0;
	bool _processing = false;
};
