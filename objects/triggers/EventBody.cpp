/*
 * Keeps a zone's armed flag, with its saving and loading, and runs calls that were queued during a
 * physics step.
 */
#include "objects/triggers/EventBody.h"

#include "world/contacts/AfterStepCallMessage.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

int EventBody::getType()
{
	return ObjectType::EventBody;
}

void EventBody::handleQueueMessage(EntityQueueMessage* message)
{
	// Messages that are not after-step calls go on to the base class.
	if (!AfterStepCallMessage::runIfAfterStepCall(message))
		DefaultWorldObject::handleQueueMessage(message);
}

ObjectState* EventBody::save()
{
	Json::Value state(Json::objectValue);
	state["IsActiv"] = _active;
	return new ObjectState(state, &getStateKey());
}

bool EventBody::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	// Any other content leaves the flag unchanged.
	if (value.isObject() && value.isMember("IsActiv") && value["IsActiv"].isBool())
		_active = value["IsActiv"].asBool();
	return true;
}
