/*
 * Shows or hides a battery by fading its node over one second and starting or stopping a
 * controller vibration. Every change goes through show, which also stores the flag. takeBattery
 * and putBattery make their change depend on that flag, while setHaveBattery applies the value
 * without comparing.
 */
#include "objects/batteries/SlotBattery.h"

#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "media/vibration/ControllerVibration.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

namespace
{
constexpr float kFadeTime = 1.0f;
}

bool SlotBattery::createView()
{
	DefaultWorldObject::createView();
	// Without a main body there is no vibration, and show then only stores the flag and fades.
	if (b2Body* body = getMainBody())
		_humVibration = createVibrationOnBody(body, 0.3f, false, 100.0f, 1000.0f, 100.0f, 1000.0f);
	return true;
}

int SlotBattery::getType()
{
	return ObjectType::SlotBattery;
}

void SlotBattery::show(bool in)
{
	_hasBattery = in;
	if (_humVibration)
	{
		if (in)
			_humVibration->start();
		else
			_humVibration->stop();
	}
	if (engine::Node* node = getMainNode())
	{
		if (in)
			node->runAction(engine::FadeIn::create(kFadeTime));
		else
			node->runAction(engine::FadeOut::create(kFadeTime));
	}
}

void SlotBattery::setHaveBattery(bool hasBattery)
{
	show(hasBattery);
}

bool SlotBattery::takeBattery()
{
	return takeWhen(_hasBattery, [this] { show(false); });
}

bool SlotBattery::putBattery()
{
	return takeWhen(!_hasBattery, [this] { show(true); });
}

ObjectState* SlotBattery::save()
{
	Json::Value state(Json::objectValue);
	state["IsHaveBattery"] = _hasBattery;
	return new ObjectState(state, &getStateKey());
}

bool SlotBattery::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	// A state without a boolean flag leaves the slot unchanged. A valid one is shown with the
	// usual fade and vibration, even if it equals the current value.
	if (value.isObject() && value["IsHaveBattery"].isBool())
		setHaveBattery(value["IsHaveBattery"].asBool());
	return true;
}
