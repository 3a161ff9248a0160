/*
 * Builds a flying larva from its body, skeleton and custom properties, and keeps one reusable
 * object for each of its states. init must come first, as it finds the body and reads the tuning;
 * createView then finds the skeleton, makes the sounds and states and parks the larva in the none
 * state. State setters go through one gate that refuses an inert larva, while fixed updates,
 * damage and events are passed to the current state. Saving and loading carry the state id plus
 * the direction, birth settings or target that the state needs to resume.
 */
#include "creatures/larvafly/LarvaFly.h"

#include "app/services/Logger.h"
#include "creatures/common/CreatureLog.h"
#include "creatures/common/CreatureStateKeys.h"
#include "creatures/larvafly/LarvaFlyAttackStateController.h"
#include "creatures/larvafly/LarvaFlyBirthStateController.h"
#include "creatures/larvafly/LarvaFlyDeadStateController.h"
#include "creatures/larvafly/LarvaFlyDeathStateController.h"
#include "creatures/larvafly/LarvaFlyFlyStateController.h"
#include "creatures/larvafly/LarvaFlyNoneStateController.h"
#include "creatures/larvafly/LarvaFlyStartAttackStateController.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "view/parallax/ParallaxJson.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>

#include <cmath>

namespace
{
const char* const kName = "LarvaFly";
// Each pair is a transition from the first animation to the second, which createView gives a blend
// of 0.2.
const char* const kMixes[][2] = {{"Birth", "Fly"},         {"Fly", "AttackStart"}, {"Fly", "Die"},
                                 {"AttackStart", "Attack"}, {"Attack", "Die"},      {"Die", "Dead"}};

/// A point given as [x, y]; a present key of another shape logs and keeps the fallback.
b2Vec2 readPoint(const Json::Value& properties, const char* key, const std::string& name, b2Vec2 fallback)
{
	// An absent key is normal and keeps the fallback without a log entry.
	if (!properties.isObject() || !properties.isMember(key))
		return fallback;
	const Json::Value& value = properties[key];
	// The size is tested before the elements are read. [3, 4, 9] passes and gives (3, 4), while
	// [3] or a string is logged and falls back.
	if (!value.isArray() || value.size() < 2 || !value[0].isNumeric() || !value[1].isNumeric())
	{
		Logger::getInstance()->log(std::string("LarvaFly ") + name + " has an unreadable \"" + key +
		                           "\"; it aims at the player's centre");
		return fallback;
	}
	return b2Vec2(value[0].asFloat(), value[1].asFloat());
}
} // namespace

LarvaFly::LarvaFly() = default;

LarvaFly::~LarvaFly()
{
	// The listeners installed by the states capture a raw pointer to this larva, so they must be
	// gone before it is.
	if (_skeleton)
	{
		_skeleton->setCompleteListener(nullptr);
		_skeleton->setEventListener(nullptr);
	}
	// The manager can be absent at this point, and then there is no list to leave.
	if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
}

bool LarvaFly::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyByTypeName("MainBody");
	// A missing body does not fail init; createView later makes such a larva inert.
	if (!_mainBody)
		CreatureLog::missingPart(kName, getName(), "MainBody");
	readProperties();
	AttackFixtureCheck::check(*this);
	return true;
}

void LarvaFly::readProperties()
{
	const Json::Value& p = getCustomProperties();
	if (!p.isObject())
		return;
	// Each field is passed as its own fallback, so a property left out keeps the default from the
	// header.
	birthSlowSpeed = parallaxjson::readFloat(p, "BirthSlowSpeed", birthSlowSpeed);
	birthMediumSpeed = parallaxjson::readFloat(p, "BirthMediumSpeed", birthMediumSpeed);
	birthFastSpeed = parallaxjson::readFloat(p, "BirthFastSpeed", birthFastSpeed);
	flySpeed = parallaxjson::readFloat(p, "FlySpeed", flySpeed);
	preparingTime = parallaxjson::readFloat(p, "PreparingTime", preparingTime);
	attackSpeed = parallaxjson::readFloat(p, "AttackSpeed", attackSpeed);
	attackCorrectionTime = parallaxjson::readFloat(p, "AttackCorrectionTime", attackCorrectionTime);
	// The property is in degrees per second and the field in radians: 60 * 0.017453292 gives
	// 1.0471976. The fallback is the literal 60 because the field is already in radians and would
	// be converted twice.
	rotationSpeed = parallaxjson::readFloat(p, "RotationSpeed", 60.0f) * 0.017453292f;
	localAttackPointLeft = readPoint(p, "LocalAttackPointLeft", getName(), localAttackPointLeft);
	localAttackPointRight = readPoint(p, "LocalAttackPointRight", getName(), localAttackPointRight);
	distanceError = parallaxjson::readFloat(p, "DistanceError", distanceError);
	distanceAttackPrepare = parallaxjson::readFloat(p, "DistanceAttackPrepare", distanceAttackPrepare);
}

bool LarvaFly::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Animation");
	if (!_skeleton)
		CreatureLog::missingPart(kName, getName(), "skeleton Animation");
	// Without body or picture it stays hidden and deaf to every order.
	_inert = !_mainBody || !_skeleton;
	// This returns before any state is created, so the state pointers stay null. That is why the
	// setters test them before storing values.
	if (_inert)
	{
		if (_mainBody)
			_mainBody->SetEnabled(false);
		if (_skeleton)
			_skeleton->setVisible(false);
		return true;
	}
	for (const auto& mix : kMixes)
		_skeleton->setMix(mix[0], mix[1], 0.2f);
	// The order must match the Sound enum, whose values index _sounds in startSound and stopSound.
	const std::string* ids[SoundCount] = {&SoundId::LARVA_FLY_BIRTH, &SoundId::LARVA_FLY_WAIT,
	                                      &SoundId::LARVA_FLY_ATTACK, &SoundId::LARVA_FLY_DIE};
	for (int i = 0; i < SoundCount; ++i)
		_sounds[i] = createSoundOnBody(_mainBody, *ids[i], false);
	// The states are made once here and used again for every switch, so values stored in them last
	// until a setter overwrites them.
	_noneState = _states.add(new LarvaFlyNoneStateController());
	_birthState = _states.add(new LarvaFlyBirthStateController());
	_flyState = _states.add(new LarvaFlyFlyStateController());
	_startAttackState = _states.add(new LarvaFlyStartAttackStateController());
	_attackState = _states.add(new LarvaFlyAttackStateController());
	_deathState = _states.add(new LarvaFlyDeathStateController());
	_deadState = _states.add(new LarvaFlyDeadStateController());
	EntityManager::getInstance()->add(this);
	// Comes after the states are added, since the switch needs _noneState.
	setNoneState();
	return true;
}

int LarvaFly::getType()
{
	return ObjectType::LarvaFly;
}

CreatureParts<LarvaFly> LarvaFly::parts()
{
	return CreatureParts<LarvaFly>{this, nullptr, getMainBody(), _skeleton};
}

void LarvaFly::switchTo(LarvaFlyStateController* state)
{
	// The one gate for state changes. An inert larva never gets a current state, so getStateId
	// keeps reporting None.
	if (!_inert)
		_states.switchTo(state, parts());
}

void LarvaFly::setNoneState()
{
	switchTo(_noneState);
}

void LarvaFly::setBirthState(int mode, int speedIndex)
{
	// The values are stored before the switch because the birth state's enter reads them to choose
	// its path and speed.
	if (_birthState)
	{
		_birthState->mode = mode;
		_birthState->speedIndex = speedIndex;
	}
	switchTo(_birthState);
}

int LarvaFly::getBirthMode() const
{
	// With no birth state, as on an inert larva, the answer is 1, the same as that state's initial
	// mode.
	return _birthState ? _birthState->mode : 1;
}

void LarvaFly::setFlyState()
{
	switchTo(_flyState);
}

void LarvaFly::setStartAttackState(const b2Vec2& target)
{
	if (_startAttackState)
		_startAttackState->target = target;
	switchTo(_startAttackState);
}

void LarvaFly::setAttackState(const b2Vec2& target)
{
	if (_attackState)
	{
		// Both ends of the aim start equal, so the dive heads for this point until a Target event
		// moves liveTarget.
		_attackState->initialTarget = target;
		_attackState->liveTarget = target;
	}
	switchTo(_attackState);
}

void LarvaFly::setDeathState()
{
	switchTo(_deathState);
}

void LarvaFly::setDeadState()
{
	switchTo(_deadState);
}

int LarvaFly::getStateId() const
{
	return _states.currentStateId(LarvaFlyStateId::None);
}

void LarvaFly::fixedUpdate(float dt)
{
	_states.update(dt);
}

DamageInfo* LarvaFly::getDamageInfo(DamageItem* item)
{
	return _states.getDamageInfo(item);
}

void LarvaFly::takeDamage(DamageInfo* info)
{
	// Damage takes the same route as the other events, so the current state decides what it means.
	sendEvent(LarvaFlyEvent::Damage, info);
}

void LarvaFly::sendEvent(int event, void* argument)
{
	_states.handleEvent(event, argument);
}

void LarvaFly::setFacing(int facing)
{
	// Any other value leaves the present facing alone, which also covers an unusable direction
	// from a saved record.
	if (facing != 1 && facing != 2)
		return;
	direction = facing;
	if (_skeleton)
	{
		// The absolute value makes repeated calls harmless: from a scale of -0.5, facing 1 gives
		// 0.5 and facing 2 gives -0.5 again.
		const float size = std::fabs(_skeleton->getScaleX());
		_skeleton->setScaleX(facing == 1 ? size : -size);
	}
}

void LarvaFly::setInPlay(bool inPlay)
{
	if (_inert)
		return;
	_mainBody->SetEnabled(inPlay);
	_skeleton->setVisible(inPlay);
	if (inPlay)
	{
		// createView has already added the larva once, so membership is tested to avoid a second
		// entry.
		if (!EntityManager::getInstance()->contains(this))
			EntityManager::getInstance()->add(this);
	}
	else if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
}

void LarvaFly::startSound(Sound sound)
{
	// SoundCount itself is out of range, and a sound that was not created is skipped.
	if (sound >= 0 && sound < SoundCount && _sounds[sound])
		_sounds[sound]->start();
}

void LarvaFly::stopSound(Sound sound)
{
	if (sound >= 0 && sound < SoundCount && _sounds[sound])
		_sounds[sound]->stop();
}

ObjectState* LarvaFly::save()
{
	Json::Value state(Json::objectValue);
	const int id = getStateId();
	state["State"] = id;
	// What a fly out of the pool needs to go on where it was: the way it faces, how its birth
	// bends and the point it makes ready to dive at or dives at.
	if (id != LarvaFlyStateId::None)
		state["Direction"] = direction;
	if (id == LarvaFlyStateId::Birth && _birthState)
	{
		state["Mode"] = _birthState->mode;
		state["Speed"] = _birthState->speedIndex;
	}
	// Stays null for states without an aim, and then no Target key is written.
	const b2Vec2* target = nullptr;
	// For a dive the live point is saved, not the initial one. On load it becomes both ends of the
	// aim, and the dive's start point and clock begin afresh in enter.
	if (id == LarvaFlyStateId::StartAttack && _startAttackState)
		target = &_startAttackState->target;
	else if (id == LarvaFlyStateId::Attack && _attackState)
		target = &_attackState->liveTarget;
	if (target)
	{
		state["Target"] = Json::Value(Json::arrayValue);
		state["Target"].append(target->x);
		state["Target"].append(target->y);
	}
	return new ObjectState(state, &getStateKey());
}

bool LarvaFly::load(ObjectState* record)
{
	// A fly out of the pool comes back as it was saved, its body where its record put it.
	const Json::Value state = CreatureStateKeys::stateOf(record);
	const int id = CreatureStateKeys::readInt(state, "State");
	// The facing is restored before the state is entered, because the birth state reads the
	// direction in its enter.
	if (id != LarvaFlyStateId::None)
		setFacing(CreatureStateKeys::readInt(state, "Direction"));
	// state is const, so a missing key reads as a null value and leads to the fallback below.
	const Json::Value& saved = state["Target"];
	// Exactly two numbers are required here. Otherwise the body's own position stands in, or the
	// origin when there is no body.
	const b2Vec2 target = saved.isArray() && saved.size() == 2 && saved[0].isNumeric() && saved[1].isNumeric()
	                          ? b2Vec2(saved[0].asFloat(), saved[1].asFloat())
	                          : (getMainBody() ? getMainBody()->GetPosition() : b2Vec2(0.0f, 0.0f));
	switch (id)
	{
	case LarvaFlyStateId::None:
		setNoneState();
		break;
	case LarvaFlyStateId::Birth:
		// The birth runs again from its beginning, with the saved path and speed.
		setBirthState(CreatureStateKeys::readInt(state, "Mode"), CreatureStateKeys::readInt(state, "Speed"));
		break;
	case LarvaFlyStateId::Fly:
		setFlyState();
		break;
	case LarvaFlyStateId::StartAttack:
		setStartAttackState(target);
		break;
	case LarvaFlyStateId::Attack:
		setAttackState(target);
		break;
	case LarvaFlyStateId::Death:
		setDeathState();
		break;
	case LarvaFlyStateId::Dead:
		setDeadState();
		break;
	// An unknown id changes nothing, and the load still reports success.
	default:
		break;
	}
	return true;
}
