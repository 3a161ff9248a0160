/*
 * Holds a bomb's parts and leaves its behaviour to a state object. createView looks up the
 * skeleton, sparks and sounds and ends in the None state; from then on fixedUpdate, damage and
 * events are passed to whichever state is current, and the switchTo methods put a new one in its
 * place. The states work on the same skeleton and body, so once either is gone no further switch
 * takes place.
 */
#include "bosses/bombs/BossOtherBomb.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "bosses/bombs/BossOtherBombBirthStateController.h"
#include "bosses/bombs/BossOtherBombCodes.h"
#include "bosses/bombs/BossOtherBombDeathStateController.h"
#include "bosses/bombs/BossOtherBombExplodeStateController.h"
#include "bosses/bombs/BossOtherBombFlyStateController.h"
#include "bosses/bombs/BossOtherBombNoneStateController.h"
#include "bosses/bombs/BossOtherBombStandStateController.h"
#include "level/world/BaseLevelWorld.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>

#include <string>

namespace
{
// Blend time for one direction only: Fly to Death takes 0.2 s, Death back to Fly 0.1 s.
struct Mix
{
	const char* from;
	const char* to;
	float seconds;
};

const Mix kMixes[] = {
	{"Fly", "Death", 0.2f},     {"Fly", "Birth", 0.2f},      {"Death", "Fly", 0.1f},
	{"Death", "Stand", 0.1f},   {"Explode", "Fly", 0.2f},    {"Explode", "Stand", 0.2f},
	{"Birth", "Fly", 0.2f},     {"Stand", "Explode", 0.1f},  {"Stand", "Death", 0.1f},
};
} // namespace

BossOtherBomb::~BossOtherBomb()
{
	dropParts();
}

// May run twice, from removeFromWorld and then from the destructor; the second time the skeleton
// is already null and its listeners are skipped.
void BossOtherBomb::dropParts()
{
	// The skeleton is released after this by the base class: no listener may reach a freed state.
	if (_skeleton)
	{
		_skeleton->setCompleteListener(nullptr);
		_skeleton->setEventListener(nullptr);
	}
	_states.clear();
	_skeleton = nullptr;
	_sparks = nullptr;
	_mainBody = nullptr;
}

void BossOtherBomb::removeFromWorld()
{
	if (EntityManager* entities = EntityManager::peekInstance())
		entities->remove(this);
	dropParts();
	DefaultWorldObject::removeFromWorld();
}

bool BossOtherBomb::init()
{
	const bool done = DefaultWorldObject::init();
	// Must name the base class: this class's own getMainBody only returns _mainBody, the field
	// being filled here.
	_mainBody = BaseWorldObject::getMainBody();
	AttackFixtureCheck::check(*this);
	return done;
}

int BossOtherBomb::getType()
{
	return kBossOtherBombType;
}

// Needs _mainBody from init; called earlier, it would log a missing main body and leave the bomb
// inert.
bool BossOtherBomb::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("BossOtherBombImage");
	_sparks = findParticles("ExplosionSparks");
	std::string missing;
	if (!_mainBody)
		missing = "main body";
	else if (!_skeleton)
		missing = "skeleton BossOtherBombImage";
	else if (!_skeleton->findBone("root") || !_skeleton->findBone("wave"))
		missing = "bones root and wave";
	if (!missing.empty())
	{
		// Without its parts it could neither fly nor measure its blast: it never takes part.
		if (_skeleton)
			_skeleton->setVisible(false);
		if (_mainBody)
			_mainBody->SetEnabled(false);
		// switchTo tests this pointer, so clearing it makes the bomb refuse any state from here
		// on, though creation still reports success.
		_skeleton = nullptr;
		Logger::getInstance()->log("BossOtherBomb " + getName() + " has no " + missing + "; it stays inert");
		return true;
	}
	_birthSound = createSoundOnBody(_mainBody, "BOSS_OTHER_BOMB_BIRTH", false);
	_deathSound = createSoundOnBody(_mainBody, "BOSS_OTHER_BOMB_DEATH", false);
	_explosionSound = createSoundOnBody(_mainBody, "BOSS_OTHER_BOMB_EXPLOSION", false);
	_sparkSound = createSoundOnBody(_mainBody, "BOSS_OTHER_BOMB_SPARK", false);
	for (const Mix& mix : kMixes)
		_skeleton->setMix(mix.from, mix.to, mix.seconds);
	switchToNone();
	return true;
}

ObjectState* BossOtherBomb::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = getStateId();
	return new ObjectState(state, &getStateKey());
}

bool BossOtherBomb::load(ObjectState* record)
{
	if (!record || !record->getState().isObject())
		return true;
	const Json::Value state = record->getState();
	// Only None is restored. A saved Fly (0) or Explode (2), like a missing or malformed record,
	// leaves the present state alone and still returns true.
	if (state["State"].isInt() && state["State"].asInt() == BossOtherBombStateId::None && _skeleton && _mainBody)
		switchToNone();
	return true;
}

void BossOtherBomb::fixedUpdate(float step)
{
	_states.update(step);
}

DamageInfo* BossOtherBomb::getDamageInfo(DamageItem* item)
{
	return _states.getDamageInfo(item);
}

void BossOtherBomb::takeDamage(DamageInfo* info)
{
	_states.sendEvent(BossOtherBombEvent::Damage, info);
}

void BossOtherBomb::sendEvent(int event, void* argument)
{
	_states.sendEvent(event, argument);
}

// A request, not a command: the current state decides. Fly switches to Explode, while Birth, Death
// and Explode ignore it.
void BossOtherBomb::explode()
{
	_states.sendEvent(BossOtherBombEvent::Explode);
}

// Takes ownership of the state, which goes to the state machine or is deleted here. wire comes
// first because a state's enter already uses its owner.
void BossOtherBomb::switchTo(BossOtherBombStateController* state)
{
	// A bomb without its parts (never had them, or removed) takes no state.
	if (!_skeleton || !_mainBody)
	{
		delete state;
		return;
	}
	state->wire(this, _skeleton, _mainBody);
	_states.setState(state);
}

void BossOtherBomb::switchToBirth()
{
	switchTo(new BossOtherBombBirthStateController());
}

void BossOtherBomb::switchToStand()
{
	switchTo(new BossOtherBombStandStateController());
}

void BossOtherBomb::switchToFly()
{
	switchTo(new BossOtherBombFlyStateController());
}

void BossOtherBomb::switchToExplode()
{
	switchTo(new BossOtherBombExplodeStateController());
}

void BossOtherBomb::switchToDeath()
{
	switchTo(new BossOtherBombDeathStateController());
}

void BossOtherBomb::switchToNone()
{
	switchTo(new BossOtherBombNoneStateController());
}

int BossOtherBomb::getStateId() const
{
	return _states.getStateId(BossOtherBombStateId::None);
}

void BossOtherBomb::placeAt(float x, float y, float angle)
{
	if (_mainBody)
		teleport(b2Vec2(x, y), angle);
}

// Read from the bones' present pose, so the value changes as the animation moves them. It shares
// the root bone and layer with getDistanceFromRoot, which makes the two comparable.
float BossOtherBomb::getExplosionRadius() const
{
	if (!_skeleton || !_world)
		return 0.0f;
	return spineBoneDistance(_skeleton, _world->getLayer("MAIN_LAYER"), "wave", "root");
}

float BossOtherBomb::getDistanceFromRoot(b2Body* body) const
{
	if (!_skeleton || !_world || !body)
		return 0.0f;
	const engine::Vec2 root = spineBonePositionByName(_skeleton, "root", _world->getLayer("MAIN_LAYER"));
	return (body->GetPosition() - b2Vec2(root.x, root.y)).Length();
}

// Box2D doesn't allow SetEnabled during a world step, so don't call this from a contact callback.
void BossOtherBomb::setAlive(bool alive)
{
	if (_mainBody)
		_mainBody->SetEnabled(alive);
	if (_skeleton)
		_skeleton->setVisible(alive);
	if (alive)
		EntityManager::getInstance()->add(this);
	else if (EntityManager* entities = EntityManager::peekInstance())
		entities->remove(this);
}
