/*
 * Recognises a deferred call by its class; an empty one still answers true.
 */
#include "world/contacts/AfterStepCallMessage.h"

bool AfterStepCallMessage::runIfAfterStepCall(EntityQueueMessage* message)
{
	auto* call = dynamic_cast<AfterStepCallMessage*>(message);
	if (!call)
		return false;
	if (call->_call)
		call->_call();
	return true;
}
