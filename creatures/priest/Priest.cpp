/*
 * Joins the priest's bodies, skeleton, movement, sounds and states into one creature. init finds
 * the bodies; createView then finds the skeleton and either leaves the priest inert or builds its
 * movement and states, makes it stand and registers it with the entity manager. Commands and blows
 * both reach the current state as events, and the state answers by calling a state setter or
 * handleDamage here. A fixed step runs the state, advances the hit cooldown and then moves the
 * fist and crook bodies to their bones.
 */
#include "creatures/priest/Priest.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "creatures/common/CreatureDamage.h"
#include "creatures/common/CreatureEffects.h"
#include "creatures/common/CreatureLog.h"
#include "creatures/common/CreatureStateKeys.h"
#include "creatures/priest/PriestAttackCloseStateController.h"
#include "creatures/priest/PriestAttackDistanceStateController.h"
#include "creatures/priest/PriestDeathStateController.h"
#include "creatures/priest/PriestMovingStateController.h"
#include "creatures/priest/PriestNames.h"
#include "creatures/priest/PriestResurrectStateController.h"
#include "creatures/priest/PriestStandingStateController.h"
#include "creatures/priest/PriestTurnStateController.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include "platform/skeleton/Bone.h"

#include <box2d/b2_body.h>

namespace
{
const char* const kName = "Priest";

// createView fills the sound map from this table, so startSound stays silent for an id that is not
// listed. The entries are addresses, so the strings are first read when createView runs.
const std::string* const kSounds[] = {&SoundId::PRIEST_WALK_FOOTSTEP, &SoundId::PRIEST_BREATH_IN,
                                      &SoundId::PRIEST_BREATH_OUT, &SoundId::PRIEST_TAKE_SHOVEL_DAMAGE_SOFT,
                                      &SoundId::PRIEST_TAKE_SHOVEL_DAMAGE_HARD};

// A mix works one way, from the first animation to the second, which is why "Stay" to "Walk" and
// "Walk" to "Stay" are separate entries.
const char* const kMixes[][2] = {
	{"Stay", "Walk"},         {"Stay", "Resurrect"},     {"Stay", "AttackClose"},   {"Stay", "AttackDistance"},
	{"Stay", "Turn"},         {"Walk", "Stay"},          {"Walk", "Resurrect"},     {"Walk", "AttackClose"},
	{"Walk", "AttackDistance"}, {"Walk", "Turn"},        {"AttackDistance", "Walk"}, {"AttackDistance", "Stay"},
	{"AttackDistance", "Turn"}, {"AttackClose", "Walk"}, {"AttackClose", "Stay"},   {"AttackClose", "Turn"},
	{"Turn", "Stay"}};
} // namespace

Priest::Priest() = default;

Priest::~Priest()
{
	// The listeners capture this priest and its states, so they are cleared before those are
	// destroyed.
	if (_skeleton)
	{
		_skeleton->stopAllActions();
		_skeleton->setCompleteListener(nullptr);
		_skeleton->setEventListener(nullptr);
	}
	if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
}

bool Priest::init()
{
	if (!DefaultWorldObject::init())
		return false;
	// A missing body is logged and init still succeeds; createView turns the null into an inert
	// priest.
	_mainBody = getBodyInfo("MainBody").first;
	_crookBody = getBodyInfo("CrookBody").first;
	_armBody = getBodyInfo("ArmBody").first;
	for (const auto& part : {std::make_pair(_mainBody, "MainBody"), std::make_pair(_crookBody, "CrookBody"),
	                         std::make_pair(_armBody, "ArmBody")})
		if (!part.first)
			CreatureLog::missingPart(kName, getName(), part.second);
	AttackFixtureCheck::check(*this);
	return true;
}

bool Priest::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Priest");
	if (!_skeleton)
		CreatureLog::missingPart(kName, getName(), "skeleton Priest");
	// Without its bodies or its picture it can neither walk nor strike: it stays where it is, idle.
	_inert = !_mainBody || !_crookBody || !_armBody || !_skeleton;
	// This still counts as success, so the object stays in the level. Movement, states and
	// registration are skipped, and the state pointers stay null.
	if (_inert)
		return true;
	for (const auto& mix : kMixes)
		_skeleton->setMix(mix[0], mix[1], 0.2f);
	_movement = std::make_unique<BodyMovementController>(_mainBody);
	// Facing 1 is left and 2 is right, the same numbers as the GoLeft and GoRight events.
	_movement->facing = 1;
	for (const std::string* id : kSounds)
		_soundsById[*id] = createSound(*id, false);
	// The states are made once and used again at later switches, so a state has to reset its own
	// fields in enter. All of them must exist before setStandingState below.
	_attackCloseState = _states.add(new PriestAttackCloseStateController());
	_attackDistanceState = _states.add(new PriestAttackDistanceStateController());
	_deathState = _states.add(new PriestDeathStateController());
	_movingState = _states.add(new PriestMovingStateController());
	_resurrectState = _states.add(new PriestResurrectStateController());
	_standingState = _states.add(new PriestStandingStateController());
	_turnState = _states.add(new PriestTurnStateController());
	setStandingState();
	EntityManager::getInstance()->add(this);
	return true;
}

int Priest::getType()
{
	return ObjectType::Priest;
}

CreatureParts<Priest> Priest::parts()
{
	return CreatureParts<Priest>{this, _movement.get(), getMainBody(), _skeleton};
}

void Priest::switchTo(PriestStateController* state)
{
	// An inert priest has null state pointers; this check lets the public setters, load included,
	// be called on it without effect.
	if (!_inert)
		_states.switchTo(state, parts());
}

void Priest::setAttackCloseState()
{
	switchTo(_attackCloseState);
}

void Priest::setAttackDistanceState()
{
	switchTo(_attackDistanceState);
}

void Priest::setDeathState()
{
	switchTo(_deathState);
}

void Priest::setMovingState()
{
	switchTo(_movingState);
}

void Priest::setResurrectState()
{
	switchTo(_resurrectState);
}

void Priest::setStandingState()
{
	switchTo(_standingState);
}

void Priest::setTurnState()
{
	switchTo(_turnState);
}

int Priest::getStateId() const
{
	return _states.currentStateId(0);
}

void Priest::fixedUpdate(float dt)
{
	_states.update(dt);
	_hitGuard.advance(dt);
	// Placed last, so the bodies follow a change of facing that the state made in this same step.
	placeWeaponBodies();
}

void Priest::placeWeaponBodies()
{
	BaseLevelWorld* world = getWorld();
	engine::Node* layer = world ? world->getMainLayer() : nullptr;
	// _movement exists only when all three bodies and the skeleton were found, so past this line
	// neither body in the list below is null.
	if (!_skeleton || !_movement || !layer)
		return;
	const bool left = _movement->facing == 1;
	// The bodies are turned a quarter circle from their bones, and the sign flips with the facing:
	// 90 for left, -90 for right, where the mirror flag is also set.
	const float offset = left ? 90.0f : -90.0f;
	for (const auto& pair : {std::make_pair(_armBody, "fist1"), std::make_pair(_crookBody, "crook_tip")})
	{
		const skeleton::Bone* bone = _skeleton->findBone(pair.second);
		if (!bone)
		{
			CreatureLog::missingPart(kName, getName(), std::string("bone ") + pair.second);
			// One missing bone does not stop the other weapon from being placed.
			continue;
		}
		moveBodyToSpineBone(pair.first, _skeleton, bone, layer, offset, !left);
	}
}

void Priest::takeDamage(DamageInfo* info)
{
	sendEvent(0, info);
}

DamageInfo* Priest::getDamageInfo(DamageItem* item)
{
	return _states.getDamageInfo(item);
}

void Priest::sendEvent(int event, void* argument)
{
	_states.handleEvent(event, argument);
}

void Priest::handleDamage(DamageInfo* info)
{
	const PlayerAttackDamageInfo* blow = CreatureDamage::playerBlow(info);
	// accept() is asked last, so a blow that is not the player's never reaches the guard. The
	// guard belongs to the priest rather than to a state, so its 2.0 cooldown runs on through
	// state switches.
	if (!blow || !_hitGuard.accept())
		return;
	// Reported before _life changes, so the lethal flag agrees with the test below.
	CreatureDamage::reportPlayerHit(this, info, info->getDamage() >= _life);
	startSound(CreatureDamage::isWeakAttack(*blow) ? SoundId::PRIEST_TAKE_SHOVEL_DAMAGE_SOFT
	                                               : SoundId::PRIEST_TAKE_SHOVEL_DAMAGE_HARD);
	// Damage equal to the remaining life kills. With blows of 1.0, four take the life from 5.0
	// down to 1.0, and the fifth meets 1.0 >= 1.0.
	if (info->getDamage() >= _life)
	{
		// The death state emits the blood on entry, so the return below keeps the burst from being
		// emitted twice.
		setDeathState();
		// Set to zero rather than subtracted, so an overkill leaves no negative life to be saved.
		_life = 0.0f;
		return;
	}
	_life -= info->getDamage();
	emitBloodAtBody();
}

void Priest::emitBloodAtBody()
{
	CreatureEffects::emitAtBody(bloodHitParticles, _mainBody, 1.0f);
	CreatureEffects::emitAtBody(bloodDeadParticles, _mainBody, 0.5f);
}

void Priest::emitGroundHit()
{
	if (!_movement)
		return;
	// The offset is in the body's own frame, so the point turns with the priest on a slope; left
	// is negative x.
	const float ahead = _movement->facing == 1 ? -5.0f : 5.0f;
	CreatureEffects::emitAtLocalPoint(groundHitParticles, _mainBody, b2Vec2(ahead, -1.7f), 1.0f);
}

void Priest::startSound(const std::string& id)
{
	auto found = _soundsById.find(id);
	if (found != _soundsById.end() && found->second)
		found->second->start();
}

ObjectState* Priest::save()
{
	Json::Value state(Json::objectValue);
	state["_life"] = _life;
	// The number comes from PriestStateId and is read back by load, so changing those constants
	// changes the meaning of existing saves.
	state["State"] = getStateId();
	return new ObjectState(state, &getStateKey());
}

bool Priest::load(ObjectState* record)
{
	const Json::Value state = CreatureStateKeys::stateOf(record);
	_life = CreatureStateKeys::readFloat(state, "_life");
	// 3 is PriestStateId::Death. Other states are not resumed: a priest saved while walking (7) or
	// striking (1 or 2) comes back standing, with its saved life.
	if (CreatureStateKeys::readInt(state, "State") == 3)
		setDeathState();
	else
		setStandingState();
	return true;
}
