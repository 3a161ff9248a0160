/*
 * Keeps two things apart: the valve state, which picks the animation, and a fire flag, which the
 * lighter sets. Player actions and the wheel move the valve, and the end of a turning animation
 * completes the move. Sounds and flame size are worked out afresh from both values after a change.
 * fixedUpdate() runs the fuse and the blast only while the pipe is lit and the gas flows, and a
 * finished blast moves the pipe to a state without gas flow, which ends the cycle.
 */
#include "objects/gas/LongGasTube.h"

#include "app/services/Logger.h"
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

namespace
{
struct Look
{
	const char* animation;
	bool loop;
};

// By state number.
constexpr Look kLooks[] = {{"ExplodedEmpty", true}, {"ExplodingWithWheel", false}, {"Used", true},
                           {"Using", false},        {"UsingAgain", false},         {"VapingEmpty", true},
                           {"VapingWithWheel", true}};

// Accepts null, because the sounds tied to the gas body are not created when the scene lacks that
// body.
void start(BaseSound* sound)
{
	if (sound)
		sound->start();
}

void stop(BaseSound* sound)
{
	if (sound)
		sound->stop();
}
} // namespace

bool LongGasTube::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_bombBody = getBodyInfo("BombBody").first;
	_gasBody = getBodyInfo("GasParticle").first;
	return true;
}

bool LongGasTube::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("GasTube");
	_flame = findParticles("GasParticle");
	if (_flame)
	{
		_flame->stopSystem();
		// Remembers the full particle count before updateFlame() can overwrite it with a quarter,
		// so that reopening the valve can restore it.
		_fullFlame = _flame->getTotalParticles();
	}
	if (_gasBody)
	{
		_vapeSound = createSoundOnBody(_gasBody, SoundId::GAS_TUBE_VAPE, false);
		_vapeLowSound = createSoundOnBody(_gasBody, SoundId::GAS_TUBE_VAPE_LOW, false);
		_turnOnSound = createSoundOnBody(_gasBody, SoundId::GAS_TUBE_TURN_ON, false);
		_burningSound = createSoundOnBody(_gasBody, SoundId::GAS_TUBE_BURNING, false);
	}
	_usingSound = createSound(SoundId::GAS_TUBE_USING, false);
	if (_gasBody)
		_explosionSound = createSoundOnBody(_gasBody, SoundId::GAS_TUBE_EXPLOSION, false);
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onAnimationComplete(); });
	else
		Logger::getInstance()->log("LongGasTube " + getName() + " has no skeleton GasTube");
	// Needs the sounds and skeleton from above. It also resets the state, so a saved state must be
	// loaded afterwards.
	setVapingEmpty();
	EntityManager::getInstance()->add(this);
	return true;
}

int LongGasTube::getType()
{
	return ObjectType::LongGasTube;
}

// Changes only the state and its animation. Callers refresh sounds and flame themselves, after
// this call, because both updates read the new state.
void LongGasTube::setState(State state)
{
	_state = state;
	// The table order must follow the State enum: Using is 3 and so takes the fourth entry,
	// {"Using", false}.
	const Look& look = kLooks[static_cast<int>(state)];
	if (_skeleton)
		_skeleton->setAnimation(0, look.animation, look.loop);
}

// Does not refresh the sounds: the fire flag stays set after a blast, so updateSounds() would
// start the burning sound that fixedUpdate() has just stopped.
void LongGasTube::setExplodedEmpty()
{
	setState(State::ExplodedEmpty);
}

void LongGasTube::setExplodingWithWheel()
{
	setState(State::ExplodingWithWheel);
}

void LongGasTube::setUsed()
{
	setState(State::Used);
	updateSounds();
	updateFlame();
}

// The gas counts as closed until the animation ends and onAnimationComplete() calls
// setVapingWithWheel(). Until then the flame keeps its reduced size.
void LongGasTube::setUsingAgain()
{
	setState(State::UsingAgain);
	start(_usingSound);
}

void LongGasTube::setVapingEmpty()
{
	setState(State::VapingEmpty);
	updateSounds();
	updateFlame();
}

void LongGasTube::setVapingWithWheel()
{
	setState(State::VapingWithWheel);
	updateSounds();
	updateFlame();
}

void LongGasTube::updateSounds()
{
	// Fire outranks the valve state: a lit pipe burns aloud whether the valve is open or closed,
	// and both leak sounds stop.
	if (_fire)
	{
		stop(_vapeSound);
		stop(_vapeLowSound);
		start(_burningSound);
	}
	else if (_state == State::Used)
	{
		start(_vapeLowSound);
		stop(_vapeSound);
	}
	else
	{
		stop(_vapeLowSound);
		start(_vapeSound);
	}
}

void LongGasTube::updateFlame()
{
	if (!_fire)
		return;
	if (gasFlows())
	{
		// Each refresh with open gas restarts the fuse. If the valve is closed after 0.3 seconds
		// of burning and opened later, the pipe again needs the full 0.4 seconds.
		_fuseTimer = 0.0f;
		if (_flame)
			_flame->setTotalParticles(_fullFlame);
	}
	else if (_flame)
	{
		// A closed valve only lets a small flame through.
		_flame->setTotalParticles(_fullFlame / 4);
	}
}

bool LongGasTube::onPlayerAction()
{
	// Comparing with the old state tells the caller whether the valve moved. During a turn, or
	// with no wheel fitted, nothing changes and the result is false.
	const State before = _state;
	if (_state == State::Used)
	{
		setUsingAgain();
	}
	else if (_state == State::VapingWithWheel)
	{
		setState(State::Using);
		start(_usingSound);
	}
	return _state != before;
}

bool LongGasTube::onItemUse()
{
	const InventoryObject* item = getCurrentItem();
	const int type = item ? item->getItemType() : InventoryItemType::None;
	if (type == InventoryItemType::GAS_WHEEL)
		return takeWhen(_state == State::VapingEmpty, [this] { setVapingWithWheel(); });
	if (type != InventoryItemType::LIGHTER)
		return false;
	// Set before the two updates below, which both read it; updateFlame() does nothing without it.
	_fire = true;
	if (_flame)
		_flame->resetSystem();
	start(_turnOnSound);
	updateSounds();
	updateFlame();
	return true;
}

void LongGasTube::onAnimationComplete()
{
	if (_state == State::Using)
		setUsed();
	else if (_state == State::UsingAgain)
		setVapingWithWheel();
}

void LongGasTube::fixedUpdate(float step)
{
	// A closed valve pauses the fuse even though the pipe stays lit. After the blast the gas no
	// longer flows, so this check also keeps a burnt-out pipe from exploding again.
	if (!_fire || !gasFlows())
		return;
	if (!_exploding)
	{
		_fuseTimer += step;
		if (_fuseTimer < kFuseTime)
			return;
		_blastTimer = 0.0f;
		if (_explosionParticles)
			_explosionParticles->emit(1.0f);
		start(_explosionSound);
		// Must be set before the contact pass, as getDamageInfo() gives strength 1 only while this
		// flag is true.
		_exploding = true;
		// What stood in the blast's reach round the bomb before it went off is hit now.
		DamageDamageableContactManager::applyToTouching(_bombBody,
		                                                DamageDamageableContactManager::sensorOverlaps(_bombBody));
		if (onExploded)
			onExploded(this);
		return;
	}
	_blastTimer += step;
	if (_blastTimer < kBlastTime)
		return;
	_exploding = false;
	if (_flame)
		_flame->stopSystem();
	stop(_burningSound);
	// The state still tells whether a wheel was fitted, and that decides which wreck is shown.
	if (_state == State::VapingEmpty)
		setExplodedEmpty();
	else
		setExplodingWithWheel();
}

DamageInfo* LongGasTube::getDamageInfo(DamageItem*)
{
	return new TypedDamageInfo(DamageType::GasTubeExplosionDamage, _exploding ? 1.0f : 0.0f);
}

ObjectState* LongGasTube::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	state["Explosion"] = _exploding;
	state["Fire"] = _fire;
	return new ObjectState(state, &getStateKey());
}

bool LongGasTube::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	// A missing or mistyped number becomes -1, which matches no case, so the valve state stays as
	// it was while the two flags are still taken over.
	const int saved = value["State"].isInt() ? value["State"].asInt() : -1;
	_exploding = value["Explosion"].isBool() && value["Explosion"].asBool();
	// The flags are restored before the switch because the setters choose sound and flame size
	// from the fire flag.
	_fire = value["Fire"].isBool() && value["Fire"].asBool();
	switch (saved)
	{
	case 0:
		setExplodedEmpty();
		break;
	case 1:
		setExplodingWithWheel();
		break;
	case 2:
		setUsed();
		break;
	case 3:
		setState(State::Using);
		start(_usingSound);
		break;
	case 4:
		setUsingAgain();
		break;
	case 5:
		setVapingEmpty();
		break;
	case 6:
		setVapingWithWheel();
		break;
	default:
		break;
	}
	return true;
}
