#pragma once

#include "world/entities/EntityQueueMessage.h"

#include <functional>

/// Work a contact rule hands to an object for after the physics step, when bodies may change
/// again (a zone's script hook, a checkpoint switching its linked objects).
class AfterStepCallMessage final : public EntityQueueMessage
{
public:
	static constexpr const char* kType = "AFTER_STEP_CALL";

	AfterStepCallMessage(QueueEntity* sender, QueueEntity* receiver, std::function<void()> call)
		: EntityQueueMessage(sender, receiver), _call(std::move(call))
	{
	}

	std::string getType() const override { return kType; }

	/// Runs the call when the message is one of ours; answers whether it was.
	static bool runIfAfterStepCall(EntityQueueMessage* message);

private:
	std::function<void()> _call;
};
