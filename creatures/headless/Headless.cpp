/*
 * Builds a ground creature from its level data and runs it through state controllers. init reads
 * the bodies and properties, createView makes the movement controller and sounds and leaves it in
 * the None state, and initialiseState puts it in the state the level asks for. After that
 * fixedUpdate sets the weapon bodies on their bones and steps the current state, while events and
 * blows reach that state through _states. Without a main body or a skeleton it is inert, and state
 * changes and loading are then refused.
 */
#include "creatures/headless/Headless.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/helpers/SpineBoneHelpers.h"
#include "creatures/common/CreatureEffects.h"
#include "creatures/common/CreatureLog.h"
#include "creatures/common/CreatureStateKeys.h"
#include "creatures/headless/HeadlessAttackStateController.h"
#include "creatures/headless/HeadlessMovingStateController.h"
#include "creatures/headless/HeadlessNoneStateController.h"
#include "creatures/headless/HeadlessResurrectStateController.h"
#include "creatures/headless/HeadlessSimpleDeathStateController.h"
#include "creatures/headless/HeadlessSitStateController.h"
#include "creatures/headless/HeadlessSquashDeathStateController.h"
#include "creatures/headless/HeadlessStandingStateController.h"
#include "creatures/headless/HeadlessTakeDamageStateController.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "objects/triggers/FallBody.h"
#include "view/parallax/ParallaxJson.h"
#include "view/particles/PhysicsParticles.h"
#include "world/contacts/ContactFixtures.h"
#include "world/damage/AttackFixtureCheck.h"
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
const char* const kName = "Headless";
constexpr float kPi = 3.14159265f;

// Holds addresses, not copies, because the strings may be built after this table; they are first
// read in createView.
const std::string* const kSounds[] = {
	&SoundId::HEADLESS_TAKE_SHOVEL_DAMAGE_SOFT, &SoundId::HEADLESS_TAKE_SHOVEL_DAMAGE_HARD, &SoundId::HEADLESS_DIE,
	&SoundId::HEADLESS_RESURRECT, &SoundId::HEADLESS_SEE_PLAYER, &SoundId::HEADLESS_START_ATTACK,
	&SoundId::HEADLESS_ATTACK, &SoundId::HEADLESS_RESURRECT_VOICE};

// Each pair blends from the first animation to the second only, so Stand to Walk and Walk to Stand
// need separate entries.
const char* const kMixes[][2] = {
	{"Sit", "GetUp"}, {"GetUp", "Stand"}, {"GetUp", "TakeDamage"}, {"Stand", "Walk"}, {"Stand", "TakeDamage"},
	{"Walk", "Stand"}, {"Walk", "TakeDamage"}, {"Walk", "Attack"}, {"Walk", "Die"}, {"Attack", "Walk"},
	{"Attack", "Stand"}, {"Attack", "TakeDamage"}, {"Attack", "Die"}, {"TakeDamage", "Stand"},
	{"TakeDamage", "Walk"}, {"TakeDamage", "Die"}, {"TakeDamage", "TakeDamage"}};
} // namespace

Headless::Headless() = default;

Headless::~Headless()
{
	// The node may outlive us in the tree: nothing of ours may be called from it any more.
	if (_skeleton)
	{
		_skeleton->stopAllActions();
		_skeleton->setCompleteListener(nullptr);
		_skeleton->setEventListener(nullptr);
	}
	// The manager was given this pointer by setEnabled, so it has to let go of it before the
	// object is gone.
	if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
}

bool Headless::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	_leftDamageBody = getBodyByName("LeftDamageBody");
	_rightDamageBody = getBodyByName("RightDamageBody");
	// A missing part is logged and init carries on; createView decides whether the creature can be
	// played without it.
	if (!_mainBody)
		CreatureLog::missingPart(kName, getName(), "MainBody");
	if (!_leftDamageBody)
		CreatureLog::missingPart(kName, getName(), "LeftDamageBody");
	if (!_rightDamageBody)
		CreatureLog::missingPart(kName, getName(), "RightDamageBody");

	const Json::Value& properties = getCustomProperties();
	const std::string initial = parallaxjson::readString(properties, "InitialState", "SIT");
	// Text other than STAND or NONE falls back to SIT.
	_initialState = initial == "STAND" ? STAND : initial == "NONE" ? NONE : SIT;
	// Only LEFT gives 1; other text, even a misspelling, gives 2 for right.
	_direction = parallaxjson::readString(properties, "Direction", "LEFT") == "LEFT" ? 1 : 2;
	_maxLife = parallaxjson::readFloat(properties, "Life", 1.0f);
	_life = _maxLife;
	_walkSpeed = parallaxjson::readFloat(properties, "WalkSpeed", 2.5f);
	minDistanceToStand = parallaxjson::readFloat(properties, "MinDistanceToStand", 1.0f);
	minDistanceToFollowPlayer = parallaxjson::readFloat(properties, "MinDistanceToFollowPlayer", 1.0f);
	minDistanceToAttack = parallaxjson::readFloat(properties, "MinDistanceToAttack", 1.0f);
	AttackFixtureCheck::check(*this, {"LeftDamageBody", "RightDamageBody"});
	return true;
}

bool Headless::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("HeadlessImage");
	if (!_skeleton)
		CreatureLog::missingPart(kName, getName(), "skeleton HeadlessImage");
	// Without its body or its picture it cannot walk or be seen: it stays out of play for good.
	_inert = !_mainBody || !_skeleton;
	if (_inert)
	{
		// Success is still returned, but _movement stays null from here on, so the methods that
		// use it test the pointer or _inert first.
		setBodiesActive(false);
		return true;
	}
	// Has to exist before setNoneState below, since parts hands this pointer to each new state.
	_movement = std::make_unique<BodyMovementController>(_mainBody);
	_movement->facing = _direction;
	for (const auto& mix : kMixes)
		_skeleton->setMix(mix[0], mix[1], 0.2f);
	for (const std::string* id : kSounds)
		_soundsById[*id] = createSoundOnNode(_skeleton, *id, false);
	FallBody::captureOverlappingFixtures(_mainBody, _mainBody->GetTransform());
	setNoneState();
	return true;
}

int Headless::getType()
{
	return ObjectType::Headless;
}

CreatureParts<Headless> Headless::parts()
{
	return CreatureParts<Headless>{this, _movement.get(), getMainBody(), _skeleton};
}

void Headless::fixedUpdate(float dt)
{
	// The weapon bodies move first, so the state is stepped with them already on their bones.
	placeWeaponBodies();
	_states.update(dt);
}

void Headless::placeWeaponBodies()
{
	placeWeaponBody(_rightDamageBody, "headless_weapon");
	placeWeaponBody(_leftDamageBody, "headless_weapon2");
}

void Headless::placeWeaponBody(b2Body* body, const char* boneName)
{
	if (!body || !_skeleton)
		return;
	const skeleton::Bone* bone = _skeleton->findBone(boneName);
	if (!bone)
	{
		CreatureLog::missingPart(kName, getName(), std::string("bone ") + boneName);
		return;
	}
	// The bone's point goes from skeleton space to world space, then into the main layer's space,
	// and last from pixels to metres for Box2D. With no world or layer the world-space point is
	// used as it is.
	engine::Vec2 point = _skeleton->convertToWorldSpaceAR(spineBoneWorldPosition(bone));
	if (BaseLevelWorld* world = getWorld())
		if (engine::Node* layer = world->getMainLayer())
			point = layer->convertToNodeSpace(point);
	const engine::Vec2 metres = pixelsToMeters(point.x, point.y);
	// For a bone at 30 degrees on an unrotated picture this gives 210. Facing 1 keeps 210; facing
	// 2 gives -210 - 180 = -390, the same as -30, which is 210 mirrored left to right. The
	// picture's own rotation is subtracted in both cases.
	float angle = (spineBoneWorldRotation(bone) + 180.0f) * kPi / 180.0f;
	const float turn = _skeleton->getRotation() * kPi / 180.0f;
	const int facing = _movement ? _movement->facing : 0;
	if (facing == 1)
		angle -= turn;
	else if (facing == 2)
		angle = -(turn + angle) - kPi;
	body->SetTransform(b2Vec2(metres.x, metres.y), angle);
	// The bone alone places this body, so speed left from the physics step is cleared; otherwise
	// it would drift off the bone between updates.
	body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	body->SetAngularVelocity(0.0f);
}

DamageInfo* Headless::getDamageInfo(DamageItem* item)
{
	return _states.getDamageInfo(item);
}

void Headless::takeDamage(DamageInfo* info)
{
	// What a blow does is up to the current state; the info travels as the untyped event argument.
	_states.handleEvent(HeadlessEvent::Damage, info);
}

int Headless::getStateId() const
{
	// None is reported while there is no current state.
	return _states.currentStateId(HeadlessStateId::None);
}

ObjectState* Headless::save()
{
	Json::Value state(Json::objectValue);
	state["Enabled"] = _enabled;
	state["Life"] = _life;
	state["State"] = getStateId();
	// The live facing is saved where there is a movement controller, so a creature that has turned
	// comes back facing the same way.
	state["Direction"] = _movement ? _movement->facing : _direction;
	state["ScaleX"] = _skeleton ? _skeleton->getScaleX() : 1.0f;
	state["ScaleY"] = _skeleton ? _skeleton->getScaleY() : 1.0f;
	state["Opacity"] = _skeleton ? static_cast<int>(_skeleton->getOpacity()) : 255;
	return new ObjectState(state, &getStateKey());
}

bool Headless::load(ObjectState* record)
{
	// The lines below use _movement and _skeleton unchecked, which holds only for a creature that
	// is not inert.
	if (!loadApplied || _inert)
		return true;
	const Json::Value state = CreatureStateKeys::stateOf(record);
	_restored = true;
	// A record without the picture's keys keeps the picture as it is: a scale of 0 would hide it.
	const int opacity = parallaxjson::readInt(state, "Opacity", _skeleton->getOpacity());
	// Clamped before it is narrowed, since a GLubyte wraps round: 300 would turn into 44.
	_skeleton->setOpacity(static_cast<GLubyte>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity));
	_skeleton->setScaleX(parallaxjson::readFloat(state, "ScaleX", _skeleton->getScaleX()));
	_skeleton->setScaleY(parallaxjson::readFloat(state, "ScaleY", _skeleton->getScaleY()));
	setEnabled(CreatureStateKeys::readBool(state, "Enabled"));
	_life = CreatureStateKeys::readFloat(state, "Life");
	const int facing = CreatureStateKeys::readInt(state, "Direction");
	// Other values leave the facing as it was, because the code gives meaning only to 1 and 2.
	if (facing == 1 || facing == 2)
		_movement->facing = facing;
	// The state comes after life and facing, so it is entered with the restored values in place.
	switch (CreatureStateKeys::readInt(state, "State"))
	{
	// A saved 6 comes back as Dead; without this case the default would stand it up again.
	case 6:
	case HeadlessStateId::Dead:
		setDeadState();
		break;
	case HeadlessStateId::Sit:
		setSitState();
		break;
	case HeadlessStateId::None:
		setNoneState();
		break;
	default:
		// Walking, swinging, flinching or rising: it comes back standing and picks the fight up
		// again, where going out of play would leave it gone or frozen for good.
		setStandingState();
		break;
	}
	FallBody::captureOverlappingFixtures(_mainBody, _mainBody->GetTransform());
	return true;
}

void Headless::loadPhysicsState(Json::Value state)
{
	// Tests the same flag as load, so the bodies are not moved to a saved place while the state is
	// left alone.
	if (loadApplied)
		DefaultWorldObject::loadPhysicsState(state);
}

void Headless::setState(HeadlessStateController* next)
{
	// Ownership of next comes in with the call. The set...State methods pass a fresh object, so a
	// refused one has to be deleted here.
	if (_inert)
	{
		delete next;
		return;
	}
	_states.setState(next, parts());
}

void Headless::setNoneState()
{
	setState(new HeadlessNoneStateController());
}

void Headless::setStandingState()
{
	setState(new HeadlessStandingStateController());
}

void Headless::setMovingState(int direction)
{
	setState(new HeadlessMovingStateController(direction));
}

void Headless::setSitState()
{
	setState(new HeadlessSitStateController());
}

void Headless::setSimpleDeathState()
{
	setState(new HeadlessSimpleDeathStateController(false));
}

void Headless::setAttackState()
{
	setState(new HeadlessAttackStateController());
}

void Headless::setSquashDeathState()
{
	setState(new HeadlessSquashDeathStateController());
}

void Headless::setTakeDamageState()
{
	setState(new HeadlessTakeDamageStateController());
}

void Headless::setResurrectState()
{
	setState(new HeadlessResurrectStateController());
}

void Headless::setDeadState()
{
	// Dead has no controller class of its own here: it is the simple death controller built with
	// true instead of false.
	setState(new HeadlessSimpleDeathStateController(true));
}

void Headless::initialiseState()
{
	if (_inert)
		return;
	// Facing goes back to the level's Direction, so a side taken while walking is not carried into
	// the starting state.
	_movement->facing = _direction;
	if (_initialState == STAND)
		setStandingState();
	else if (_initialState == NONE)
		setNoneState();
	else
		setSitState();
}

void Headless::stop()
{
	sendEvent(HeadlessEvent::Stop);
}

void Headless::sendEvent(int event, void* argument)
{
	_states.handleEvent(event, argument);
}

void Headless::setBodiesActive(bool active)
{
	// The weapon bodies may be null, as init only logs their absence.
	for (b2Body* body : {_mainBody, _leftDamageBody, _rightDamageBody})
		if (body)
			body->SetEnabled(active);
}

void Headless::setEnabled(bool enabled)
{
	// Records what was asked even for an inert creature, whose bodies stay off and which is not
	// added to the manager.
	_enabled = enabled;
	setBodiesActive(enabled && !_inert);
	if (enabled && !_inert)
		EntityManager::getInstance()->add(this);
	else if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
}

bool Headless::isSideBlocked(int side) const
{
	if (!_movement)
		return false;
	// One touching probe out of the three is enough, even when the hit flag is not set.
	if (side == 1)
		return _movement->hitLeft || _movement->leftThirds[0].fixture || _movement->leftThirds[1].fixture ||
		       _movement->leftThirds[2].fixture;
	if (side == 2)
		return _movement->hitRight || _movement->rightThirds[0].fixture || _movement->rightThirds[1].fixture ||
		       _movement->rightThirds[2].fixture;
	return false;
}

void Headless::emitBloodHit(const b2Filter& filter, const b2Vec2& position, float angle)
{
	if (!bloodHitParticles)
		return;
	// Place and filter are set before emit, so the new particles start out with them.
	bloodHitParticles->setPosition(position, angle);
	bloodHitParticles->setParticlesFilter(filter);
	bloodHitParticles->emit(1.0f);
}

void Headless::emitBloodDead(const b2Filter& filter, const b2Vec2& position, float angle, float fraction)
{
	if (!bloodDeadParticles)
		return;
	bloodDeadParticles->setPosition(position, angle);
	bloodDeadParticles->setParticlesFilter(filter);
	// The caller chooses the fraction here, where a plain hit always passes 1.
	bloodDeadParticles->emit(fraction);
}

void Headless::emitBloodHitAtBody()
{
	CreatureEffects::emitAtBody(bloodHitParticles, _mainBody, 1.0f);
}

void Headless::emitBloodDeadAtBody(float fraction)
{
	CreatureEffects::emitAtBody(bloodDeadParticles, _mainBody, fraction);
}

void Headless::emitPartsAtBody()
{
	CreatureEffects::emitAtBodyUnfiltered(partsParticles, _mainBody, 1.0f);
}

void Headless::emitHitParticles()
{
	if (!hitParticles || !_mainBody || !_movement)
		return;
	// Between the two feet probes, taken into the world.
	const b2Vec2 local = 0.5f * (_movement->cornerBottomLeft + _movement->cornerBottomRight);
	// Corners at (-0.5, -1) and (0.5, -1) give the local point (0, -1), which GetWorldPoint then
	// turns and shifts with the body.
	CreatureEffects::emitAt(hitParticles, _mainBody->GetWorldPoint(local), _mainBody->GetAngle(), _mainBody, 1.0f);
}

void Headless::startSound(const std::string& id)
{
	// An id with no sound is passed over without a message.
	if (BaseSound* sound = getSound(id))
		sound->start();
}

BaseSound* Headless::getSound(const std::string& id) const
{
	// Uses find because operator[] would add a null entry for an unknown id and cannot be called
	// in a const method.
	auto found = _soundsById.find(id);
	return found == _soundsById.end() ? nullptr : found->second;
}
