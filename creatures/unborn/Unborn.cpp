/*
 * Builds and runs a creature whose behaviour lives in state controllers. init finds the bodies and
 * sets the life; createView then finds the skeleton, creates the controllers and the movement, and
 * ends in the None state. A creature without a main body or skeleton becomes inert and takes no
 * state. Each fixed step updates the current state and then places the fists. Damage travels like
 * other events to the current state, and handleDamage takes the life and picks the next state.
 */
#include "creatures/unborn/Unborn.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "creatures/common/CreatureDamage.h"
#include "creatures/common/CreatureEffects.h"
#include "creatures/common/CreatureLog.h"
#include "creatures/unborn/UnbornAppearingStateController.h"
#include "creatures/unborn/UnbornAttackJumpStateController.h"
#include "creatures/unborn/UnbornAttackSimpleStateController.h"
#include "creatures/unborn/UnbornBirthStateController.h"
#include "creatures/unborn/UnbornDeadStateController.h"
#include "creatures/unborn/UnbornDeathStateController.h"
#include "creatures/unborn/UnbornHardDeathStateController.h"
#include "creatures/unborn/UnbornMovingStateController.h"
#include "creatures/unborn/UnbornNoneStateController.h"
#include "creatures/unborn/UnbornStandingStateController.h"
#include "creatures/unborn/UnbornTakeDamageStateController.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "view/parallax/ParallaxJson.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/properties/BodyUserData.h"

#include "platform/skeleton/Bone.h"

#include <box2d/b2_body.h>

namespace
{
const char* const kName = "Unborn";
constexpr float kDefaultLife = 3.0f;
// The order matters: placeFists and setFistsActive take indices 0 and 1 as the left pair, 2 and 3
// as the right.
const char* const kFistNames[4] = {"Fist1Left", "Fist2Left", "Fist1Right", "Fist2Right"};

// Each pair has a direction, from the first animation to the second, so both ways need their own
// entry: "Run" to "Walk" and "Walk" to "Run" are listed apart, while "Birth" is only ever left.
const char* const kMixes[][2] = {
	{"AttackJump", "Run"},   {"AttackJump", "AttackSimple"}, {"AttackJump", "Walk"},   {"AttackJump", "Wait"},
	{"AttackJump", "TakeDamage"}, {"Run", "AttackJump"},      {"Run", "AttackSimple"},  {"Run", "Walk"},
	{"Run", "Wait"},         {"Run", "TakeDamage"},          {"AttackSimple", "AttackJump"}, {"AttackSimple", "Run"},
	{"AttackSimple", "Walk"}, {"AttackSimple", "Wait"},      {"AttackSimple", "TakeDamage"}, {"Walk", "AttackJump"},
	{"Walk", "Run"},         {"Walk", "AttackSimple"},       {"Walk", "Wait"},         {"Wait", "AttackJump"},
	{"Wait", "Run"},         {"Wait", "AttackSimple"},       {"Wait", "Walk"},         {"Wait", "TakeDamage"},
	{"TakeDamage", "Wait"},  {"TakeDamage", "Run"},          {"TakeDamage", "Walk"},   {"Birth", "Walk"},
	{"Birth", "Wait"}};
} // namespace

Unborn::Unborn() = default;

Unborn::~Unborn()
{
	// The skeleton's actions and listeners are dropped first, so that none of them calls back into
	// a destroyed creature.
	if (_skeleton)
	{
		_skeleton->stopAllActions();
		_skeleton->setCompleteListener(nullptr);
		_skeleton->setEventListener(nullptr);
	}
	if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
}

bool Unborn::init()
{
	if (!DefaultWorldObject::init())
		return false;
	// A missing body is logged but does not fail init; createView turns the creature inert
	// instead.
	_mainBody = getBodyInfo("MainBody").first;
	if (!_mainBody)
		CreatureLog::missingPart(kName, getName(), "MainBody");
	for (int i = 0; i < 4; ++i)
	{
		_fistBodies[i] = getBodyByName(kFistNames[i]);
		if (!_fistBodies[i])
			CreatureLog::missingPart(kName, getName(), kFistNames[i]);
	}
	// Without "Life" it keeps its own three lives; a life of 0 would die at the first touch.
	const Json::Value& properties = getCustomProperties();
	_maxLife = kDefaultLife;
	if (properties.isObject() && properties.isMember("Life"))
	{
		// A "Life" of 5 gives five lives; 0 or a negative number is logged and leaves the default.
		const int life = parallaxjson::readInt(properties, "Life", 0);
		if (life > 0)
			_maxLife = static_cast<float>(life);
		else
			Logger::getInstance()->log("Unborn " + getName() + " has no usable \"Life\"; it keeps 3");
	}
	_life = _maxLife;
	AttackFixtureCheck::check(*this, {"Fist1Left", "Fist2Left", "Fist1Right", "Fist2Right"});
	return true;
}

bool Unborn::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Unborn");
	_appearingParticles = findParticles("Appearing");
	_disappearingParticles = findParticles("Disappearing");
	if (!_skeleton)
		CreatureLog::missingPart(kName, getName(), "skeleton Unborn");
	// An inert creature still reports success, so the level loads on. Its bodies are disabled, and
	// it gets no controllers, no movement and no place in the entity manager.
	_inert = !_mainBody || !_skeleton;
	if (_inert)
	{
		if (_mainBody)
			_mainBody->SetEnabled(false);
		setFistsActive(false, false);
		return true;
	}
	// The controllers are created once here and reused at each switch, so values stored in them
	// last from one entry to the next.
	_noneState = _states.add(new UnbornNoneStateController());
	_attackJumpState = _states.add(new UnbornAttackJumpStateController());
	_attackSimpleState = _states.add(new UnbornAttackSimpleStateController());
	_birthState = _states.add(new UnbornBirthStateController());
	_deadState = _states.add(new UnbornDeadStateController());
	_deathState = _states.add(new UnbornDeathStateController());
	_hardDeathState = _states.add(new UnbornHardDeathStateController());
	_movingState = _states.add(new UnbornMovingStateController());
	_standingState = _states.add(new UnbornStandingStateController());
	_takeDamageState = _states.add(new UnbornTakeDamageStateController());
	_appearingState = _states.add(new UnbornAppearingStateController());
	for (const auto& mix : kMixes)
		_skeleton->setMix(mix[0], mix[1], 0.2f);
	_movement = std::make_unique<BodyMovementController>(_mainBody);
	EntityManager::getInstance()->add(this);
	for (const std::string* id :
	     {&SoundId::UNBORN_TAKE_KNIFE_DAMAGE, &SoundId::UNBORN_DEATH, &SoundId::UNBORN_DEATH_WHISPER})
		_soundsById[*id] = createSound(*id, false);
	for (const std::string* id :
	     {&SoundId::LIGHT_EXIT, &SoundId::PRINCESS_IMPACT, &SoundId::PRINCESS_CRACK, &SoundId::UNBORN_TAKE_DAMAGE})
		_soundsById[*id] = createSoundOnBody(_mainBody, *id, false);
	// This comes last because the switch hands the movement and the skeleton to the state through
	// parts().
	setNoneState();
	return true;
}

// Life and current state are not written to the record, and load reads nothing back.
ObjectState* Unborn::save()
{
	return new ObjectState(Json::Value(Json::objectValue), &getStateKey());
}

int Unborn::getType()
{
	return ObjectType::Unborn;
}

// The pointers are borrowed: the movement stays owned by this creature.
CreatureParts<Unborn> Unborn::parts()
{
	return CreatureParts<Unborn>{this, _movement.get(), getMainBody(), _skeleton};
}

// The state setters all pass through here, so this one check keeps an inert creature without a
// state.
void Unborn::switchTo(UnbornStateController* state)
{
	if (!_inert)
		_states.switchTo(state, parts());
}

void Unborn::setNoneState()
{
	switchTo(_noneState);
}

void Unborn::setAppearingState()
{
	switchTo(_appearingState);
}

void Unborn::setStandingState()
{
	switchTo(_standingState);
}

void Unborn::setBirthState()
{
	switchTo(_birthState);
}

void Unborn::setAttackSimpleState()
{
	switchTo(_attackSimpleState);
}

void Unborn::setAttackJumpState()
{
	switchTo(_attackJumpState);
}

void Unborn::setTakeDamageState()
{
	switchTo(_takeDamageState);
}

void Unborn::setDeathState()
{
	switchTo(_deathState);
}

void Unborn::setHardDeathState()
{
	switchTo(_hardDeathState);
}

void Unborn::setDeadState()
{
	switchTo(_deadState);
}

void Unborn::setMovingState(int direction, float speedFactor)
{
	// Direction and speed are stored before the switch, so they are in place when the state is
	// entered. The pointer is null on an inert creature, whose controllers were not created.
	if (auto* moving = static_cast<UnbornMovingStateController*>(_movingState))
	{
		moving->direction = direction;
		moving->speedFactor = speedFactor;
	}
	switchTo(_movingState);
}

int Unborn::getStateId() const
{
	return _states.currentStateId(UnbornStateId::None);
}

float Unborn::speedFactorOf(void* argument)
{
	// The argument must point to a float, unlike the spider's speed kind, which is an int.
	return argument ? *static_cast<float*>(argument) : 0.5f;
}

void Unborn::fixedUpdate(float dt)
{
	// The state goes first because it may change the facing or the pose, and the fists are placed
	// from both.
	_states.update(dt);
	placeFists();
}

void Unborn::placeFists()
{
	if (!_movement || !_skeleton)
		return;
	const bool left = _movement->facing == 1;
	// This runs at each fixed step, so a fist setting made elsewhere lasts only until the next
	// one.
	setFistsActive(left, !left);
	BaseLevelWorld* world = getWorld();
	engine::Node* layer = world ? world->getMainLayer() : nullptr;
	if (!layer)
		return;
	const char* const bones[2] = {"fist", "fist2"};
	for (int i = 0; i < 2; ++i)
	{
		// Both sides share the same two bones. Facing 1 uses bodies 0 and 1, any other facing 2
		// and 3: for i = 1 facing right, the "fist2" bone moves body 3, "Fist2Right".
		b2Body* fist = _fistBodies[left ? i : i + 2];
		if (!fist)
			continue;
		const skeleton::Bone* bone = _skeleton->findBone(bones[i]);
		if (!bone)
		{
			CreatureLog::missingPart(kName, getName(), std::string("bone ") + bones[i]);
			continue;
		}
		moveBodyToSpineBone(fist, _skeleton, bone, layer, 180.0f, !left);
	}
}

void Unborn::setFistsActive(bool left, bool right)
{
	for (int i = 0; i < 4; ++i)
		if (_fistBodies[i])
			_fistBodies[i]->SetEnabled(i < 2 ? left : right);
}

DamageInfo* Unborn::getDamageInfo(DamageItem* item)
{
	return _states.getDamageInfo(item);
}

void Unborn::takeDamage(DamageInfo* info)
{
	// The state decides whether a blow counts: one that does not pass the event on to handleDamage
	// leaves the creature unhurt.
	sendEvent(UnbornEvent::Damage, info);
}

void Unborn::sendEvent(int event, void* argument)
{
	_states.handleEvent(event, argument);
}

void Unborn::handleDamage(DamageInfo* info)
{
	const PlayerAttackDamageInfo* blow = CreatureDamage::playerBlow(info);
	// Damage that is not a player's blow is ignored. The serial makes one swing count once, even
	// when it touches the creature several times.
	if (!blow || !_hitGuard.accept(blow->attackSerial))
		return;
	// The last argument tells whether this blow kills, so it is worked out before the life
	// changes.
	CreatureDamage::reportPlayerHit(this, info, _life <= 1.0f);
	CreatureEffects::emitAtBodyUnfiltered(hitParticles, _mainBody, 1.0f);
	const bool strong = CreatureDamage::isStrongAttack(*blow);
	// A blow takes one life, strong or weak. With 3 lives the first two leave 2 and 1, and the
	// third ends here. Strength only chooses between the hard and the plain death.
	if (_life <= 1.0f)
	{
		_life = 0.0f;
		startSound(SoundId::UNBORN_TAKE_DAMAGE);
		if (strong)
		{
			if (hardDeathCallback)
				hardDeathCallback();
			setHardDeathState();
		}
		else
		{
			if (deathCallback)
				deathCallback();
			setDeathState();
		}
		return;
	}
	startSound(SoundId::UNBORN_TAKE_KNIFE_DAMAGE);
	// The life is lowered before the callbacks, so they see what is left.
	_life -= 1.0f;
	// The second test repeats !strong so that a strong blow without a callback is not told as a
	// weak one.
	if (strong && strongHitCallback)
		strongHitCallback();
	else if (!strong && weakHitCallback)
		weakHitCallback();
	setTakeDamageState();
}

void Unborn::setInPlay(bool inPlay)
{
	// An inert creature may lack the main body or the skeleton, both used below without a check.
	if (_inert)
		return;
	if (inPlay)
		EntityManager::getInstance()->add(this);
	else if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
	// The fist bodies are not touched here; setFistsActive switches them.
	_mainBody->SetEnabled(inPlay);
	_skeleton->setVisible(inPlay);
}

void Unborn::setTransform(float x, float y, float angle)
{
	if (!_mainBody)
		return;
	_mainBody->SetTransform(b2Vec2(x, y), angle);
	if (BodyUserData* data = BodyUserData::of(_mainBody))
	{
		// Previous and rendered pose get the same values, so interpolation has no distance to
		// cover: a jump from x 2 to x 10 is drawn at 10 at once.
		data->previousX = data->renderedX = x;
		data->previousY = data->renderedY = y;
		data->previousAngle = data->renderedAngle = angle;
	}
	// The skeleton and particles are brought along now rather than at a later update.
	if (_skeleton)
		_skeleton->updateRootMotion();
	if (_appearingParticles)
		_appearingParticles->interpolationUpdate(1.0f);
}

void Unborn::emitImpactParticles()
{
	// The point lies in the body's own frame, so it turns with the body.
	CreatureEffects::emitAtLocalPoint(impactParticles, _mainBody, b2Vec2(0.0f, -0.995f), 1.0f);
}

void Unborn::emitHardDeathParticles()
{
	CreatureEffects::emitAtBodyUnfiltered(hardDeathParticles, _mainBody, 1.0f);
}

void Unborn::restartAppearingParticles()
{
	if (_appearingParticles)
		_appearingParticles->resetSystem();
}

void Unborn::restartDisappearingParticles()
{
	if (_disappearingParticles)
		_disappearingParticles->resetSystem();
}

void Unborn::startSound(const std::string& id)
{
	// find is used rather than the index operator, which would add an empty entry for an unknown
	// id. An unknown id or a null sound stays silent.
	auto found = _soundsById.find(id);
	if (found != _soundsById.end() && found->second)
		found->second->start();
}
