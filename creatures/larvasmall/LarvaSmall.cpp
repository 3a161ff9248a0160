/*
 * Ties the small larva's bodies, skeleton, sounds and life together and lets a state object decide
 * its behaviour. The set...State methods build a new state and pass it through switchTo, and
 * events, damage queries and fixed updates are forwarded to the current one. Damage makes a round
 * trip: takeDamage sends an event, and a state that can be hurt calls back into takeHit. Two
 * mirrored sets of part bodies exist, and only the set for the side it faces is switched on while
 * it is being stepped.
 */
#include "creatures/larvasmall/LarvaSmall.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "creatures/common/CreatureDamage.h"
#include "creatures/common/CreatureEffects.h"
#include "creatures/common/CreatureLog.h"
#include "creatures/common/CreatureStateKeys.h"
#include "creatures/larvasmall/LarvaSmallAppearingStateController.h"
#include "creatures/larvasmall/LarvaSmallBirthStateController.h"
#include "creatures/larvasmall/LarvaSmallBiteStateController.h"
#include "creatures/larvasmall/LarvaSmallDeathStateController.h"
#include "creatures/larvasmall/LarvaSmallLieStateController.h"
#include "creatures/larvasmall/LarvaSmallMovingStateController.h"
#include "creatures/larvasmall/LarvaSmallTakeDamageStateController.h"
#include "creatures/larvasmall/LarvaSmallTurnStateController.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "platform/skeleton/Bone.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

namespace
{
const char* const kName = "LarvaSmall";
// Placement order, with the bone each part follows.
const char* const kLeftParts[8] = {"HeadLeft", "TopMaxillaLeft", "BottomMaxillaLeft", "Body1Left",
                                   "Body2Left", "Body3Left",      "Tail1Left",         "Tail2Left"};
const char* const kRightParts[8] = {"HeadRight", "TopMaxillaRight", "BottomMaxillaRight", "Body1Right",
                                    "Body2Right", "Body3Right",      "Tail1Right",         "Tail2Right"};
// One index links all three tables: entry 1, head2, places TopMaxillaLeft or TopMaxillaRight. A
// part added to one table has to be added to the others and to the loops that count to 8.
const char* const kBones[8] = {"bone6", "head2", "head1", "bone5", "bone4", "bone3", "bone2", "bone"};

// Each pair is one direction of change, so Lie to Crawl and Crawl to Lie are listed separately.
const char* const kMixes[][2] = {{"Birth", "Lie"},    {"Birth", "Crawl"}, {"Turning", "Crawl"}, {"Turning", "Lie"},
                                 {"Crawl", "Turning"}, {"Crawl", "Lie"},  {"Crawl", "Death"},   {"Lie", "Turning"},
                                 {"Lie", "Crawl"},    {"Lie", "Death"},   {"Death", "Dead"}};
} // namespace

LarvaSmall::LarvaSmall() = default;

LarvaSmall::~LarvaSmall()
{
	// The states' animation callbacks hold raw pointers to this larva, so they are cut off before
	// it goes.
	if (_skeleton)
	{
		_skeleton->setCompleteListener(nullptr);
		_skeleton->setEventListener(nullptr);
	}
	if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
}

// Missing bodies are logged but do not fail the load; a null part is skipped wherever the parts
// are used.
bool LarvaSmall::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyByTypeName("MainBody");
	if (!_mainBody)
		CreatureLog::missingPart(kName, getName(), "MainBody");
	for (int i = 0; i < 8; ++i)
	{
		_leftBodies[i] = getBodyByTypeName(kLeftParts[i]);
		_rightBodies[i] = getBodyByTypeName(kRightParts[i]);
		if (!_leftBodies[i])
			CreatureLog::missingPart(kName, getName(), kLeftParts[i]);
		if (!_rightBodies[i])
			CreatureLog::missingPart(kName, getName(), kRightParts[i]);
	}
	AttackFixtureCheck::check(*this);
	return true;
}

bool LarvaSmall::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("LarvaSmall");
	if (!_skeleton)
		CreatureLog::missingPart(kName, getName(), "skeleton LarvaSmall");
	// Without its body or its picture it can do nothing: it stays switched off.
	_inert = !_mainBody || !_skeleton;
	// An inert larva still reports success to the level. It gets no movement and is not added to
	// the entity manager, and the _inert checks in the other methods keep them from using the null
	// pointers.
	if (_inert)
	{
		if (_mainBody)
			_mainBody->SetEnabled(false);
		if (_skeleton)
			_skeleton->setVisible(false);
		setLeftBodiesActive(false);
		setRightBodiesActive(false);
		_enabled = false;
		return true;
	}
	_movement = std::make_unique<BodyMovementController>(_mainBody);
	_movement->rayStep = 0.15f;
	_movement->calculateRayOrigins();
	_movement->calculateRaySpacing();
	EntityManager::getInstance()->add(this);
	for (const auto& mix : kMixes)
		_skeleton->setMix(mix[0], mix[1], 0.2f);
	const std::string* ids[SoundCount] = {&SoundId::SMALL_LARVA_BIRTH_SCREAM, &SoundId::SMALL_LARVA_DEATH_SCREAM,
	                                      &SoundId::SMALL_LARVA_LIGHT_DAMAGE, &SoundId::SMALL_LARVA_SHOVEL_DAMAGE};
	for (int i = 0; i < SoundCount; ++i)
		_sounds[i] = createSoundOnBody(_mainBody, *ids[i], false);
	return true;
}

int LarvaSmall::getType()
{
	return ObjectType::LarvaSmall;
}

b2Body* LarvaSmall::getSideBody(bool left, int index) const
{
	if (index < 0 || index >= 8)
		return nullptr;
	return left ? _leftBodies[index] : _rightBodies[index];
}

CreatureParts<LarvaSmall> LarvaSmall::parts()
{
	return CreatureParts<LarvaSmall>{this, _movement.get(), getMainBody(), _skeleton};
}

// Takes ownership of the state. An inert larva never hands it to the state machine, so it has to
// be deleted here; deleting the null from clearState does nothing.
void LarvaSmall::switchTo(LarvaSmallStateController* state)
{
	if (_inert)
	{
		delete state;
		return;
	}
	_states.setState(state, parts());
}

void LarvaSmall::setAppearingState()
{
	switchTo(new LarvaSmallAppearingStateController());
}

void LarvaSmall::setBirthState()
{
	switchTo(new LarvaSmallBirthStateController());
}

void LarvaSmall::setLieState()
{
	switchTo(new LarvaSmallLieStateController());
}

void LarvaSmall::setTurnState()
{
	switchTo(new LarvaSmallTurnStateController());
}

void LarvaSmall::setMovingState(int direction)
{
	switchTo(new LarvaSmallMovingStateController(direction));
}

void LarvaSmall::setBiteState()
{
	switchTo(new LarvaSmallBiteStateController());
}

void LarvaSmall::setTakeDamageState()
{
	switchTo(new LarvaSmallTakeDamageStateController());
}

void LarvaSmall::setDeathState()
{
	switchTo(new LarvaSmallDeathStateController(false));
}

void LarvaSmall::setLightDeathState()
{
	switchTo(new LarvaSmallDeathStateController(true));
}

void LarvaSmall::setLightDeathOverState()
{
	auto* over = new LarvaSmallDeathStateController(true);
	// Set before the switch, so entering the state returns at once with no scream or animation,
	// and the id reads DeathFinished rather than DeathRunning.
	over->finished = true;
	switchTo(over);
}

void LarvaSmall::clearState()
{
	switchTo(nullptr);
}

int LarvaSmall::getStateId() const
{
	return _states.currentStateId(LarvaSmallStateId::NoController);
}

// Enabling leaves the part bodies alone, since placeBodies switches on the right side at the next
// fixed update. Disabling has to switch both sides off, because the larva is also taken out of the
// entity manager.
void LarvaSmall::setEnabled(bool enabled)
{
	if (_inert)
		return;
	_enabled = enabled;
	_mainBody->SetEnabled(enabled);
	_skeleton->setVisible(enabled);
	if (enabled)
	{
		// Checked first, so enabling twice does not register the larva twice.
		if (!EntityManager::getInstance()->contains(this))
			EntityManager::getInstance()->add(this);
		return;
	}
	if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
	setLeftBodiesActive(false);
	setRightBodiesActive(false);
}

void LarvaSmall::setLeftBodiesActive(bool active)
{
	for (b2Body* body : _leftBodies)
		if (body)
			body->SetEnabled(active);
}

void LarvaSmall::setRightBodiesActive(bool active)
{
	for (b2Body* body : _rightBodies)
		if (body)
			body->SetEnabled(active);
}

void LarvaSmall::fixedUpdate(float dt)
{
	if (_inert)
		return;
	// Parts are placed before the state runs, so they follow the pose and facing left by the
	// previous step.
	placeBodies();
	_states.update(dt);
	_hitTimer += dt;
}

int LarvaSmall::getFacing() const
{
	return _movement ? _movement->facing : 0;
}

void LarvaSmall::setFacing(int facing)
{
	if (facing != 1 && facing != 2)
	{
		Logger::getInstance()->log("LarvaSmall " + getName() + ": facing " + std::to_string(facing) + " refused");
		return;
	}
	if (_movement)
		_movement->facing = facing;
}

// Switches the sides on and off first, then moves the active parts to their bones. Without a main
// layer the switch still happens but the parts stay where they are.
void LarvaSmall::placeBodies()
{
	const int facing = getFacing();
	if (facing != 1 && facing != 2)
		return;
	const bool left = facing == 1;
	setLeftBodiesActive(left);
	setRightBodiesActive(!left);
	BaseLevelWorld* world = getWorld();
	engine::Node* layer = world ? world->getMainLayer() : nullptr;
	if (!layer)
		return;
	for (int i = 0; i < 8; ++i)
	{
		b2Body* part = left ? _leftBodies[i] : _rightBodies[i];
		if (!part)
			continue;
		const skeleton::Bone* bone = _skeleton->findBone(kBones[i]);
		if (!bone)
		{
			CreatureLog::missingPart(kName, getName(), std::string("bone ") + kBones[i]);
			continue;
		}
		moveBodyToSpineBone(part, _skeleton, bone, layer, left ? 180.0f : -180.0f, !left);
	}
}

DamageInfo* LarvaSmall::getDamageInfo(DamageItem* item)
{
	return _states.getDamageInfo(item);
}

void LarvaSmall::takeDamage(DamageInfo* info)
{
	sendEvent(LarvaSmallEvent::Damage, info);
}

void LarvaSmall::sendEvent(int event, void* argument)
{
	_states.handleEvent(event, argument);
}

// Crossing rays kill at once, whatever life is left and without regard to the cooldown. A player's
// blow counts only when hitCooldown has passed since the last one that counted: at 0.8, a second
// blow 0.5 s later makes the sound but does no harm. With life 3, a blow of 1 leaves 2, and a blow
// of 3 kills.
void LarvaSmall::takeHit(DamageInfo* info)
{
	if (!info)
		return;
	const float damage = info->getDamage();
	if (damage <= 0.0f)
		return;
	const int type = info->getType();
	if (type == DamageType::CrossingRaysDamageInfo)
	{
		setLightDeathState();
		return;
	}
	if (type != DamageType::PlayerAttackDamageInfo)
		return;
	startSound(ShovelDamage);
	if (_hitTimer < hitCooldown)
		return;
	_hitTimer = 0.0f;
	// Reported before _life changes, because the last argument compares the damage with the life
	// it had when struck.
	CreatureDamage::reportPlayerHit(this, info, damage >= _life);
	if (damage >= _life)
	{
		_life = 0.0f;
		setDeathState();
		return;
	}
	_life -= damage;
	// The particles appear at the first contact point, or else at the struck fixture's body, or
	// else at the larva's main body.
	const std::vector<b2Vec2> points = info->getContactPoints();
	b2Vec2 at = _mainBody->GetPosition();
	if (!points.empty())
		at = points.front();
	else if (info->damagedFixture)
		at = info->damagedFixture->GetBody()->GetPosition();
	CreatureEffects::emitAt(hitParticles, at, 0.0f, nullptr, 1.0f);
	setTakeDamageState();
}

void LarvaSmall::startSound(Sound sound)
{
	if (sound >= 0 && sound < SoundCount && _sounds[sound])
		_sounds[sound]->start();
}

// Stores the state only by id, so what a state keeps in its own fields, such as a bite in
// progress, is lost.
ObjectState* LarvaSmall::save()
{
	Json::Value state(Json::objectValue);
	state["isEnabled"] = _enabled;
	state["State"] = getStateId();
	state["_life"] = _life;
	state["Direction"] = _movement ? _movement->facing : 1;
	return new ObjectState(state, &getStateKey());
}

// Life, facing and the enabled flag are restored before the state is made, so the new state starts
// from the saved values. States without a case of their own, such as Bite, Moving and Turn, come
// back as Lie.
bool LarvaSmall::load(ObjectState* record)
{
	if (_inert)
		return true;
	const Json::Value state = CreatureStateKeys::stateOf(record);
	const bool enabled = CreatureStateKeys::readBool(state, "isEnabled");
	_life = CreatureStateKeys::readFloat(state, "_life");
	const int direction = CreatureStateKeys::readInt(state, "Direction");
	if (_movement)
		_movement->facing = direction;
	setEnabled(enabled);
	switch (CreatureStateKeys::readInt(state, "State"))
	{
	case LarvaSmallStateId::NoController:
		clearState();
		break;
	// The death plays again from its start, and its completion then switches the larva off. The
	// record does not tell a burnt larva from a struck one, so it replays as struck.
	case LarvaSmallStateId::DeathRunning:
		setDeathState();
		break;
	// Burnt and put back in the pool: brought back alive it would stay hidden and out of the pool.
	case LarvaSmallStateId::DeathFinished:
		setLightDeathOverState();
		break;
	case LarvaSmallStateId::Birth:
		setBirthState();
		break;
	case LarvaSmallStateId::Appearing:
		setAppearingState();
		break;
	default:
		setLieState();
		break;
	}
	return true;
}
