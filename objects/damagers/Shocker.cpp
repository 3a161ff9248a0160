/*
 * Runs one shock cycle from the timeline of the "On" animation. turnOn() starts that animation and
 * the charge sound; its events then open and close the damage window and fire the sounds, sparks
 * and callbacks. When it ends, the trap turns itself off and reports that it has finished. Without
 * a skeleton there are no events, so the trap never hurts by itself and stays on until turnOff()
 * is called.
 */
#include "objects/damagers/Shocker.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "objects/damagers/ShockerDamageInfo.h"
#include "platform/skeleton/Event.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool Shocker::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getMainBody();
	AttackFixtureCheck::check(*this);
	return true;
}

bool Shocker::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Animation");
	if (_skeleton)
	{
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			if (event)
				onSpineEvent(event->getName());
		});
		for (const char* event : {"damage_start", "damage_stop", "sparcles"})
			_skeleton->expectEvent(event);
		_skeleton->setCompleteListener([this](int, int) { onAnimationComplete(); });
	}
	else
		Logger::getInstance()->log("Shocker " + getName() + " has no skeleton Animation");
	_sparksSound = createSoundOnBody(_mainBody, SoundId::SHOCKER_SPARKS, false);
	_shockSound = createSoundOnBody(_mainBody, SoundId::SHOCKER_SHOCK, false);
	_chargeSound = createSoundOnBody(_mainBody, SoundId::SHOCKER_CHARGE, false);
	// Comes after the skeleton lookup so that the idle animation really starts.
	turnOff();
	return true;
}

int Shocker::getType()
{
	return ObjectType::Shocker;
}

void Shocker::turnOn()
{
	_state = State::On;
	if (_skeleton)
		_skeleton->setAnimation(0, "On", false);
	if (_chargeSound)
		_chargeSound->start();
}

void Shocker::turnOff()
{
	_state = State::Off;
	// A cycle cut short before its stop event must not leave the trap live while off.
	_doDamage = false;
	if (_skeleton)
		_skeleton->setAnimation(0, "Off", true);
}

void Shocker::onSpineEvent(const std::string& name)
{
	if (name == "damage_start")
	{
		// The window opens before the callback runs, so level code called from here already sees
		// isDoingDamage() as true.
		_doDamage = true;
		if (_shockSound)
			_shockSound->start();
		if (sparksParticles)
			sparksParticles->emit(1.0f);
		if (dischargeCallback)
			dischargeCallback();
	}
	else if (name == "damage_stop")
		_doDamage = false;
	else if (name == "sparcles")
	{
		if (_sparksSound)
			_sparksSound->start();
		if (sparksCallback)
			sparksCallback();
	}
}

void Shocker::onAnimationComplete()
{
	// The looping "Off" animation can complete as well, and that must not count as a finished
	// cycle.
	if (_state != State::On)
		return;
	// Turning off comes first, so a finishedCallback that calls turnOn() starts a new cycle that
	// is not cancelled on return.
	turnOff();
	if (finishedCallback)
		finishedCallback();
}

DamageInfo* Shocker::getDamageInfo(DamageItem*)
{
	return _doDamage ? new ShockerDamageInfo() : nullptr;
}

ObjectState* Shocker::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	state["DoDamage"] = _doDamage;
	return new ObjectState(state, &getStateKey());
}

bool Shocker::load(ObjectState* record)
{
	if (!record || !record->getState().isObject())
		return true;
	const Json::Value& state = record->getState();
	const int saved = state["State"].isInt() ? state["State"].asInt() : -1;
	if (saved == 1)
		turnOff();
	else if (saved == 0)
		turnOn();
	// Restored last because turnOff() clears the flag. A loaded On state plays its animation from
	// the start, charge sound included.
	_doDamage = state["DoDamage"].isBool() && state["DoDamage"].asBool();
	return true;
}
