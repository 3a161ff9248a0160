/*
 * Takes a dynamite stick from Wait through Fire to Exploded. The "Fire" animation is the fuse: its
 * completion calls explode(), which opens a short damage window that fixedUpdate() closes again.
 * getDamageInfo() reports a hit only while that window is open. The skeleton and sounds are found
 * in createView(), so lighting the stick earlier would show and play nothing.
 */
#include "objects/explosives/Dynamite2.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/contacts/DamageDamageableContactManager.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/damage/TypedDamageInfo.h"
#include "player/InventoryItemType.h"
#include "player/InventoryObject.h"
#include "world/damage/DamageType.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool Dynamite2::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	_explosionBody = getBodyInfo("ExplosionBody").first;
	AttackFixtureCheck::check(*this);
	return true;
}

bool Dynamite2::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Dynamite");
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onSpineAnimationComplete(); });
	else
		Logger::getInstance()->log("Dynamite2 " + getName() + " has no skeleton Dynamite");
	_boomParticles = findParticles("BoomParticles");
	if (_boomParticles)
		_boomParticles->stopSystem();
	setState(State::Wait, "Wait", true);
	EntityManager::getInstance()->add(this);
	_sparklesSound = createSound(SoundId::DYNAMITE2_SPARKLES, false);
	_explosionSound = createSound(SoundId::DYNAMITE2_EXPLOSION, false);
	return true;
}

int Dynamite2::getType()
{
	return ObjectType::Dynamite2;
}

void Dynamite2::setState(State state, const char* animation, bool loop)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void Dynamite2::light()
{
	setState(State::Fire, "Fire", false);
	if (_sparklesSound)
		_sparklesSound->start();
}

void Dynamite2::explode()
{
	// Raised before the touching fixtures are handled, because getDamageInfo() returns null while
	// it is false.
	_damaging = true;
	_damageTimer = 0.0f;
	// What lay in the blast's reach before it went off began touching it long ago: it is hit now.
	DamageDamageableContactManager::applyToTouching(_explosionBody,
	                                                DamageDamageableContactManager::sensorOverlaps(_explosionBody));
	if (_explosionSound)
		_explosionSound->start();
	if (_sparklesSound)
		_sparklesSound->stop();
	if (_boomParticles)
		_boomParticles->resetSystem();
	if (onExploded)
		onExploded();
}

bool Dynamite2::onItemUse()
{
	const InventoryObject* item = getCurrentItem();
	// Only a lighter used on a waiting stick counts; a burning or exploded one returns false, so
	// the fuse can't be restarted this way.
	if (!item || _state != State::Wait || item->getItemType() != InventoryItemType::LIGHTER)
		return false;
	light();
	return true;
}

void Dynamite2::onSpineAnimationComplete()
{
	// The listener hears other animations finish too, such as "Exploded"; without this test the
	// stick would blow again.
	if (_state != State::Fire)
		return;
	explode();
	setState(State::Exploded, "Exploded", false);
}

void Dynamite2::fixedUpdate(float step)
{
	if (!_damaging)
		return;
	_damageTimer += step;
	// With steps of 0.06 s the window stays open at 0.18 and closes on the fourth step, at 0.24.
	if (_damageTimer >= kDamageDuration)
		_damaging = false;
}

DamageInfo* Dynamite2::getDamageInfo(DamageItem*)
{
	return _damaging ? new TypedDamageInfo(DamageType::Dynamite2DamageInfo) : nullptr;
}

ObjectState* Dynamite2::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	state["Explosion"] = _damaging;
	return new ObjectState(state, &getStateKey());
}

bool Dynamite2::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	if (value["State"].isInt())
	{
		// The numbers are the State values that save() writes, so renumbering the enum breaks
		// stored states.
		switch (value["State"].asInt())
		{
		case 0:
			// Only the look and state return here; explode() is not called, so a loaded stick
			// makes no second blast.
			setState(State::Exploded, "Exploded", false);
			break;
		case 1:
			// A saved burning stick starts its fuse animation and sparkle sound from the
			// beginning.
			light();
			break;
		case 2:
			setState(State::Wait, "Wait", true);
			break;
		default:
			break;
		}
	}
	// Set apart from the state, since the window may still be open once the stick is Exploded. A
	// missing or non-boolean entry closes it.
	_damaging = value["Explosion"].isBool() && value["Explosion"].asBool();
	return true;
}
