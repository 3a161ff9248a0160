/*
 * Keeps a state and its looping or one-shot animation in step through show(). Touches are answered
 * by a damage object that names these tentacles, at full strength only while they attack. An
 * explosion starts the hiding animation, whose end leads to the hidden state.
 */
#include "objects/damagers/Tentacles.h"

#include "app/services/Logger.h"
#include "objects/damagers/TentaclesDamageInfo.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

namespace
{
// The scene names the idle pose on the image; without one the first idle pose stands in.
const char* const kDefaultIdle = "Wait";
} // namespace

bool Tentacles::init()
{
	if (!DefaultWorldObject::init())
		return false;
	AttackFixtureCheck::check(*this);
	return true;
}

bool Tentacles::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Tentacles");
	if (_skeleton)
	{
		const char* names[] = {"Attack", "Wait", "Hidden", "Wait2", "Hiding"};
		// Blends every ordered pair of different names, 20 in all. Comparing pointers is enough
		// because both loops walk the same array.
		for (const char* from : names)
			for (const char* to : names)
				if (from != to)
					_skeleton->setMix(from, to, 0.2f);
		// Must be read before wait() below, while the skeleton still has the animation the scene
		// gave it.
		_idleAnimation = _skeleton->getAnimationName();
		_skeleton->setCompleteListener([this](int, int) {
			if (_state == State::Hiding)
				show(State::Hidden, "Hidden", true);
		});
	}
	else
		Logger::getInstance()->log("Tentacles " + getName() + " has no skeleton Tentacles");
	if (_idleAnimation.empty())
		_idleAnimation = kDefaultIdle;
	wait();
	return true;
}

int Tentacles::getType()
{
	return ObjectType::Tentacles;
}

void Tentacles::show(State state, const std::string& animation, bool loop)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void Tentacles::attack()
{
	// attack(), hide() and wait() don't check the current state, so callers should test
	// isWaiting() or isAttacking() first, or hidden tentacles would come back.
	show(State::Attacking, "Attack", true);
}

void Tentacles::hide()
{
	show(State::Hiding, "Hiding", false);
}

void Tentacles::wait()
{
	show(State::Waiting, _idleAnimation, true);
}

DamageInfo* Tentacles::getDamageInfo(DamageItem*)
{
	return new TentaclesDamageInfo(this, _state == State::Attacking ? 1.0f : 0.0f);
}

void Tentacles::takeDamage(DamageInfo* info)
{
	if (!info || info->getDamage() <= 0.0f || info->getType() != DamageType::GasTubeExplosionDamage)
		return;
	// Tentacles already hiding or hidden ignore further blasts, which would otherwise replay the
	// retreat.
	if (_state == State::Waiting || _state == State::Attacking)
		hide();
}

ObjectState* Tentacles::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool Tentacles::load(ObjectState* record)
{
	if (!record || !record->getState().isObject() || !record->getState()["State"].isInt())
		return true;
	switch (record->getState()["State"].asInt())
	{
	case 0:
		attack();
		break;
	case 1:
		show(State::Hidden, "Hidden", true);
		break;
	case 2:
		// Hiding plays from its start again and then ends in Hidden as usual.
		hide();
		break;
	case 3:
		wait();
		break;
	default:
		break;
	}
	return true;
}
