/*
 * Builds a monster with two bone-driven damage bodies and runs it through states that are made
 * once in createView and reused at each switch. Events and damage go to the current state, while
 * hit counts the life, sets off the effects and chooses between recoil and death. fixedUpdate
 * steps the state and then pins the damage bodies to their bones. If a required part is missing,
 * _inert is set, and state switches, enabling and loading do nothing. save keeps the state id,
 * life, enabled flag and opacity, and load brings them back.
 */
#include "creatures/flymonster/FlyMonster.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "creatures/common/CreatureBehaviours.h"
#include "creatures/common/CreatureDamage.h"
#include "creatures/common/CreatureEffects.h"
#include "creatures/common/CreatureLog.h"
#include "creatures/common/CreatureStateKeys.h"
#include "creatures/flymonster/FlyMonsterAttackStateController.h"
#include "creatures/flymonster/FlyMonsterDeadStateController.h"
#include "creatures/flymonster/FlyMonsterDeathStateController.h"
#include "creatures/flymonster/FlyMonsterNoneStateController.h"
#include "creatures/flymonster/FlyMonsterSitStateController.h"
#include "creatures/flymonster/FlyMonsterTakeDamageStateController.h"
#include "creatures/flymonster/FlyMonsterWaitStateController.h"
#include "creatures/flymonster/FlyMonsterWalkStateController.h"
#include "engine/actions/ActionInterval.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "platform/skeleton/Bone.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "view/parallax/ParallaxJson.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>

#include <algorithm>

namespace
{
const char* const kName = "FlyMonster";
// Each pair reads from, to, so the two directions between a pair of animations need an entry each.
// createView gives them all the same 0.2 s blend.
const char* const kMixes[][2] = {
	{"Attack", "Die"},     {"Attack", "Sit"},        {"Attack", "Wait"},   {"Attack", "TakeDamage"},
	{"Attack", "Walk"},    {"Walk", "Attack"},       {"Walk", "Wait"},     {"Walk", "Sit"},
	{"Walk", "TakeDamage"}, {"Walk", "Die"},         {"Sit", "Wait"},      {"Sit", "Walk"},
	{"Sit", "Attack"},     {"Sit", "TakeDamage"},    {"Sit", "Die"},       {"Wait", "TakeDamage"},
	{"Wait", "Walk"},      {"Wait", "Sit"},          {"Wait", "Attack"},   {"Wait", "Die"},
	{"TakeDamage", "Wait"}, {"TakeDamage", "Sit"},   {"TakeDamage", "Walk"}, {"TakeDamage", "Attack"},
	{"Die", "Dead"}};
} // namespace

FlyMonster::FlyMonster() = default;

FlyMonster::~FlyMonster()
{
	// Actions and listeners may still refer to this monster or its states, so they are cleared
	// before it goes.
	if (_skeleton)
	{
		_skeleton->stopAllActions();
		_skeleton->setCompleteListener(nullptr);
		_skeleton->setEventListener(nullptr);
	}
	if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
}

bool FlyMonster::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyByTypeName("MainBody");
	_damageBody1 = getBodyByTypeName("DamageBody1");
	_damageBody2 = getBodyByTypeName("DamageBody2");
	const Json::Value& p = getCustomProperties();
	const std::string state = parallaxjson::readString(p, "State", "SIT");
	// A missing State counts as SIT; another text gives None. The value is only recorded here, and
	// createView enters None whatever it says.
	_startState = state == "SIT" ? FlyMonsterStateId::Sit : FlyMonsterStateId::None;
	// An absent key keeps the value the field already has, except Life, which falls back to 1.
	walkSpeed = parallaxjson::readFloat(p, "WalkSpeed", walkSpeed);
	_maxLife = parallaxjson::readFloat(p, "Life", 1.0f);
	minWakeUpDistance = parallaxjson::readFloat(p, "MinWakeUpDistance", minWakeUpDistance);
	minAttackDistance = parallaxjson::readFloat(p, "MinAttackDistance", minAttackDistance);
	restTime = parallaxjson::readFloat(p, "RestTime", restTime);
	maxFollowTime = parallaxjson::readFloat(p, "MaxFollowTime", maxFollowTime);
	_life = _maxLife;
	AttackFixtureCheck::check(*this, {"DamageBody1", "DamageBody2"});
	return true;
}

bool FlyMonster::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("FlyMonster");
	_damageBone1 = _skeleton ? _skeleton->findBone("damage_bone1") : nullptr;
	_damageBone2 = _skeleton ? _skeleton->findBone("damage_bone2") : nullptr;
	_damageParticles[0] = findParticles("DamageParticles1");
	_damageParticles[1] = findParticles("DamageParticles2");
	_dustLeft = findParticles("DustLeft");
	_dustRight = findParticles("DustRight");
	// Without any of these it can neither be seen nor fight: it stays switched off.
	const std::pair<const void*, const char*> required[] = {
		{_mainBody, "MainBody"},         {_damageBody1, "DamageBody1"},  {_damageBody2, "DamageBody2"},
		{_skeleton, "skeleton FlyMonster"}, {_damageBone1, "bone damage_bone1"}, {_damageBone2, "bone damage_bone2"},
		{_dustLeft, "particles DustLeft"}, {_dustRight, "particles DustRight"}};
	// The loop goes on after a miss, so each missing part is logged. The two DamageParticles are
	// not on the list because setTentacleParticles copes with null.
	for (const auto& part : required)
		if (!part.first)
		{
			CreatureLog::missingPart(kName, getName(), part.second);
			_inert = true;
		}
	// The early return leaves _movement and _byId unfilled and the monster out of the
	// EntityManager, which is why switchTo, setEnabled and load test _inert first. The result is
	// still true, so a missing part does not count as a failed view.
	if (_inert)
	{
		for (b2Body* body : {_mainBody, _damageBody1, _damageBody2})
			if (body)
				body->SetEnabled(false);
		if (_skeleton)
			_skeleton->setVisible(false);
		_enabled = false;
		return true;
	}
	for (const auto& mix : kMixes)
		_skeleton->setMix(mix[0], mix[1], 0.2f);
	_movement = std::make_unique<BodyMovementController>(_mainBody);
	_movement->updateJumpParameters();
	// One object per state serves for the monster's whole life, so whatever a state remembers from
	// its last visit must be reset when it is entered again.
	_byId[FlyMonsterStateId::None] = _states.add(new FlyMonsterNoneStateController());
	_byId[FlyMonsterStateId::Attack] = _states.add(new FlyMonsterAttackStateController());
	_byId[FlyMonsterStateId::Dead] = _states.add(new FlyMonsterDeadStateController());
	_byId[FlyMonsterStateId::Death] = _states.add(new FlyMonsterDeathStateController());
	_byId[FlyMonsterStateId::Sit] = _states.add(new FlyMonsterSitStateController());
	_byId[FlyMonsterStateId::TakeDamage] = _states.add(new FlyMonsterTakeDamageStateController());
	_byId[FlyMonsterStateId::Wait] = _states.add(new FlyMonsterWaitStateController());
	_byId[FlyMonsterStateId::Walk] = _states.add(new FlyMonsterWalkStateController());
	// The order must match the Sound enum, whose values index _sounds. A new sound needs its id
	// here too, or the loop would dereference a null pointer.
	const std::string* ids[SoundCount] = {&SoundId::FLY_MONSTER_TAKE_DAMAGE, &SoundId::FLY_MONSTER_ATTACK_LOOP,
	                                      &SoundId::FLY_MONSTER_WAIT, &SoundId::FLY_MONSTER_WAKE,
	                                      &SoundId::FLY_MONSTER_DIE};
	for (int i = 0; i < SoundCount; ++i)
		_sounds[i] = createSoundOnBody(_mainBody, *ids[i], false);
	EntityManager::getInstance()->add(this);
	// Comes last because the switch needs the filled table and the movement controller that
	// parts() hands to the state.
	setNoneState();
	return true;
}

int FlyMonster::getType()
{
	return ObjectType::FlyMonster;
}

CreatureParts<FlyMonster> FlyMonster::parts()
{
	return CreatureParts<FlyMonster>{this, _movement.get(), getMainBody(), _skeleton};
}

void FlyMonster::switchTo(FlyMonsterStateController* state)
{
	if (!_inert)
		_states.switchTo(state, parts());
}

void FlyMonster::setNoneState() { switchTo(_byId[FlyMonsterStateId::None]); }
void FlyMonster::setAttackState() { switchTo(_byId[FlyMonsterStateId::Attack]); }
void FlyMonster::setDeadState() { switchTo(_byId[FlyMonsterStateId::Dead]); }
void FlyMonster::setDeathState() { switchTo(_byId[FlyMonsterStateId::Death]); }
void FlyMonster::setSitState() { switchTo(_byId[FlyMonsterStateId::Sit]); }
void FlyMonster::setTakeDamageState() { switchTo(_byId[FlyMonsterStateId::TakeDamage]); }
void FlyMonster::setWaitState() { switchTo(_byId[FlyMonsterStateId::Wait]); }
void FlyMonster::setWalkState() { switchTo(_byId[FlyMonsterStateId::Walk]); }

int FlyMonster::getStateId() const
{
	return _states.currentStateId(FlyMonsterStateId::None);
}

void FlyMonster::fixedUpdate(float dt)
{
	// The bodies are placed after the state's step, so whatever the state has just moved is taken
	// into account.
	_states.update(dt);
	placeDamageBodies();
}

void FlyMonster::placeDamageBodies()
{
	if (_inert)
		return;
	BaseLevelWorld* world = getWorld();
	// Without a world or main layer the bodies stay where they are, but their speeds are still
	// cleared below.
	if (engine::Node* layer = world ? world->getMainLayer() : nullptr)
	{
		moveBodyToSpineBoneWorld(_damageBody1, _skeleton, _damageBone1, layer);
		moveBodyToSpineBoneWorld(_damageBody2, _skeleton, _damageBone2, layer);
	}
	for (b2Body* part : {_damageBody1, _damageBody2})
	{
		part->SetLinearDamping(0.0f);
		part->SetAngularDamping(0.0f);
		// The bones alone should move these bodies; a leftover speed would let the physics step
		// carry them off the tentacles between placements. Static bodies have no velocity to
		// clear.
		if (part->GetType() != b2_staticBody)
		{
			part->SetAngularVelocity(0.0f);
			part->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
		}
	}
}

bool FlyMonster::isBlockedToward(int direction) const
{
	// Anything just ahead blocks it, a one-sided platform too.
	return CreatureBehaviours::isSideBlocked(_movement.get(), direction, true);
}

void FlyMonster::moveLeft()
{
	sendEvent(FlyMonsterEvent::MoveLeft);
}

void FlyMonster::moveRight()
{
	sendEvent(FlyMonsterEvent::MoveRight);
}

void FlyMonster::sendEvent(int event, void* argument)
{
	_states.handleEvent(event, argument);
}

DamageInfo* FlyMonster::getDamageInfo(DamageItem* item)
{
	return _states.getDamageInfo(item);
}

void FlyMonster::takeDamage(DamageInfo* info)
{
	// Life is not touched here: the state that receives the event decides what becomes of the
	// blow.
	sendEvent(FlyMonsterEvent::Damage, info);
}

void FlyMonster::startDust()
{
	for (ParticlesBody* dust : {_dustLeft, _dustRight})
		if (dust)
			dust->resetSystem();
}

void FlyMonster::stopDust()
{
	for (ParticlesBody* dust : {_dustLeft, _dustRight})
		if (dust)
			dust->stopSystem();
}

void FlyMonster::setTentacleParticles(int tentacle, bool on)
{
	// Only 0 and 1 are valid: tentacle 2 gives null and the call does nothing, as does a particle
	// system that was not found.
	ParticlesBody* particles = tentacle == 0 || tentacle == 1 ? _damageParticles[tentacle] : nullptr;
	if (!particles)
		return;
	if (on)
		particles->resetSystem();
	else
		particles->stopSystem();
}

void FlyMonster::stopTentacleParticles()
{
	setTentacleParticles(0, false);
	setTentacleParticles(1, false);
}

void FlyMonster::hit(DamageInfo* info)
{
	// Damage that is not a player's blow, or whose serial the hit guard refuses, ends here with no
	// loss of life, sound or callback.
	const PlayerAttackDamageInfo* blow = CreatureDamage::playerBlow(info);
	if (!blow || !_hitGuard.accept(blow->attackSerial))
		return;
	const float damage = blow->getDamage();
	// Must come before _life changes, since the last argument tells whether this blow kills: life
	// 3 and a blow of 3 gives true.
	CreatureDamage::reportPlayerHit(this, info, damage >= _life);
	const bool strong = CreatureDamage::isStrongAttack(*blow);
	const bool knife = CreatureDamage::isKnifeAttack(*blow);
	startSound(TakeDamageSound);
	if (strong)
	{
		if (heavyHitCallback)
			heavyHitCallback();
	}
	else if (lightHitCallback)
		lightHitCallback();
	// A strong blow sprays at 1.0, a lighter one at 0.5.
	CreatureEffects::emitAtBodyUnfiltered(hitParticles, _mainBody, strong ? 1.0f : 0.5f);
	if (damage >= _life)
	{
		_life = 0.0f;
		if (knife)
		{
			CreatureEffects::emitAtBodyUnfiltered(partsParticles, _mainBody, 1.0f);
			// The fade changes the skeleton's opacity, which save records, so a load does not
			// bring a faded body back fully visible.
			_skeleton->runAction(engine::FadeOut::create(0.2f));
		}
		// The callback finds life already at 0 but the death state not yet entered.
		if (killedCallback)
			killedCallback();
		setDeathState();
		return;
	}
	_life -= damage;
	// A light blow without a knife costs life but lets the current state go on: life 3 hit for 1
	// leaves 2 and an attack under way continues. A strong or knife blow of the same size breaks
	// it off with the recoil.
	if (strong || knife)
		setTakeDamageState();
}

void FlyMonster::setEnabled(bool enabled)
{
	if (_inert)
		return;
	_enabled = enabled;
	// Only the main body is switched here; the two damage bodies keep their own setting.
	_mainBody->SetEnabled(enabled);
	if (enabled)
	{
		// createView has already added the monster once, so the check avoids a second entry when
		// it is enabled again.
		if (!EntityManager::getInstance()->contains(this))
			EntityManager::getInstance()->add(this);
	}
	else if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
}

void FlyMonster::startSound(Sound sound)
{
	// A number outside the enum or a sound that was not created is passed over silently.
	if (sound >= 0 && sound < SoundCount && _sounds[sound])
		_sounds[sound]->start();
}

void FlyMonster::stopSound(Sound sound)
{
	if (sound >= 0 && sound < SoundCount && _sounds[sound])
		_sounds[sound]->stop();
}

ObjectState* FlyMonster::save()
{
	Json::Value state(Json::objectValue);
	// The id is stored, not the state's own progress, so load enters the state afresh.
	state["State"] = getStateId();
	state["Life"] = _life;
	state["Enabled"] = _enabled;
	state["Opacity"] = _skeleton ? static_cast<unsigned>(_skeleton->getOpacity()) : 255u;
	return new ObjectState(state, &getStateKey());
}

bool FlyMonster::load(ObjectState* record)
{
	if (_inert)
		return true;
	const Json::Value state = CreatureStateKeys::stateOf(record);
	const int saved = CreatureStateKeys::readInt(state, "State");
	// Life, enabled flag and opacity are restored before the state is entered, so that the state's
	// entry has the last word on them.
	_life = CreatureStateKeys::readFloat(state, "Life");
	setEnabled(CreatureStateKeys::readBool(state, "Enabled"));
	// Clamped before the cast, as a byte would wrap: 300 becomes 255 instead of 44. A record
	// without a numeric opacity leaves the skeleton as it is.
	if (state.isMember("Opacity") && state["Opacity"].isNumeric())
		_skeleton->setOpacity(static_cast<uint8_t>(std::clamp(state["Opacity"].asInt(), 0, 255)));
	switch (saved)
	{
	case FlyMonsterStateId::Walk:
		setWalkState();
		break;
	case FlyMonsterStateId::Wait:
	// A monster caught recoiling fights on from Wait (None would leave it frozen and switched off).
	case FlyMonsterStateId::TakeDamage:
		setWaitState();
		break;
	case FlyMonsterStateId::Sit:
		setSitState();
		break;
	// Entered directly and not through hit, so the load itself neither reports the blow again nor
	// calls killedCallback.
	case FlyMonsterStateId::Death:
		setDeathState();
		break;
	case FlyMonsterStateId::Dead:
		setDeadState();
		break;
	case FlyMonsterStateId::Attack:
		setAttackState();
		break;
	// None and ids not listed above end up here.
	default:
		setNoneState();
		break;
	}
	return true;
}
