/*
 * Drives a bone heap through numbered states, each pairing a stored state with what the skeleton
 * shows. The level calls the state methods and setTransform(); only the fade moves on by itself,
 * to Hidden. Saves hold the state number, and a load replays the matching method, so the enum's
 * values must stay in step with the switch in load().
 */
#include "objects/ruins/Act2Bones.h"

#include "world/display/BodyNodePlacement.h"
#include "app/services/Logger.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/properties/BodyUserData.h"

#include <box2d/box2d.h>

bool Act2Bones::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = DefaultWorldObject::getMainBody();
	return true;
}

bool Act2Bones::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Animation");
	if (!_skeleton)
		Logger::getInstance()->log("Act2Bones " + getName() + " has no skeleton Animation");
	_shakeParticles = findParticles("ShakeParticles");
	setWait();
	return true;
}

int Act2Bones::getType()
{
	return ObjectType::Act2Bones;
}

// The state is recorded even without a skeleton, so saving still works when the picture is
// missing.
void Act2Bones::show(State state, const char* animation, bool loop)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void Act2Bones::setWait()
{
	show(State::Wait, "Wait", true);
}

// The animation plays once, and the state stays Breaking until another call changes it.
void Act2Bones::startBreaking()
{
	show(State::Breaking, "Breaking", false);
}

void Act2Bones::setBroken()
{
	show(State::Broken, "Broken", false);
}

void Act2Bones::fadeOut()
{
	_state = State::FadingOut;
	if (!_skeleton)
		return;
	// Clears a fade still running from an earlier call, so two sequences don't work on the opacity
	// together.
	_skeleton->stopAllActions();
	// The skeleton owns the timing: after 0.5 seconds of fading the callback runs hide(), which
	// turns state 3 into 4.
	_skeleton->runAction(engine::Sequence::createWithTwoActions(engine::FadeOut::create(0.5f),
	                                                            engine::CallFunc::create([this] { hide(); })));
}

void Act2Bones::hide()
{
	_state = State::Hidden;
	if (_skeleton)
		_skeleton->setOpacity(0);
}

void Act2Bones::setTransform(float x, float y, float angle)
{
	if (!_mainBody)
		return;
	_mainBody->SetTransform(b2Vec2(x, y), angle);
	// Forgets the previous position, so the next drawn frame isn't blended between the old place
	// and the new one.
	if (BodyUserData* data = BodyUserData::of(_mainBody))
		resetBodyInterpolation(data);
	// Moves the picture along with the body now, without waiting for the next regular update.
	if (_skeleton)
		placeNodeOnBody(_skeleton, _mainBody, b2Vec2(0.0f, 0.0f));
}

ObjectState* Act2Bones::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool Act2Bones::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	switch (value["State"].asInt())
	{
	case 0:
		setWait();
		break;
	case 1:
		// A load restarts the animation from its beginning, since only the state number is saved.
		startBreaking();
		break;
	case 2:
		setBroken();
		break;
	case 3:
		// A save made in mid-fade runs the whole half second again and then hides the bones.
		fadeOut();
		break;
	case 4:
		hide();
		break;
	// An unknown number, such as 5, keeps the current state.
	default:
		break;
	}
	return true;
}
