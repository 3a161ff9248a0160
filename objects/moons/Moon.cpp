/*
 * Switches a moon between flying, waking and raining, with an animation for each and a rain sound
 * for the last. Waking plays once and its completion starts the rain. Whether the moon turns about
 * its joint is tracked apart from this state, and the two are saved and restored independently.
 */
#include "objects/moons/Moon.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "objects/moons/MoonRainDamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <json/value.h>

namespace
{
constexpr int kMoonType = 25;
} // namespace

bool Moon::init()
{
	const bool ok = DefaultWorldObject::init();
	b2Joint* joint = getJointInfo("JointMoon").first;
	_moonJoint = joint && joint->GetType() == e_revoluteJoint ? static_cast<b2RevoluteJoint*>(joint) : nullptr;
	_mainBody = getBodyInfo("MainBody").first;
	if (joint && !_moonJoint)
		Logger::getInstance()->log("Moon " + getName() + ": JointMoon is not revolute; it never turns");
	return ok;
}

bool Moon::createView()
{
	DefaultWorldObject::createView();
	// The joint's own motor setting decides whether the moon starts out turning; without a
	// revolute joint it counts as still.
	_turning = _moonJoint && _moonJoint->IsMotorEnabled();
	_skeleton = findSkeletonAnimation("Moon");
	if (_skeleton)
	{
		_skeleton->setMix("Fly", "Activating", 0.2f);
		_skeleton->setMix("Activating", "Active", 0.2f);
		_skeleton->setCompleteListener([this](int, int) {
			// The listener also hears other animations complete, so the state test lets only the
			// end of waking start the rain.
			if (_state == Activating)
				setActive();
		});
	}
	else
	{
		Logger::getInstance()->log("Moon " + getName() + " has no skeleton Moon");
	}
	if (_mainBody)
		_rain = createSoundOnBody(_mainBody, "LEVEL4_RAIN", false);
	// This comes last because setFly uses the skeleton and the rain sound created above.
	setFly();
	return true;
}

int Moon::getType()
{
	return kMoonType;
}

b2Body* Moon::getMainBody()
{
	return _mainBody;
}

engine::Node* Moon::getMoonNode()
{
	return _skeleton;
}

void Moon::setFly()
{
	_state = Fly;
	if (_skeleton)
		_skeleton->setAnimation(0, "Fly", true);
	if (_rain)
		_rain->stop();
}

void Moon::setActive()
{
	_state = Active;
	if (_skeleton)
		_skeleton->setAnimation(0, "Active", true);
	if (_rain)
		_rain->start();
}

void Moon::setActivating()
{
	_state = Activating;
	if (_skeleton)
		_skeleton->setAnimation(0, "Activating", false);
	// A raining moon that is woken again falls silent until the waking animation ends.
	if (_rain)
		_rain->stop();
}

DamageInfo* Moon::getDamageInfo(DamageItem*)
{
	// The info is given in every state, even while flying, and carries the moon so that the
	// receiver can check it: JumpMushroom reacts only when the moon's state is 1.
	return new MoonRainDamageInfo(this);
}

ObjectState* Moon::save()
{
	Json::Value state(Json::objectValue);
	state["isMoving"] = _turning;
	state["State"] = _state;
	return new ObjectState(state, &getStateKey());
}

bool Moon::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (!value.isObject())
		return true;
	// Each key is checked by itself, so a save that lacks one still restores the other.
	if (value["isMoving"].isBool())
	{
		if (value["isMoving"].asBool())
			startTurning();
		else
			stopTurning();
	}
	if (value["State"].isInt())
	{
		const int saved = value["State"].asInt();
		// A moon saved while waking plays the whole waking animation again and then becomes active
		// through the completion listener.
		if (saved == Activating)
			setActivating();
		else if (saved == Active)
			setActive();
		else if (saved == Fly)
			setFly();
	}
	return true;
}
