/*
 * Runs a state machine in which each state plays one animation and the end of some animations
 * triggers the next state. Start leads to Wait, and Overload leads to Explosion and then Dead; the
 * other changes come from item use, outside calls, a skeleton event or a load. Skeleton events
 * also open and close the window in which the explosion deals damage. Callbacks tell the outside
 * about the main changes, and an inert catcher ignores the transitions.
 */
#include "objects/moons/Catcher.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "objects/moons/CatcherBoomDamageInfo.h"
#include "platform/skeleton/Event.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <json/value.h>

namespace
{
constexpr int kCatcherType = 4;
// Indexed by the state number, so the order must match the State enum: state 5 plays "Explosion".
const char* const kAnimations[] = {"Start", "Wait", "Off", "Overload", "OverloadLite", "Explosion", "Dead", "Hold"};
} // namespace

bool Catcher::init()
{
	const bool ok = DefaultWorldObject::init();
	_mainBody = getBodyInfo("MainBody").first;
	AttackFixtureCheck::check(*this);
	return ok;
}

bool Catcher::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Catcher");
	// This flag is what lets explode use the main body without a null check of its own.
	_inert = !_skeleton || !_mainBody;
	if (_inert)
	{
		Logger::getInstance()->log("Catcher " + getName() + " lacks its MainBody or its skeleton Catcher; it stays off");
		_skeleton = nullptr;
		return true;
	}
	_skeleton->setCompleteListener([this](int, int) { onSpineAnimationComplete(); });
	_skeleton->setEventListener([this](int, const skeleton::Event* event) {
		if (event)
			onSpineEvent(event->getName());
	});
	for (const char* event : {"DamageStart", "DamageEnd", "Mix"})
		_skeleton->expectEvent(event);
	const std::pair<const char*, const char*> mixes[] = {
		{"Wait", "Hold"}, {"Hold", "Overload"}, {"Hold", "OverloadLite"}, {"Hold", "Off"},
		{"Off", "Start"}, {"Wait", "Off"}, {"Wait", "Overload"}, {"OverloadLite", "Hold"},
		{"OverloadLite", "Wait"}, {"Wait", "OverloadLite"}};
	for (const auto& mix : mixes)
		_skeleton->setMix(mix.first, mix.second, 0.2f);
	_loopSound = createSound("CATCHER_LOOP", false);
	_boomSound = createSound("CATCHER_BOOM", false);
	return true;
}

int Catcher::getType()
{
	return kCatcherType;
}

void Catcher::show(int state, bool loop)
{
	// The number indexes the animation table directly, so it must lie between 0 and 7.
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, kAnimations[state], loop);
}

void Catcher::start()
{
	if (_inert)
		return;
	show(Start, false);
	if (_loopSound)
	{
		// The parameter is reset before the sound starts, because an earlier switch-off leaves it
		// at 1.
		_loopSound->setParameterValue("progression", 0.0f);
		_loopSound->start();
	}
}

void Catcher::setWait()
{
	if (_inert)
		return;
	show(Wait, true);
	if (onWait)
		onWait();
}

void Catcher::switchOff()
{
	if (_inert)
		return;
	show(Off, true);
	// The loop is not stopped here, only moved to the other end of its parameter; explode is what
	// stops it.
	if (_loopSound)
		_loopSound->setParameterValue("progression", 1.0f);
	if (onSwitchedOff)
		onSwitchedOff();
}

void Catcher::overload()
{
	if (_inert)
		return;
	show(Overload, false);
	if (onOverload)
		onOverload();
}

void Catcher::overloadLite()
{
	if (!_inert)
		show(OverloadLite, true);
}

void Catcher::explode()
{
	if (_inert)
		return;
	show(Explosion, false);
	if (_loopSound)
		_loopSound->stop();
	if (_boomSound)
		_boomSound->start();
	if (_particles)
	{
		_particles->setPosition(_mainBody->GetPosition(), _mainBody->GetAngle());
		_particles->emit(1.0f);
	}
}

void Catcher::setDead()
{
	if (!_inert)
		show(Dead, true);
}

void Catcher::hold()
{
	if (!_inert)
		show(Hold, true);
}

bool Catcher::onItemTakeBack()
{
	// Taking the item back works only in Wait or Hold, so a catcher that is starting or
	// overloading cannot be switched off this way.
	if (_inert || (_state != Wait && _state != Hold))
		return false;
	switchOff();
	return true;
}

bool Catcher::onItemUse()
{
	if (_inert || _state != Off)
		return false;
	start();
	return true;
}

DamageInfo* Catcher::getDamageInfo(DamageItem*)
{
	// Both tests are needed: the window follows skeleton events alone, so the state keeps a window
	// opened in another animation from dealing damage.
	if (_state == Explosion && _damageWindow)
		return new CatcherBoomDamageInfo();
	return nullptr;
}

void Catcher::onSpineAnimationComplete()
{
	switch (_state)
	{
	case Explosion:
		// The flag limits the callback to one run for this object, even if a load plays the
		// explosion again. The callback still sees the Explosion state, because setDead comes
		// after it.
		if (!_explosionFinished && onExplosionFinished)
		{
			onExplosionFinished();
			_explosionFinished = true;
		}
		setDead();
		break;
	case Overload:
		// The state is already Explosion when the callback runs. A direct call to explode, as in
		// load, does not fire onExplosionStarted.
		explode();
		if (onExplosionStarted)
			onExplosionStarted();
		break;
	case Start:
		setWait();
		break;
	default:
		break;
	}
}

void Catcher::onSpineEvent(const std::string& name)
{
	if (name == "DamageStart")
		_damageWindow = true;
	else if (name == "DamageEnd")
		_damageWindow = false;
	else if (name == "Mix")
		setWait();
}

ObjectState* Catcher::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _state;
	return new ObjectState(state, &getStateKey());
}

bool Catcher::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	const int saved = value["State"].asInt();
	// Loading the current state does nothing: a new catcher begins in Off, so a saved Off does not
	// fire onSwitchedOff.
	if (saved == _state)
		return true;
	// The normal transitions are used, so the animation starts from its beginning and the sounds
	// and callbacks of that state run again.
	switch (saved)
	{
	case Start: start(); break;
	case Wait: setWait(); break;
	case Off: switchOff(); break;
	case Overload: overload(); break;
	// The lite overload is a state a checkpoint can find it in: it comes back like the others.
	case OverloadLite: overloadLite(); break;
	case Explosion: explode(); break;
	case Dead: setDead(); break;
	case Hold: hold(); break;
	default: break;
	}
	return true;
}
