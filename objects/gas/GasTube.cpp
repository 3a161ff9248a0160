/*
 * Runs a leaking pipe as one state machine whose state drives the animation, the sounds and the
 * damage. Turning the valve plays a one-shot animation, and its completion hands the wheel back
 * and leaves the pipe closed until a wheel reopens it. The lighter instead starts a burn that
 * fixedUpdate() times into a blast and then into the final wreck. Loading goes through the same
 * transition methods, so a restored pipe gets its effects by the same path as one in play.
 */
#include "objects/gas/GasTube.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "player/InventoryItemType.h"
#include "player/InventoryObject.h"
#include "view/particles/PhysicsParticles.h"
#include "world/contacts/DamageDamageableContactManager.h"
#include "world/damage/DamageType.h"
#include "world/damage/TypedDamageInfo.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/properties/InteractionInventoryObjectsState.h"

#include <box2d/box2d.h>

bool GasTube::init()
{
	if (!DefaultWorldObject::init())
		return false;
	// Either body may be missing from the scene without failing init(). SpawnBody is only a
	// fallback place for the returned wheel.
	_mainBody = getBodyInfo("MainBody").first;
	_spawnBody = getBodyInfo("SpawnBody").first;
	return true;
}

bool GasTube::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("GasTube");
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onSpineAnimationComplete(); });
	else
		Logger::getInstance()->log("GasTube " + getName() + " has no skeleton GasTube");
	_flame = findParticles("GasParticle");
	_vapeSound = createSound(SoundId::GAS_TUBE_VAPE, false);
	_turnOnSound = createSound(SoundId::GAS_TUBE_TURN_ON, false);
	_burningSound = createSound(SoundId::GAS_TUBE_BURNING, false);
	_usingSound = createSound(SoundId::GAS_TUBE_USING, false);
	_explosionSound = createSound(SoundId::GAS_TUBE_EXPLOSION, false);
	// Comes after the skeleton, flame and sounds are found, since it uses all three. It also
	// overwrites the state, so a saved state has to be loaded after this call.
	setVaping();
	EntityManager::getInstance()->add(this);
	return true;
}

int GasTube::getType()
{
	return ObjectType::GasTube;
}

void GasTube::start(BaseSound* sound)
{
	if (sound)
		sound->start();
}

void GasTube::stop(BaseSound* sound)
{
	if (sound)
		sound->stop();
}

void GasTube::setAnimation(const char* name, bool loop)
{
	if (_skeleton)
		_skeleton->setAnimation(0, name, loop);
}

void GasTube::setVaping()
{
	_state = State::Vaping;
	setAnimation("Vaping", true);
	if (_flame)
		_flame->stopSystem();
	start(_vapeSound);
}

void GasTube::use()
{
	_state = State::Using;
	// Played once, not looped: its completion is what moves the pipe on to Used.
	setAnimation("Using", false);
	start(_usingSound);
	stop(_vapeSound);
}

void GasTube::setUsed()
{
	_state = State::Used;
	setAnimation("Used", true);
}

void GasTube::ignite()
{
	_state = State::Burning;
	if (_flame)
		_flame->resetSystem();
	stop(_vapeSound);
	start(_turnOnSound);
	start(_burningSound);
	// Each lighting gets the full burn time, whatever an earlier burn left in the timer.
	_burnTimer = 0.0f;
}

void GasTube::explode()
{
	// The state changes before the contact pass below, because getDamageInfo() reports a hit only
	// while the state is Explosion.
	_state = State::Explosion;
	_blastTimer = 0.0f;
	// Whoever stood in the blast's reach before it went off began touching it long ago: hit now.
	DamageDamageableContactManager::applyToTouching(_mainBody,
	                                                DamageDamageableContactManager::sensorOverlaps(_mainBody));
	start(_explosionSound);
	if (_explosionParticles)
		_explosionParticles->emit(1.0f);
	stop(_burningSound);
	if (_flame)
		_flame->stopSystem();
}

void GasTube::setExploded()
{
	_state = State::Exploded;
	setAnimation("Exploded", true);
}

bool GasTube::onPlayerAction()
{
	// Only a leaking pipe has a valve to turn. In every other state the action is refused and
	// nothing changes.
	if (_state != State::Vaping)
		return false;
	use();
	return _state != State::Vaping;
}

bool GasTube::onItemUse()
{
	const InventoryObject* item = getCurrentItem();
	const int type = item ? item->getItemType() : InventoryItemType::None;
	if (type == InventoryItemType::LIGHTER)
		return takeWhen(_state == State::Vaping, [this] { ignite(); });
	if (type == InventoryItemType::GAS_WHEEL)
	{
		// A wheel put on an open valve is taken and changes nothing.
		if (_state == State::Vaping)
			return true;
		return takeWhen(_state == State::Used, [this] { setVaping(); });
	}
	return false;
}

void GasTube::releaseHeldItems(float x, float y, float angle)
{
	// The wheel the scene fitted comes off as well as one the player put on.
	for (InteractionInventoryObjectsState* record : getRecords())
		if (record->isUsed && record->item)
		{
			record->item->placeAt(x, y, angle);
			resetItem(record->item);
		}
}

void GasTube::giveWheelBack()
{
	// Picks the best place at hand for the wheel: its bone on the skeleton, then SpawnBody, then
	// MainBody. With none of them nothing is released.
	skeleton::Bone* wheel = _skeleton ? _skeleton->findBone("wheel") : nullptr;
	BaseLevelWorld* world = getWorld();
	engine::Node* layer = world ? world->getMainLayer() : nullptr;
	if (wheel && layer)
	{
		const engine::Vec2 at = spineBoneBodyPosition(_skeleton, wheel, layer);
		// The factor is pi / 180, as placeAt() takes radians: a rotation of 90 becomes about
		// 1.571.
		releaseHeldItems(at.x, at.y, _skeleton->getRotation() * 0.017453292f);
	}
	else if (_spawnBody)
	{
		releaseHeldItems(_spawnBody->GetPosition().x, _spawnBody->GetPosition().y, _spawnBody->GetAngle());
	}
	else if (_mainBody)
	{
		releaseHeldItems(_mainBody->GetPosition().x, _mainBody->GetPosition().y, _mainBody->GetAngle());
	}
}

void GasTube::onSpineAnimationComplete()
{
	// Looped animations such as "Vaping" also report completion at the end of each loop, so only
	// the end of the valve turn may pass.
	if (_state != State::Using)
		return;
	giveWheelBack();
	setUsed();
}

void GasTube::fixedUpdate(float step)
{
	if (_state == State::Burning)
	{
		// With a step of 0.03 the sum is 0.39 after 13 steps and 0.42 after the 14th, which sets
		// off the blast. onExploded then runs with the state already at Explosion.
		_burnTimer += step;
		if (_burnTimer >= kBurnTime)
		{
			explode();
			if (onExploded)
				onExploded(this);
		}
	}
	else if (_state == State::Explosion)
	{
		// Counting starts on the step after explode(), because the two branches exclude each other
		// within one step.
		_blastTimer += step;
		if (_blastTimer >= kBlastTime)
			setExploded();
	}
}

DamageInfo* GasTube::getDamageInfo(DamageItem*)
{
	// Outside the blast the caller still gets a new info object, with strength 0 instead of a null
	// pointer.
	return new TypedDamageInfo(DamageType::GasTubeExplosionDamage, _state == State::Explosion ? 1.0f : 0.0f);
}

ObjectState* GasTube::save()
{
	Json::Value state(Json::objectValue);
	// Only the state number is kept. The timers are not, so a pipe saved while burning starts its
	// 0.4 seconds again on load.
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool GasTube::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	// The object check comes first because looking up a key is only valid on an object or null
	// value. Bad data leaves the current state as it is and still counts as loaded.
	if (!value.isObject() || !value["State"].isInt())
		return true;
	// The numbers must match the State enum, since save() writes its raw values; renumbering it
	// would change the meaning of existing saves.
	switch (value["State"].asInt())
	{
	case 0:
		setVaping();
		break;
	case 1:
		use();
		break;
	case 2:
		setUsed();
		break;
	case 3:
		ignite();
		break;
	case 4:
		// Repeats the blast with its contact pass, but not onExploded, which only fixedUpdate()
		// calls.
		explode();
		break;
	case 5:
		setExploded();
		break;
	default:
		break;
	}
	return true;
}
