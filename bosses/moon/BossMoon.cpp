/*
 * Builds the moon from its scene parts and passes control to one current state at a time. init
 * finds the bodies and the orbit joint, createView finds the skeleton and its bones, and only when
 * all of them are there does the moon fall asleep and join the entity manager. Each fixed step
 * then moves the arm bodies to the animated fingers and updates the state. Events and damage
 * questions go to the same state, while the orbit motor, the life and the grabbed player are kept
 * here for the states to share.
 */
#include "bosses/moon/BossMoon.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "bosses/moon/BossMoonEvent.h"
#include "bosses/moon/BossMoonStateController.h"
#include "bosses/moon/states/BossMoonAttackSimpleStateController.h"
#include "bosses/moon/states/BossMoonCaughtStateController.h"
#include "bosses/moon/states/BossMoonFinalGrabStateController.h"
#include "bosses/moon/states/BossMoonFlyStateController.h"
#include "bosses/moon/states/BossMoonGrowlStateController.h"
#include "bosses/moon/states/BossMoonSleepStateController.h"
#include "bosses/common/BossRandom.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/LayerNames.h"
#include "platform/skeleton/Bone.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <json/value.h>

#include <cmath>

namespace
{
constexpr int kBossMoonType = 3;
// Bones turn in degrees and Box2D in radians: 90 degrees become about 1.5708.
constexpr float kDegreesToRadians = 0.0174533f;
} // namespace

// The lambda reads the members when it is called, not now, so a state is wired with the parts that
// init and createView have found since.
BossMoon::BossMoon()
	: _states([this](BossMoonStateController& state) {
		state.wire(this, _skeleton, getMainBody(), _armLeftBody, _armRightBody, _orbitJoint);
	})
{
}

BossMoon::~BossMoon()
{
	// The listeners of the skeleton point at the states; the skeleton may outlive us a moment.
	if (_skeleton)
	{
		_skeleton->setCompleteListener(nullptr);
		_skeleton->setEventListener(nullptr);
	}
}

bool BossMoon::init()
{
	const bool ok = DefaultWorldObject::init();
	_armLeftBody = getBodyInfo("ArmLeft").first;
	_armRightBody = getBodyInfo("ArmRight").first;
	_mainBody = getBodyInfo("MainBody").first;
	_orbitJoint = static_cast<b2RevoluteJoint*>(getJointInfo("JointBossMoon").first);
	// A joint of another kind is dropped here, and checkParts then reports it as missing.
	if (_orbitJoint && _orbitJoint->GetType() != e_revoluteJoint)
		_orbitJoint = nullptr;
	// Only the size of the scene's motor speed is kept; _direction gives the sign. A joint set to
	// -2 yields 2, which startFlying uses as 2 for direction 1 and -2 for direction 2.
	_flySpeed = _orbitJoint ? std::fabs(_orbitJoint->GetMotorSpeed()) : 0.0f;
	_direction = BossRandom::between(0, 1) == 1 ? 1 : 2;
	AttackFixtureCheck::check(*this, {"ArmLeft", "ArmRight"});
	return ok;
}

bool BossMoon::checkParts()
{
	// The order matters for the log alone: the first null part is named and the rest are not
	// looked at.
	const std::pair<const void*, const char*> parts[] = {
		{_mainBody, "body MainBody"},
		{_armLeftBody, "body ArmLeft"},
		{_armRightBody, "body ArmRight"},
		{_orbitJoint, "revolute joint JointBossMoon"},
		{_skeleton, "skeleton BossMoon"},
		{_fingerTop2Bone, "bone FingerTop2"},
		{_fingerTop5Bone, "bone FingerTop5"}};
	for (const auto& part : parts)
		if (!part.first)
		{
			Logger::getInstance()->log("BossMoon " + getName() + " lacks its " + part.second + "; it stays inert");
			return false;
		}
	return true;
}

bool BossMoon::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("BossMoon");
	if (_skeleton)
	{
		_fingerTop2Bone = _skeleton->findBone("FingerTop2");
		_fingerTop5Bone = _skeleton->findBone("FingerTop5");
		setupMixes();
	}
	_hitSound = createSound("BOSS_MOON_HIT", false);
	_shotSound = createSound("BOSS_MOON_SHOT", false);
	_eatPlayerSound = createSound("BOSS_MOON_EAT_PLAYER", false);
	_growlSound = createSound("BOSS_MOON_GROWL", false);
	if (_mainBody)
	{
		_growlLoopSound = createSoundOnBody(_mainBody, "BOSS_MOON_GROWL_LOOP", false);
		_valarSound = createSoundOnBody(_mainBody, "BOSS_MOON_VALAR", false);
		_deathSound = createSoundOnBody(_mainBody, "BOSS_MOON_DEATH", false);
	}
	// _inert starts true, so it must be settled before setSleepState; otherwise setState would
	// delete the sleep state at once.
	_inert = !checkParts();
	// An inert moon still counts as created, but it gets no state and is not added to the entity
	// manager.
	if (_inert)
		return true;
	setSleepState();
	EntityManager::getInstance()->add(this);
	return true;
}

// Gives each listed change of animation a 0.2 second blend. A pair works one way only, so FlyLeft
// to FlyRight and FlyRight to FlyLeft are both listed. A new change between animations needs its
// own entry here.
void BossMoon::setupMixes()
{
	const std::pair<const char*, std::vector<const char*>> mixes[] = {
		{"Sleep", {"Awakening"}},
		{"Awakening", {"Growl"}},
		{"Growl", {"AttackCatcher"}},
		{"AttackCatcher", {"FlyLeft", "FlyRight", "Falling", "Caught", "Hit"}},
		{"FlyLeft", {"FlyRight", "AttackSimple", "AttackShoot", "Caught", "AttackEat", "Hit", "AttackCatcher"}},
		{"FlyRight", {"FlyLeft", "AttackSimple", "AttackShoot", "Caught", "AttackEat", "Hit", "AttackCatcher"}},
		{"Caught",
		 {"AttackCatcher", "Falling", "FinalGrab", "Hit", "FlyLeft", "FlyRight", "AttackEat", "AttackSimple"}},
		{"Hit", {"FlyLeft", "FlyRight", "AttackShoot", "Caught"}},
		{"FinalGrab", {"Falling"}},
		{"AttackSimple", {"FlyLeft", "FlyRight", "Caught", "AttackShoot", "AttackEat"}},
		{"AttackShoot", {"FlyLeft", "FlyRight", "Caught", "AttackEat", "AttackSimple"}},
		{"AttackEat", {"AttackShoot", "FlyLeft", "FlyRight", "Caught", "AttackSimple"}}};
	for (const auto& mix : mixes)
		for (const char* to : mix.second)
			_skeleton->setMix(mix.first, to, 0.2f);
}

int BossMoon::getType()
{
	return kBossMoonType;
}

int BossMoon::getStateId() const
{
	return _states.getStateId(0);
}

// Only the state id and the life are written; direction, orbit speed and position are not.
ObjectState* BossMoon::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = getStateId();
	state["Life"] = _life;
	return new ObjectState(state, &getStateKey());
}

bool BossMoon::load(ObjectState* state)
{
	// releaseOrbit leaves this pointer null, so it is looked up again before a state is set and
	// wired with it.
	_orbitJoint = static_cast<b2RevoluteJoint*>(getJointInfo("JointBossMoon").first);
	// A null state gives a null Json value, which skips the whole block: state and life stay as
	// they are, and only the grabbed player is cleared.
	const Json::Value value = state ? state->getState() : Json::Value();
	if (value.isObject())
	{
		if (value["State"].isInt())
		{
			// The other states are the level script's to restore.
			switch (value["State"].asInt())
			{
			case 2:
				setSleepState();
				break;
			case 4:
				setGrowlState();
				break;
			case 11:
				setCaughtState();
				break;
			case 26:
				setFinalGrabState();
				break;
			default:
				break;
			}
		}
		// A missing or non-integer Life keeps the current one.
		if (value["Life"].isInt())
			_life = value["Life"].asInt();
	}
	_grabbedPlayer = nullptr;
	return true;
}

// Carries the arm bodies to the finger bones, FingerTop2 for the right arm and FingerTop5 for the
// left. The pointers are used unchecked because fixedUpdate stops earlier on an inert moon, and
// checkParts has vouched for them otherwise.
void BossMoon::followArms()
{
	engine::Node* space = getWorld() ? getWorld()->getLayer(LayerNames::kMainLayer) : nullptr;
	if (!space)
		return;
	// Both bones are read before either body moves.
	const engine::Vec2 right = spineBoneBodyPosition(_skeleton, _fingerTop2Bone, space);
	const engine::Vec2 left = spineBoneBodyPosition(_skeleton, _fingerTop5Bone, space);
	const float rightAngle = _fingerTop2Bone->getRotation() * kDegreesToRadians;
	const float leftAngle = _fingerTop5Bone->getRotation() * kDegreesToRadians;
	_armRightBody->SetTransform(b2Vec2(right.x, right.y), rightAngle);
	_armLeftBody->SetTransform(b2Vec2(left.x, left.y), leftAngle);
}

void BossMoon::fixedUpdate(float dt)
{
	if (_inert)
		return;
	// Arms first, so the state's update finds them where the skeleton holds them now.
	followArms();
	_states.update(dt);
}

DamageInfo* BossMoon::getDamageInfo(DamageItem* item)
{
	return _states.getDamageInfo(item);
}

void BossMoon::playerEaten(Player* player)
{
	// The callback is copied, so a listener may replace onPlayerEaten while it runs. During the
	// call getGrabbedPlayer still gives the earlier value.
	std::function<void(Player*)> callback = onPlayerEaten;
	if (callback)
		callback(player);
	_grabbedPlayer = player;
}

// Takes ownership of the state in either case: an inert moon deletes it at once, so callers may
// pass a new one without checking.
void BossMoon::setState(BossMoonStateController* next)
{
	if (_inert)
	{
		delete next;
		return;
	}
	_states.setState(next);
}

void BossMoon::setSleepState()
{
	setState(new BossMoonSleepStateController());
}

void BossMoon::setGrowlState()
{
	setState(new BossMoonGrowlStateController());
}

void BossMoon::setFlyState()
{
	setState(new BossMoonFlyStateController());
}

void BossMoon::setCaughtState()
{
	setState(new BossMoonCaughtStateController());
}

void BossMoon::setAttackSimpleState()
{
	setState(new BossMoonAttackSimpleStateController());
}

void BossMoon::setFinalGrabState()
{
	setState(new BossMoonFinalGrabStateController());
}

// Unlike setAttackSimpleState this only asks: the current state may refuse, and the answer is
// dropped.
void BossMoon::requestSimpleAttack()
{
	sendEvent(BossMoonEvent::Attack);
}

bool BossMoon::sendEvent(int event)
{
	BossMoonStateController* current = _states.current();
	return current ? current->handle(event) : false;
}

void BossMoon::startFlying()
{
	// Direction 1 turns the motor forwards and any other value backwards. setDirection alone does
	// not touch the motor, so a new direction shows only after this call.
	if (_orbitJoint)
		_orbitJoint->SetMotorSpeed(_direction == 1 ? _flySpeed : -_flySpeed);
}

void BossMoon::stopFlying()
{
	if (_orbitJoint)
		_orbitJoint->SetMotorSpeed(0.0f);
	// Stopping the motor leaves speed in the body, so that is cleared too. _flySpeed and
	// _direction are kept, and startFlying can resume from them.
	if (_mainBody && _mainBody->GetType() != b2_staticBody)
	{
		_mainBody->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
		_mainBody->SetAngularVelocity(0.0f);
	}
}

void BossMoon::playLeftArmHitGround()
{
	playSoundOnBody(_armLeftBody, "BOSS_MOON_HIT_GROUND", true);
}

void BossMoon::playRightArmHitGround()
{
	playSoundOnBody(_armRightBody, "BOSS_MOON_HIT_GROUND", true);
}

void BossMoon::releaseOrbit()
{
	if (!_orbitJoint)
		return;
	destroyJoint(_orbitJoint);
	// With the pointer null, a second call returns early and startFlying and stopFlying leave the
	// joint alone.
	_orbitJoint = nullptr;
}
