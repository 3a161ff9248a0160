#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <functional>

/// A zone that tells the level script when the player walks into it, while it is armed.
class EventBody : public DefaultWorldObject
{
public:
	EventBody() = default;
	~EventBody() override = default;

	int getType() override;

	// QueueEntity: runs the work its contact rule left for after the step.
	void handleQueueMessage(EntityQueueMessage* message) override;

	virtual void setActive(bool active) { _active = active; }
	virtual bool isActive() { return _active; }

	// IStateble: {"IsActiv": bool}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// Run each time the player's main body starts touching the armed zone.
	std::function<void()> enterHook;

private:
	bool _active = true;
};
