/*
 * Runs a bell that waits, rings or hangs broken. A damaging hit on a waiting bell calls onStruck
 * and then ring(), which starts the one-shot animation, chime and rumble; the complete listener
 * puts it back to waiting. An item brings a broken bell back to waiting as well.
 */
#include "objects/receivers/Bell.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "media/vibration/ControllerVibration.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <map>
#include <string>

namespace
{
const std::map<std::string, int> kStartStates = {{"WAIT", 1}, {"BROKEN", 2}};
}

bool Bell::init()
{
	if (!DefaultWorldObject::init())
		return false;
	const Json::Value& properties = getCustomProperties();
	if (properties.isObject() && properties.isMember("State"))
	{
		const Json::Value& text = properties["State"];
		const auto found = text.isString() ? kStartStates.find(text.asString()) : kStartStates.end();
		// The match is exact: "BROKEN" gives 2, but "Broken" gives 0, which createView maps to no
		// state. Such a bell stays in None and answers neither hits nor items until something sets
		// its state. Without the property the default 1 stands.
		_startState = found == kStartStates.end() ? 0 : found->second;
	}
	return true;
}

bool Bell::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("ImageBell");
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) {
			if (_state == State::Ring)
				setWait();
		});
	else
		Logger::getInstance()->log("Bell " + getName() + " has no skeleton ImageBell");
	// The chime is attached to the skeleton when there is one, otherwise to the object itself.
	_chime = _skeleton ? createSoundOnNode(_skeleton, SoundId::CLOCK_CHIME, false)
	                   : createSound(SoundId::CLOCK_CHIME, false);
	if (_startState == 1)
		setWait();
	else if (_startState == 2)
		setBroken();
	if (b2Body* body = getBodyInfo("MainBody").first)
		_rumble = createVibrationOnBody(body, 0.7f, false, 100.0f, 1000.0f, 100.0f, 1000.0f);
	return true;
}

int Bell::getType()
{
	return ObjectType::Bell;
}

void Bell::setState(State state, const char* animation, bool loop)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void Bell::ring()
{
	// The current state is not checked here; takeDamage does that for hits.
	setState(State::Ring, "Ring", false);
	if (_chime)
		_chime->start();
	if (_rumble)
		_rumble->start();
}

void Bell::setWait()
{
	setState(State::Wait, "Wait", true);
}

void Bell::setBroken()
{
	setState(State::Broken, "Broken", true);
}

void Bell::takeDamage(DamageInfo* info)
{
	// A bell already ringing ignores further hits until the listener has set it waiting again.
	if (!info || info->getDamage() <= 0.0f || _state != State::Wait)
		return;
	// The hook still sees the waiting state, and ring() then replaces whatever state the hook may
	// have set.
	if (onStruck)
		onStruck(info);
	ring();
}

bool Bell::onItemUse()
{
	return takeWhen(_state == State::Broken, [this] { setWait(); });
}

ObjectState* Bell::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool Bell::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	const int saved = value["State"].asInt();
	// A bell saved while ringing (0) is not rung again: it keeps the state it has, normally the
	// one createView gave it.
	if (saved == 2)
		setBroken();
	else if (saved == 1)
		setWait();
	return true;
}
