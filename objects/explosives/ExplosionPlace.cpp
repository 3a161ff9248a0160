/*
 * Burns a wick and then sets off a blast that leaves its place harmful. ignite() starts the
 * countdown, fixedUpdate() runs it and calls explode() at kWickTime, and from then on
 * getDamageInfo() reports a hit. explode() can also be called directly, with no wick lit.
 */
#include "objects/explosives/ExplosionPlace.h"

#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "media/vibration/ControllerVibration.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/damage/TypedDamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/display/ParticlesBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool ExplosionPlace::init()
{
	if (!DefaultWorldObject::init())
		return false;
	AttackFixtureCheck::check(*this);
	return true;
}

bool ExplosionPlace::createView()
{
	DefaultWorldObject::createView();
	_explosion = findParticles("Explosion");
	if (b2Body* body = getMainBody())
		_vibration = createVibrationOnBody(body, 1.0f, false, 100.0f, 1000.0f, 100.0f, 1000.0f);
	_wickSound = createSound(SoundId::WICK_DETONATION, false);
	if (_wickSound)
		_wickSound->stop();
	EntityManager::getInstance()->add(this);
	return true;
}

int ExplosionPlace::getType()
{
	return ObjectType::ExplosionPlace;
}

void ExplosionPlace::ignite()
{
	// Igniting a burning wick starts its countdown over.
	_wickBurning = true;
	_wickHissing = false;
	_wickElapsed = 0.0f;
}

void ExplosionPlace::fixedUpdate(float step)
{
	if (!_wickBurning)
		return;
	if (!_wickHissing)
	{
		_wickHissing = true;
		if (_wickSound)
			_wickSound->start();
		// The first step only starts the hiss and adds no time: with steps of 0.1 s, the second
		// one brings _wickElapsed to 0.1.
		return;
	}
	_wickElapsed += step;
	if (_wickElapsed >= kWickTime)
		explode();
}

void ExplosionPlace::explode()
{
	// Marks the item as applied if the blast came without it, and skips one already applied.
	if (_itemToUse && !isItemApplied(_itemToUse))
		applyItem(_itemToUse);
	if (_wickSound)
		_wickSound->stop();
	playSound(SoundId::DYNAMITE_EXPLOSION, true);
	if (_explosion)
		_explosion->resetSystem();
	if (_vibration)
		_vibration->start();
	// Without this, the next fixedUpdate() would explode again, since the elapsed time stays past
	// the limit.
	_wickBurning = false;
	if (onExploded)
		onExploded();
	// The blast stays: what walks into the crater later still gets hurt.
	_damaging = true;
}

DamageInfo* ExplosionPlace::getDamageInfo(DamageItem*)
{
	return _damaging ? new TypedDamageInfo(DamageType::ExplosionPlaceDamageInfo) : nullptr;
}

ObjectState* ExplosionPlace::save()
{
	Json::Value state(Json::objectValue);
	state["_doDamage"] = _damaging;
	return new ObjectState(state, &getStateKey());
}

bool ExplosionPlace::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	// An object without a boolean entry clears the damage; a value that is no object leaves it
	// unchanged.
	if (value.isObject())
		_damaging = value["_doDamage"].isBool() && value["_doDamage"].asBool();
	return true;
}
