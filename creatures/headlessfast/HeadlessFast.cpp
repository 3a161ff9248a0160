/*
 * Holds the bodies, skeleton, sounds and settings of the fast headless and leaves its behaviour to
 * one current state object. init() reads the level properties, then createView() builds the
 * movement and enters the None state; initialiseState() or load() picks the state it really starts
 * in. After that fixedUpdate() places the hand's damage body and updates the state, while commands
 * and damage reach that state as events. The state setters go through setState(), which accepts
 * nothing once the object is inert.
 */
#include "creatures/headlessfast/HeadlessFast.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "creatures/common/CreatureBehaviours.h"
#include "creatures/common/CreatureEffects.h"
#include "creatures/common/CreatureLog.h"
#include "creatures/common/CreatureStateKeys.h"
#include "creatures/headlessfast/HeadlessFastAttackStateController.h"
#include "creatures/headlessfast/HeadlessFastDashStateController.h"
#include "creatures/headlessfast/HeadlessFastMovingStateController.h"
#include "creatures/headlessfast/HeadlessFastNoneStateController.h"
#include "creatures/headlessfast/HeadlessFastSimpleDeathStateController.h"
#include "creatures/headlessfast/HeadlessFastSitStateController.h"
#include "creatures/headlessfast/HeadlessFastStandingStateController.h"
#include "creatures/headlessfast/HeadlessFastTakeDamageStateController.h"
#include "level/world/BaseLevelWorld.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/display/ParticlesBody.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "objects/triggers/FallBody.h"
#include "view/parallax/ParallaxJson.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include "platform/skeleton/Bone.h"

#include <box2d/b2_body.h>

#include <cmath>

namespace
{
const char* const kName = "HeadlessFast";

// Addresses are stored instead of copies, so the table does not depend on the id strings having
// been constructed before it; they are read only in createView().
const std::string* const kSounds[] = {&SoundId::HEADLESS_FAST_TAKE_SHOVEL_DAMAGE_SOFT,
                                      &SoundId::HEADLESS_FAST_TAKE_SHOVEL_DAMAGE_HARD,
                                      &SoundId::HEADLESS_FAST_SEE_PLAYER};

// Each pair is from, to, so a blend in both directions needs two entries: Stand to Walk and Walk
// to Stand are both listed, while Sit to GetUp has no reverse.
const char* const kMixes[][2] = {
	{"Sit", "GetUp"}, {"GetUp", "Stand"}, {"GetUp", "TakeDamage"}, {"Stand", "Walk"}, {"Stand", "TakeDamage"},
	{"Walk", "Stand"}, {"Walk", "TakeDamage"}, {"Walk", "Attack"}, {"Walk", "Die"}, {"Attack", "Walk"},
	{"Attack", "Stand"}, {"Attack", "TakeDamage"}, {"Attack", "Die"}, {"TakeDamage", "Stand"},
	{"TakeDamage", "Walk"}, {"TakeDamage", "Die"}, {"TakeDamage", "TakeDamage"}, {"Walk", "Dash"},
	{"Dash", "Walk"}, {"Dash", "Attack"}, {"Attack", "Dash"}, {"TakeDamage", "Attack"}, {"TakeDamage", "Dash"}};
} // namespace

HeadlessFast::HeadlessFast() = default;

HeadlessFast::~HeadlessFast()
{
	// The node may outlive us in the tree: nothing of ours may be called from it any more.
	if (_skeleton)
	{
		_skeleton->stopAllActions();
		_skeleton->setCompleteListener(nullptr);
		_skeleton->setEventListener(nullptr);
	}
	// Leaving the manager here keeps it from holding a pointer to a destroyed object; without a
	// manager there is nothing to leave.
	if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
}

bool HeadlessFast::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	_damageBody = getBodyByName("DamageBody");
	// A missing body is only logged and init() still succeeds. createView() then makes the object
	// inert if it was the main body; without the damage body it still plays, but has no hand to
	// hit with.
	if (!_mainBody)
		CreatureLog::missingPart(kName, getName(), "MainBody");
	if (!_damageBody)
		CreatureLog::missingPart(kName, getName(), "DamageBody");

	const Json::Value& properties = getCustomProperties();
	const std::string initial = parallaxjson::readString(properties, "InitialState", "SIT");
	// Any text other than STAND or NONE, a misspelt one included, means SIT.
	_initialState = initial == "STAND" ? STAND : initial == "NONE" ? NONE : SIT;
	// Only the exact text LEFT gives 1; everything else faces right, 2.
	_direction = parallaxjson::readString(properties, "Direction", "LEFT") == "LEFT" ? 1 : 2;
	_maxLife = parallaxjson::readFloat(properties, "Life", 1.0f);
	_life = _maxLife;
	_walkSpeed = parallaxjson::readFloat(properties, "WalkSpeed", 5.5f);
	minDistanceToStand = parallaxjson::readFloat(properties, "MinDistanceToStand", 1.0f);
	minDistanceToFollowPlayer = parallaxjson::readFloat(properties, "MinDistanceToFollowPlayer", 1.0f);
	minDistanceToDash = parallaxjson::readFloat(properties, "MinDistanceToDash", 7.0f);
	minDistanceToAttack = parallaxjson::readFloat(properties, "MinDistanceToAttack", 1.0f);
	_dashSpeed = parallaxjson::readFloat(properties, "DashSpeed", 9.5f);
	AttackFixtureCheck::check(*this, {"DamageBody"});
	return true;
}

bool HeadlessFast::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("HeadlessFastImage");
	if (!_skeleton)
		CreatureLog::missingPart(kName, getName(), "skeleton HeadlessFastImage");
	// Without its body or its picture it cannot walk or be seen: it stays out of play for good.
	_inert = !_mainBody || !_skeleton;
	if (_inert)
	{
		// This path returns before _movement is created, so code that can run on an inert object
		// has to test _inert or _movement first.
		setBodiesActive(false);
		return true;
	}
	_movement = std::make_unique<BodyMovementController>(_mainBody);
	_movement->facing = _direction;
	for (const auto& mix : kMixes)
		_skeleton->setMix(mix[0], mix[1], 0.2f);
	_dashDust = findParticles("DashDust");
	// The dust stays off until a dash starts it through startDashDust().
	if (_dashDust)
		_dashDust->stopSystem();
	for (const std::string* id : kSounds)
		_soundsById[*id] = createSoundOnNode(_skeleton, *id, false);
	FallBody::captureOverlappingFixtures(_mainBody, _mainBody->GetTransform());
	// parts() hands the movement and the skeleton to the new state, so both must be set before
	// this first switch.
	setNoneState();
	return true;
}

int HeadlessFast::getType()
{
	return ObjectType::Headless; // the fast kind shares the type
}

CreatureParts<HeadlessFast> HeadlessFast::parts()
{
	return CreatureParts<HeadlessFast>{this, _movement.get(), getMainBody(), _skeleton};
}

void HeadlessFast::fixedUpdate(float dt)
{
	// The hand body is placed before the state runs, so a turn made by the state in this step
	// shows in the hand only at the next one.
	placeDamageBody();
	_states.update(dt);
}

// Ties the damage body to the hand bone, so that the swing hits where the picture shows the hand.
// The bone follows the skeleton, and the angle and the last flag depend on the facing; a facing
// other than 1 or 2 leaves the body where it was.
void HeadlessFast::placeDamageBody()
{
	if (!_damageBody || !_skeleton || !_movement)
		return;
	const skeleton::Bone* bone = _skeleton->findBone("hand4");
	BaseLevelWorld* world = getWorld();
	engine::Node* layer = world ? world->getMainLayer() : nullptr;
	if (!bone || !layer)
	{
		if (!bone)
			CreatureLog::missingPart(kName, getName(), "bone hand4");
		return;
	}
	if (_movement->facing == 2)
		moveBodyToSpineBone(_damageBody, _skeleton, bone, layer, 0.0f, true);
	else if (_movement->facing == 1)
		moveBodyToSpineBone(_damageBody, _skeleton, bone, layer, -180.0f, false);
	else
		return;
	// The position is dictated by the bone, so leftover velocity must go, or the physics step
	// would carry the body away from the hand.
	_damageBody->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	_damageBody->SetAngularVelocity(0.0f);
}

// The current state decides whether a touch hurts: the attack state returns a new
// HeadlessFastDamageInfo while its window is open and null otherwise.
DamageInfo* HeadlessFast::getDamageInfo(DamageItem* item)
{
	return _states.getDamageInfo(item);
}

void HeadlessFast::takeDamage(DamageInfo* info)
{
	_states.handleEvent(HeadlessFastEvent::Damage, info);
}

int HeadlessFast::getStateId() const
{
	return _states.currentStateId(HeadlessFastStateId::None);
}

// Writes the keys that load() reads back, so a renamed key or a renumbered state id breaks
// existing records.
ObjectState* HeadlessFast::save()
{
	Json::Value state(Json::objectValue);
	state["Enabled"] = _enabled;
	state["Life"] = _life;
	state["State"] = getStateId();
	// An inert object has no movement, so the facing from the level stands in for it.
	state["Direction"] = _movement ? _movement->facing : _direction;
	state["Opacity"] = _skeleton ? static_cast<int>(_skeleton->getOpacity()) : 255;
	return new ObjectState(state, &getStateKey());
}

bool HeadlessFast::load(ObjectState* record)
{
	// Reports success without touching anything; the check on _inert also protects the uses of
	// _skeleton and _movement below.
	if (!loadApplied || _inert)
		return true;
	const Json::Value state = CreatureStateKeys::stateOf(record);
	// The handler learns through wasRestored() that a record has already placed this creature.
	_restored = true;
	// A record without the opacity keeps the picture as it is.
	const int opacity = parallaxjson::readInt(state, "Opacity", _skeleton->getOpacity());
	// Clamped before the cast to a byte: 300 becomes 255, where the bare cast would wrap it to 44,
	// and -5 becomes 0.
	_skeleton->setOpacity(static_cast<GLubyte>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity));
	setEnabled(CreatureStateKeys::readBool(state, "Enabled"));
	_life = CreatureStateKeys::readFloat(state, "Life");
	const int facing = CreatureStateKeys::readInt(state, "Direction");
	// Other values leave the facing alone. This has to come before the switch, because the Moving
	// case passes the facing on.
	if (facing == 1 || facing == 2)
		_movement->facing = facing;
	switch (CreatureStateKeys::readInt(state, "State"))
	{
	// 6 is not among the ids in HeadlessFastStateId, but a record that holds it loads as dead,
	// just like 7.
	case 6:
	case HeadlessFastStateId::Dead:
		setDeadState();
		break;
	case HeadlessFastStateId::Sit:
		setSitState();
		break;
	case HeadlessFastStateId::Standing:
		setStandingState();
		break;
	case HeadlessFastStateId::Moving:
		setMovingState(_movement->facing);
		break;
	// The record keeps the state id but no animation time, so an attack, a flinch or a dash is
	// entered afresh instead of resumed midway.
	case HeadlessFastStateId::Attack:
		setAttackState();
		break;
	case HeadlessFastStateId::TakeDamage:
		setTakeDamageState();
		break;
	case HeadlessFastStateId::Dash:
		setDashState();
		break;
	default:
		// Taken for the None id and for any number not listed above.
		setNoneState();
		break;
	}
	FallBody::captureOverlappingFixtures(_mainBody, _mainBody->GetTransform());
	return true;
}

// With loadApplied cleared, load() and this method both ignore the record, so state and physics
// stay together as the level made them.
void HeadlessFast::loadPhysicsState(Json::Value state)
{
	if (loadApplied)
		DefaultWorldObject::loadPhysicsState(state);
}

void HeadlessFast::setState(HeadlessFastStateController* next)
{
	// setState() owns next, so a refused state has to be deleted here or it would leak.
	if (_inert)
	{
		delete next;
		return;
	}
	_states.setState(next, parts());
}

void HeadlessFast::setNoneState()
{
	setState(new HeadlessFastNoneStateController());
}

void HeadlessFast::setStandingState()
{
	setState(new HeadlessFastStandingStateController());
}

void HeadlessFast::setMovingState(int direction)
{
	setState(new HeadlessFastMovingStateController(direction));
}

void HeadlessFast::setSitState()
{
	setState(new HeadlessFastSitStateController());
}

void HeadlessFast::setSimpleDeathState()
{
	// False plays out a death happening now; setDeadState() passes true to the same controller for
	// a body that is already dead.
	setState(new HeadlessFastSimpleDeathStateController(false));
}

void HeadlessFast::setAttackState()
{
	setState(new HeadlessFastAttackStateController());
}

void HeadlessFast::setTakeDamageState()
{
	setState(new HeadlessFastTakeDamageStateController());
}

void HeadlessFast::setDashState()
{
	setState(new HeadlessFastDashStateController());
}

void HeadlessFast::setDeadState()
{
	setState(new HeadlessFastSimpleDeathStateController(true));
}

void HeadlessFast::initialiseState()
{
	if (_inert)
		return;
	// Facing goes back to the level's value before the state is entered, since a state may use it
	// from its enter(), as the dash does.
	_movement->facing = _direction;
	if (_initialState == STAND)
		setStandingState();
	else if (_initialState == NONE)
		setNoneState();
	else
		setSitState();
}

void HeadlessFast::stop()
{
	sendEvent(HeadlessFastEvent::Stop);
}

void HeadlessFast::sendEvent(int event, void* argument)
{
	_states.handleEvent(event, argument);
}

void HeadlessFast::setBodiesActive(bool active)
{
	// Either body may be null. Box2D forbids SetEnabled() while the world is stepping, so this
	// must not be reached from a contact callback.
	for (b2Body* body : {_mainBody, _damageBody})
		if (body)
			body->SetEnabled(active);
}

void HeadlessFast::setEnabled(bool enabled)
{
	// Remembers what was asked even when the object is inert, and save() writes that value; the
	// bodies and the fixed updates come on only if it is not inert.
	_enabled = enabled;
	setBodiesActive(enabled && !_inert);
	if (enabled && !_inert)
		EntityManager::getInstance()->add(this);
	else if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
}

bool HeadlessFast::isSideBlocked(int side) const
{
	// A one-sided platform beside it is no wall: it walks through those.
	return CreatureBehaviours::isSideBlocked(_movement.get(), side, false);
}

void HeadlessFast::emitBloodHit(const b2Filter& filter, const b2Vec2& position, float angle)
{
	if (!bloodHitParticles)
		return;
	// Place and filter go in before emit(), so that this burst already uses them.
	bloodHitParticles->setPosition(position, angle);
	bloodHitParticles->setParticlesFilter(filter);
	bloodHitParticles->emit(1.0f);
}

void HeadlessFast::emitBloodDead(const b2Filter& filter, const b2Vec2& position, float angle, float fraction)
{
	if (!bloodDeadParticles)
		return;
	bloodDeadParticles->setPosition(position, angle);
	bloodDeadParticles->setParticlesFilter(filter);
	bloodDeadParticles->emit(fraction);
}

void HeadlessFast::emitBloodHitAtBody()
{
	CreatureEffects::emitAtBody(bloodHitParticles, _mainBody, 1.0f);
}

void HeadlessFast::emitBloodDeadAtBody(float fraction)
{
	CreatureEffects::emitAtBody(bloodDeadParticles, _mainBody, fraction);
}

void HeadlessFast::emitPartsAtBody()
{
	CreatureEffects::emitAtBodyUnfiltered(partsParticles, _mainBody, 1.0f);
}

void HeadlessFast::startDashDust()
{
	if (_dashDust)
		_dashDust->resetSystem();
}

void HeadlessFast::stopDashDust()
{
	if (_dashDust)
		_dashDust->stopSystem();
}

// Only the ids in kSounds ever enter the map, so a new sound must be added there before it can be
// heard.
void HeadlessFast::startSound(const std::string& id)
{
	if (BaseSound* sound = getSound(id))
		sound->start();
}

BaseSound* HeadlessFast::getSound(const std::string& id) const
{
	auto found = _soundsById.find(id);
	return found == _soundsById.end() ? nullptr : found->second;
}
