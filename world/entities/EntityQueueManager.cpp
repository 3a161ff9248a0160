/*
 * Holds pushed messages until process hands them out in one batch, and owns both messages and
 * dispatchers. push fills _pending; process swaps it with _delivering and walks that by
 * _deliveringIndex. The index and _processing are members so that forgetEntity and the destructor
 * can tell which messages of the batch still exist.
 */
#include "world/entities/EntityQueueManager.h"

#include "world/entities/EntityQueueMessage.h"
#include "world/entities/EntityQueueMessageDispatcher.h"

EntityQueueManager::~EntityQueueManager()
{
	delete _defaultDispatcher;
	for (auto& entry : _dispatchers)
		delete entry.second;
	// process has already deleted the messages before _deliveringIndex.
	for (size_t i = _deliveringIndex; i < _delivering.size(); ++i)
		delete _delivering[i];
	for (EntityQueueMessage* message : _pending)
		delete message;
}

void EntityQueueManager::update(float) {}

void EntityQueueManager::push(EntityQueueMessage* message)
{
	if (message)
		_pending.push_back(message);
}

void EntityQueueManager::process()
{
	// A call made from inside a handler returns at once; the outer call goes on with its batch.
	if (_processing || _pending.empty())
		return;
	_processing = true;
	// After the swap, handlers push into a different vector from the one being walked.
	_delivering.swap(_pending);
	for (_deliveringIndex = 0; _deliveringIndex < _delivering.size(); ++_deliveringIndex)
	{
		EntityQueueMessage* message = _delivering[_deliveringIndex];
		auto found = _dispatchers.find(message->getType());
		if (found != _dispatchers.end())
			found->second->dispatch(message);
		// The default dispatcher runs in addition to the one for the kind, not instead of it.
		if (_defaultDispatcher)
			_defaultDispatcher->dispatch(message);
		delete message;
	}
	_delivering.clear();
	_deliveringIndex = 0;
	_processing = false;
}

void EntityQueueManager::addDispatcher(const std::string& kind, EntityQueueMessageDispatcher* dispatcher)
{
	auto found = _dispatchers.find(kind);
	if (found != _dispatchers.end())
	{
		// Registering the same dispatcher again must not delete it.
		if (found->second != dispatcher)
			delete found->second;
		found->second = dispatcher;
		return;
	}
	_dispatchers.emplace(kind, dispatcher);
}

void EntityQueueManager::removeDispatcher(const std::string& kind)
{
	auto found = _dispatchers.find(kind);
	if (found == _dispatchers.end())
		return;
	delete found->second;
	_dispatchers.erase(found);
}

void EntityQueueManager::setDefaultDispatcher(EntityQueueMessageDispatcher* dispatcher)
{
	if (_defaultDispatcher != dispatcher)
		delete _defaultDispatcher;
	_defaultDispatcher = dispatcher;
}

void EntityQueueManager::forgetEntity(const QueueEntity* entity)
{
	// Clears the pointers but keeps the message: one that lost only its sender still reaches its
	// receiver.
	auto forget = [entity](EntityQueueMessage* message) {
		if (message->sender == entity)
			message->sender = nullptr;
		if (message->receiver == entity)
			message->receiver = nullptr;
	};
	for (EntityQueueMessage* message : _pending)
		forget(message);
	// Including the message being delivered: no later dispatcher may reach a dead receiver.
	for (size_t i = _processing ? _deliveringIndex : _delivering.size(); i < _delivering.size(); ++i)
		forget(_delivering[i]);
}
