/*
 * Runs a creature with two pools, barrier life and life, as a state machine. init reads bodies and
 * settings; createView, which needs them, finds the drawn parts, registers the states and enters
 * the first. Each fixedUpdate runs the current state, then moves the two arm bodies onto their
 * skeleton bones. Damage goes to the current state as an event, while barrierHit and stunnedHit do
 * the arithmetic and pick the next state. A monster lacking a required part is inert: its bodies
 * are disabled and state changes are ignored.
 */
#include "creatures/armormonster/ArmorMonster.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "creatures/armormonster/ArmorMonsterAttackStateController.h"
#include "creatures/armormonster/ArmorMonsterDamageBlockStateController.h"
#include "creatures/armormonster/ArmorMonsterDeadStateController.h"
#include "creatures/armormonster/ArmorMonsterDeathStateController.h"
#include "creatures/armormonster/ArmorMonsterNoneStateController.h"
#include "creatures/armormonster/ArmorMonsterStanInStateController.h"
#include "creatures/armormonster/ArmorMonsterStanOutStateController.h"
#include "creatures/armormonster/ArmorMonsterStanStateController.h"
#include "creatures/armormonster/ArmorMonsterTakeDamageStateController.h"
#include "creatures/armormonster/ArmorMonsterWaitStateController.h"
#include "creatures/armormonster/ArmorMonsterWalkStateController.h"
#include "creatures/common/CreatureBehaviours.h"
#include "creatures/common/CreatureDamage.h"
#include "creatures/common/CreatureEffects.h"
#include "creatures/common/CreatureLog.h"
#include "creatures/common/CreatureStateKeys.h"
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
const char* const kName = "ArmorMonster";
// Pairs are directional, from the first animation to the second, so Wait to Walk and Walk to Wait
// each need an entry. createView gives every pair the same 0.2 second blend.
const char* const kMixes[][2] = {
	{"Wait", "Walk"},      {"Wait", "Attack"},     {"Wait", "DamageTake"},   {"Wait", "StanIn"},
	{"Wait", "Die"},       {"Wait", "DamageBlock"}, {"Walk", "Wait"},        {"Walk", "Attack"},
	{"Walk", "DamageTake"}, {"Walk", "StanIn"},    {"Walk", "Die"},          {"Walk", "DamageBlock"},
	{"Attack", "StanIn"},  {"Attack", "Wait"},     {"Attack", "Walk"},       {"Attack", "DamageTake"},
	{"Attack", "Die"},     {"Attack", "DamageBlock"}, {"StanIn", "Stan"},    {"Stan", "StanOut"},
	{"Stan", "DamageTake"}, {"Stan", "Die"},       {"StanOut", "Wait"},      {"StanOut", "Attack"},
	{"StanOut", "Walk"},   {"StanOut", "Die"},     {"Die", "Dead"}};

/// A burst at a point in the body's own frame.
void burstAt(PhysicsParticles* particles, b2Body* body, float x, float y)
{
	CreatureEffects::emitAtLocalPoint(particles, body, b2Vec2(x, y), 1.0f);
}
} // namespace

ArmorMonster::ArmorMonster() = default;

ArmorMonster::~ArmorMonster()
{
	// Clearing the listeners keeps a late animation callback from reaching a destroyed monster.
	if (_skeleton)
	{
		_skeleton->stopAllActions();
		_skeleton->setCompleteListener(nullptr);
		_skeleton->setEventListener(nullptr);
	}
	// The manager must not keep a pointer to a dead monster. It may already be gone itself, hence
	// the null test.
	if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
}

bool ArmorMonster::init()
{
	if (!DefaultWorldObject::init())
		return false;
	// A body that is not found is not an error yet: createView tests all three and turns the
	// monster inert.
	_mainBody = getBodyByTypeName("MainBody");
	_arm1Body = getBodyByTypeName("DamageArm1");
	_arm2Body = getBodyByTypeName("DamageArm2");
	const Json::Value& p = getCustomProperties();
	const std::string state = parallaxjson::readString(p, "State", "WAIT");
	// Only the exact text "WAIT", which is also the default, makes createView go on to the Wait
	// state; any other text leaves the monster in None.
	_startState = state == "WAIT" ? 1 : 0;
	_maxLife = parallaxjson::readFloat(p, "Life", 1.0f);
	_maxBarrierLife = parallaxjson::readFloat(p, "BarrierLife", 1.0f);
	// From here on each field's current value is passed as the fallback, so a level need only name
	// the settings it changes.
	walkSpeed = parallaxjson::readFloat(p, "WalkSpeed", walkSpeed);
	stanTime = parallaxjson::readFloat(p, "StanTime", stanTime);
	minFollowPlayerDistance = parallaxjson::readFloat(p, "MinFollowPlayerDistance", minFollowPlayerDistance);
	minAttackDistance = parallaxjson::readFloat(p, "MinAttackDistance", minAttackDistance);
	maxFollowTime = parallaxjson::readFloat(p, "MaxFollowTime", maxFollowTime);
	// Both pools start full, so this has to follow the reading of their maxima.
	_life = _maxLife;
	_barrierLife = _maxBarrierLife;
	AttackFixtureCheck::check(*this, {"DamageArm1", "DamageArm2"});
	return true;
}

bool ArmorMonster::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Animation");
	_arm1Bone = _skeleton ? _skeleton->findBone("arm6") : nullptr;
	_arm2Bone = _skeleton ? _skeleton->findBone("arm3") : nullptr;
	_auraStrikeParticles = findParticles("AuraStrike");
	// Without any of these it can neither be seen nor fight: it stays out of the scene.
	const std::pair<const void*, const char*> required[] = {
		{_mainBody, "MainBody"},      {_arm1Body, "DamageArm1"},  {_arm2Body, "DamageArm2"},
		{_skeleton, "skeleton Animation"}, {_arm1Bone, "bone arm6"}, {_arm2Bone, "bone arm3"},
		{_auraStrikeParticles, "particles AuraStrike"}};
	// The loop runs on after the first gap so that every missing part is logged in one go.
	for (const auto& part : required)
		if (!part.first)
		{
			CreatureLog::missingPart(kName, getName(), part.second);
			_inert = true;
		}
	// Leaves before the movement controller, states and sounds are made and before the monster
	// joins the EntityManager. Other methods therefore test _inert before using those parts. The
	// answer is still true, so a faulty level object does not count as a failed view.
	if (_inert)
	{
		for (b2Body* body : {_mainBody, _arm1Body, _arm2Body})
			if (body)
				body->SetEnabled(false);
		if (_skeleton)
			_skeleton->setVisible(false);
		return true;
	}
	// Must exist before the first state switch, because parts() hands this pointer to the states.
	_movement = std::make_unique<BodyMovementController>(_mainBody);
	_movement->updateJumpParameters();
	// The slot numbers are a contract with the set...State methods below, which pick a controller
	// by the same index.
	_byId[0] = _states.add(new ArmorMonsterNoneStateController());
	_byId[1] = _states.add(new ArmorMonsterWaitStateController());
	_byId[2] = _states.add(new ArmorMonsterWalkStateController());
	_byId[3] = _states.add(new ArmorMonsterAttackStateController());
	_byId[4] = _states.add(new ArmorMonsterDamageBlockStateController());
	_byId[5] = _states.add(new ArmorMonsterStanInStateController());
	_byId[6] = _states.add(new ArmorMonsterStanStateController());
	_byId[7] = _states.add(new ArmorMonsterTakeDamageStateController());
	_byId[8] = _states.add(new ArmorMonsterStanOutStateController());
	_byId[9] = _states.add(new ArmorMonsterDeathStateController());
	_byId[10] = _states.add(new ArmorMonsterDeadStateController());
	// The order must match the Sound enumeration, whose values index _sounds. An enumerator added
	// without an id here leaves a null pointer that the loop below dereferences.
	const std::string* ids[SoundCount] = {
		&SoundId::ARMORED_HEADLESS_STANDBY,      &SoundId::ARMORED_HEADLESS_DIE,
		&SoundId::ARMORED_HEADLESS_CHASE,        &SoundId::ARMORED_HEADLESS_AURA_DAMAGE,
		&SoundId::ARMORED_HEADLESS_AURA_STRIKE,  &SoundId::ARMORED_HEADLESS_TAKE_DAMAGE,
		&SoundId::ARMORED_HEADLESS_GROUND_SCRATCH, &SoundId::ARMORED_HEADLESS_GROUND_HIT_WEAK,
		&SoundId::ARMORED_HEADLESS_GROUND_HIT_STRONG};
	for (int i = 0; i < SoundCount; ++i)
		_sounds[i] = createSoundOnBody(_mainBody, *ids[i], false);
	EntityManager::getInstance()->add(this);
	// None is entered first in every case, so Wait is always reached through a switch from None.
	setNoneState();
	if (_startState == 1)
		setWaitState();
	for (const auto& mix : kMixes)
		_skeleton->setMix(mix[0], mix[1], 0.2f);
	return true;
}

int ArmorMonster::getType()
{
	return ObjectType::ArmorMonster;
}

CreatureParts<ArmorMonster> ArmorMonster::parts()
{
	return CreatureParts<ArmorMonster>{this, _movement.get(), getMainBody(), _skeleton};
}

void ArmorMonster::switchTo(ArmorMonsterStateController* state)
{
	if (!_inert)
		_states.switchTo(state, parts());
}

void ArmorMonster::setNoneState() { switchTo(_byId[0]); }
void ArmorMonster::setWaitState() { switchTo(_byId[1]); }
void ArmorMonster::setWalkState() { switchTo(_byId[2]); }
void ArmorMonster::setAttackState() { switchTo(_byId[3]); }
void ArmorMonster::setDamageBlockState() { switchTo(_byId[4]); }
void ArmorMonster::setStanInState() { switchTo(_byId[5]); }
void ArmorMonster::setStanState() { switchTo(_byId[6]); }
void ArmorMonster::setTakeDamageState() { switchTo(_byId[7]); }
void ArmorMonster::setStanOutState() { switchTo(_byId[8]); }
void ArmorMonster::setDeathState() { switchTo(_byId[9]); }
void ArmorMonster::setDeadState() { switchTo(_byId[10]); }

int ArmorMonster::getStateId() const
{
	return _states.currentStateId(ArmorMonsterStateId::None);
}

// The arms are placed after the state update, so they use the facing that the state has just
// chosen.
void ArmorMonster::fixedUpdate(float dt)
{
	_states.update(dt);
	placeArms();
}

void ArmorMonster::placeArms()
{
	if (_inert)
		return;
	BaseLevelWorld* world = getWorld();
	engine::Node* layer = world ? world->getMainLayer() : nullptr;
	// Facing 1 is left and 2 is right. The angle offset changes sign and the last argument flips
	// with the side, so that the arm bodies match the mirrored skeleton.
	const bool left = _movement->facing == 1;
	if (layer)
	{
		moveBodyToSpineBone(_arm1Body, _skeleton, _arm1Bone, layer, left ? 90.0f : -90.0f, !left);
		moveBodyToSpineBone(_arm2Body, _skeleton, _arm2Bone, layer, left ? 90.0f : -90.0f, !left);
	}
	// The arms move only by being placed.
	for (b2Body* arm : {_arm1Body, _arm2Body})
	{
		arm->SetLinearDamping(0.0f);
		arm->SetAngularDamping(0.0f);
		if (arm->GetType() != b2_staticBody)
		{
			// Leftover velocity would carry an arm away from its bone during the physics step,
			// until the next placement.
			arm->SetAngularVelocity(0.0f);
			arm->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
		}
	}
}

bool ArmorMonster::isBlockedToward(int direction) const
{
	// A wall just ahead stops it as surely as one it touches; a one-sided platform does not.
	return CreatureBehaviours::isSideBlocked(_movement.get(), direction, false);
}

void ArmorMonster::stop()
{
	sendEvent(ArmorMonsterEvent::Stop);
}

void ArmorMonster::sendEvent(int event, void* argument)
{
	_states.handleEvent(event, argument);
}

DamageInfo* ArmorMonster::getDamageInfo(DamageItem* item)
{
	return _states.getDamageInfo(item);
}

void ArmorMonster::takeDamage(DamageInfo* info)
{
	sendEvent(ArmorMonsterEvent::Damage, info);
}

// Facing selects both the particle system and the side of the burst; a facing other than 1 or 2
// emits nothing.
void ArmorMonster::emitGroundScratch()
{
	if (!_movement)
		return;
	if (_movement->facing == 2)
		burstAt(groundScratchRightParticles, _mainBody, 0.2f, -1.7f);
	else if (_movement->facing == 1)
		burstAt(groundScratchLeftParticles, _mainBody, -0.2f, -1.7f);
}

// Unlike the scratch, one particle system serves both sides, and anything but facing 2 counts as
// left.
void ArmorMonster::emitWeakGroundHit()
{
	const bool right = _movement && _movement->facing == 2;
	burstAt(weakGroundHitParticles, _mainBody, right ? 2.7f : -2.7f, -1.7f);
}

void ArmorMonster::emitStrongGroundHit()
{
	const bool right = _movement && _movement->facing == 2;
	burstAt(strongGroundHitParticles, _mainBody, right ? 2.7f : -2.7f, -1.7f);
}

void ArmorMonster::restartAuraStrike()
{
	if (_auraStrikeParticles)
		_auraStrikeParticles->resetSystem();
}

// Example with a full barrier of 3 and light blows of 2: the first leaves 1 and the second, as 2
// >= 1, sets it to 0. From then on light blows are still blocked, since any damage >= 0 takes the
// first branch. It takes a heavy or knife blow of at least the remaining barrier life to break
// through, which stuns the monster and refills the barrier to 3.
void ArmorMonster::barrierHit(DamageInfo* info)
{
	const PlayerAttackDamageInfo* blow = CreatureDamage::playerBlow(info);
	// The serial identifies the attack; a blow that the guard refuses changes nothing and is not
	// reported.
	if (!blow || !_hitGuard.accept(blow->attackSerial))
		return;
	const float damage = blow->getDamage();
	const bool heavy = CreatureDamage::isStrongAttack(*blow);
	const bool knife = CreatureDamage::isKnifeAttack(*blow);
	const bool recovering = getStateId() == ArmorMonsterStateId::StanOut;
	// A blow on the barrier wears it down; the monster itself lives on.
	CreatureDamage::reportPlayerHit(this, info);
	if (damage >= _barrierLife)
	{
		_barrierLife = 0.0f;
		if (!heavy && !knife)
		{
			if (hitBlockedCallback)
				hitBlockedCallback();
			restartAuraStrike();
			startSound(AuraStrikeSound);
			// A monster already coming out of its stun finishes StanOut instead of being thrown
			// into another state.
			if (!recovering)
				setDamageBlockState();
			return;
		}
		if (barrierBrokenCallback)
			barrierBrokenCallback();
		startSound(AuraDamageSound);
		CreatureEffects::emitAtBodyUnfiltered(auraDamageParticles, _mainBody, 1.0f);
		// Refilled at the moment of breaking, so the barrier is whole again when the stun is over.
		_barrierLife = _maxBarrierLife;
		if (!recovering)
			setStanInState();
		return;
	}
	if (heavy)
	{
		if (barrierBrokenCallback)
			barrierBrokenCallback();
	}
	else if (hitBlockedCallback)
		hitBlockedCallback();
	_barrierLife -= damage;
	restartAuraStrike();
	startSound(AuraStrikeSound);
	setDamageBlockState();
}

// Takes from life and leaves the barrier alone. With life 3, a blow of 2 leaves 1 and enters
// TakeDamage; the next blow of 2 kills, because damage equal to or above the remaining life is
// deadly.
void ArmorMonster::stunnedHit(DamageInfo* info)
{
	const PlayerAttackDamageInfo* blow = CreatureDamage::playerBlow(info);
	if (!blow || !_hitGuard.accept(blow->attackSerial))
		return;
	const float damage = blow->getDamage();
	// The last argument tells whether this blow kills, so it is worked out before _life changes.
	CreatureDamage::reportPlayerHit(this, info, damage >= _life);
	startSound(TakeDamageSound);
	CreatureEffects::emitAtBodyUnfiltered(hitParticles, _mainBody, 1.0f);
	if (hitWhileStunnedCallback)
		hitWhileStunnedCallback();
	restartAuraStrike();
	if (damage >= _life)
	{
		_life = 0.0f;
		if (killedCallback)
			killedCallback();
		// A knife kill bursts the body into parts and fades the skeleton out, while the death
		// state still runs as for any other kill.
		if (CreatureDamage::isKnifeAttack(*blow))
		{
			CreatureEffects::emitAtBodyUnfiltered(partsParticles, _mainBody, 1.0f);
			_skeleton->runAction(engine::FadeOut::create(0.2f));
		}
		setDeathState();
		return;
	}
	_life -= damage;
	setTakeDamageState();
}

// Switches the bodies and the EntityManager entry together, so a monster out of play neither
// collides nor stays listed.
void ArmorMonster::setInPlay(bool inPlay)
{
	if (_inert)
		return;
	for (b2Body* body : {_mainBody, _arm1Body, _arm2Body})
		body->SetEnabled(inPlay);
	if (inPlay)
	{
		// The test keeps repeated calls from adding the monster twice.
		if (!EntityManager::getInstance()->contains(this))
			EntityManager::getInstance()->add(this);
	}
	else if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
}

// Values outside the enumeration and empty slots are ignored, so callers need not check that the
// sound was made.
void ArmorMonster::startSound(Sound sound)
{
	if (sound >= 0 && sound < SoundCount && _sounds[sound])
		_sounds[sound]->start();
}

void ArmorMonster::stopSound(Sound sound)
{
	if (sound >= 0 && sound < SoundCount && _sounds[sound])
		_sounds[sound]->stop();
}

ObjectState* ArmorMonster::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = getStateId();
	state["Life"] = _life;
	// Keeps the result of a fade: a monster killed by knife and fully faded is saved with 0 and
	// stays unseen after loading.
	state["Opacity"] = _skeleton ? static_cast<unsigned>(_skeleton->getOpacity()) : 255u;
	return new ObjectState(state, &getStateKey());
}

// Opacity and life are restored before the state is entered. Death is loaded as Dead, so the dying
// animation is not played again.
bool ArmorMonster::load(ObjectState* record)
{
	if (_inert)
		return true;
	const Json::Value state = CreatureStateKeys::stateOf(record);
	const int saved = CreatureStateKeys::readInt(state, "State");
	// Clamped before narrowing, as a stored 256 would otherwise wrap to 0 and hide the monster.
	if (state.isMember("Opacity") && state["Opacity"].isNumeric())
		_skeleton->setOpacity(static_cast<uint8_t>(std::clamp(state["Opacity"].asInt(), 0, 255)));
	_life = CreatureStateKeys::readFloat(state, "Life");
	// A monster caught walking, attacking or stunned fights on from Wait (None would leave it
	// frozen out of the scene); one caught dying lies dead.
	if (saved == ArmorMonsterStateId::None)
		setNoneState();
	else if (saved == ArmorMonsterStateId::Dead || saved == ArmorMonsterStateId::Death)
		setDeadState();
	else
	{
		// Overrides the stored opacity: a monster that fights on must be fully visible.
		_skeleton->setOpacity(255);
		setWaitState();
	}
	return true;
}
