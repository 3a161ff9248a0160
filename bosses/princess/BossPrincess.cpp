/*
 * Builds and drives a boss whose behaviour lives in state objects: setState hands a new one to
 * _states, and damage, events and fixed steps are forwarded there. createView needs the bodies
 * that init has found; it adds skeleton, movement and sounds and decides whether the boss is
 * inert, in which case states, events and damage are ignored. After a step, followBones puts the
 * part bodies on their bones. Other methods place particles and save or load state id, facing,
 * life and opacity.
 */
#include "bosses/princess/BossPrincess.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "bosses/princess/states/BossPrincessAppearingStateController.h"
#include "bosses/princess/states/BossPrincessAttack1StateController.h"
#include "bosses/princess/states/BossPrincessAttack2StateController.h"
#include "bosses/princess/states/BossPrincessAttackPileStateController.h"
#include "bosses/princess/states/BossPrincessAttackSpikesStateController.h"
#include "bosses/princess/states/BossPrincessAttackTailsStateController.h"
#include "bosses/princess/states/BossPrincessCryStateController.h"
#include "bosses/princess/states/BossPrincessDeathStateController.h"
#include "bosses/princess/states/BossPrincessGetStanStateController.h"
#include "bosses/princess/states/BossPrincessGetUpStateController.h"
#include "bosses/princess/states/BossPrincessGrabAndEatStateController.h"
#include "bosses/princess/states/BossPrincessHiddenStateController.h"
#include "bosses/princess/states/BossPrincessHidingFromLightStateController.h"
#include "bosses/princess/states/BossPrincessHumanTransformationStateController.h"
#include "bosses/princess/states/BossPrincessRunStateController.h"
#include "bosses/princess/states/BossPrincessScreamCryStateController.h"
#include "bosses/princess/states/BossPrincessScreamSimpleStateController.h"
#include "bosses/princess/states/BossPrincessScreamStanStateController.h"
#include "bosses/princess/states/BossPrincessScreamSummonStateController.h"
#include "bosses/princess/states/BossPrincessStanDarkWaveStateController.h"
#include "bosses/princess/states/BossPrincessStanLightStateController.h"
#include "bosses/princess/states/BossPrincessStanScreamCryStateController.h"
#include "bosses/princess/states/BossPrincessTransofrmationStateController.h"
#include "bosses/princess/states/BossPrincessWalkStateController.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/LayerNames.h"
#include "media/sound/BaseSound.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"
#include "content/format/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
constexpr int kBossPrincessType = 219;

// Both a null argument and a null system inside it are skipped, so callers can pass particle
// fields unchecked.
void stopSystemsOf(PhysicsParticles* particles)
{
	if (!particles)
		return;
	for (const auto& system : particles->getParticles())
		if (system.first)
			system.first->stopSystem();
}

// createView indexes this list by the Sound enum, so the order must follow the enum's. The assert
// below catches a wrong count, but not two swapped ids.
const char* const kSoundIds[] = {"BOSS_PRINCESS_WALK_FOOTSTEP", "BOSS_PRINCESS_GROUND_HIT_PAW",
                                 "BOSS_PRINCESS_GROUND_HIT_TAILS", "BOSS_PRINCESS_CRY",
                                 "BOSS_PRINCESS_ATTACK_SWING", "BOSS_PRINCESS_SPIKE_SHAKE", "BOSS_PRINCESS_MOAN",
                                 "BOSS_PRINCESS_TAKE_DAMAGE", "BOSS_PRINCESS_SCREAM_SUMMON",
                                 "BOSS_PRINCESS_SCREAM_SIMPLE", "BOSS_PRINCESS_PREPARE_TO_EAT",
                                 "BOSS_PRINCESS_EAT_PLAYER", "BOSS_PRINCESS_GRAB_SWING",
                                 "BOSS_PRINCESS_RELEASE_PLAYER", "BOSS_PRINCESS_DEATH", "BOSS_PRINCESS_TRANSFORMATION",
                                 "UNBORN_TAKE_KNIFE_DAMAGE", "BOSS_PRINCESS_GROUND_HIT_SPIKES"};
static_assert(sizeof(kSoundIds) / sizeof(kSoundIds[0]) == static_cast<int>(BossPrincess::Sound::Count),
              "one id per sound");

// setupMixes blends between these names. ScreamStan is not among them and gets its few mixes by
// hand there.
const char* const kMixedAnimations[] = {"Walk",         "Run",       "AttackTails",      "GetStan",
                                        "Attack2",      "Attack1",   "Cry",              "TakeDamage",
                                        "AttackSpikes", "Transformation", "StanLight",   "HiddingFromLight",
                                        "ScreamSummon", "StanDarkwave", "ScreamSimple", "GetUp",
                                        "GrabAndEat"};
} // namespace

// The callback gives a state its owner, movement, body and skeleton. It reads the members when it
// is called, not at construction, so a state is wired to what init and createView have found by
// then.
BossPrincess::BossPrincess()
	: _states([this](BossPrincessStateController& state) {
		state.wire(this, _movement.get(), _mainBody, _skeleton);
	})
{
}

BossPrincess::~BossPrincess()
{
	// The skeleton's listeners point at the states; the skeleton may outlive us a moment.
	if (_skeleton)
	{
		_skeleton->setCompleteListener(nullptr);
		_skeleton->setEventListener(nullptr);
	}
	// Dropped in the destructor body, while the members the states were wired to, such as
	// _movement, still exist.
	_states.clear();
}

bool BossPrincess::init()
{
	const bool ok = DefaultWorldObject::init();
	_mainBody = getBodyInfo("MainBody").first;
	// Head, maxilla and arms come in a left and a right version, one per facing, while the four
	// mouth bodies serve both. followBones switches between the sets.
	_headBodyLeft = getBodyInfo("HeadBodyLeft").first;
	_headBodyRight = getBodyInfo("HeadBodyRight").first;
	for (int i = 0; i < 4; ++i)
		_mouthBodies[i] = getBodyInfo("Mouth" + std::to_string(i + 1)).first;
	_maxillaBodyLeft = getBodyInfo("MaxillaBodyLeft").first;
	_maxillaBodyRight = getBodyInfo("MaxillaBodyRight").first;
	_arm1BodyLeft = getBodyInfo("Arm1BodyLeft").first;
	_arm2BodyLeft = getBodyInfo("Arm2BodyLeft").first;
	_arm1BodyRight = getBodyInfo("Arm1BodyRight").first;
	_arm2BodyRight = getBodyInfo("Arm2BodyRight").first;
	AttackFixtureCheck::check(*this, {"Mouth1", "Mouth2", "Mouth3", "Mouth4", "Arm1BodyLeft", "Arm2BodyLeft", "Arm1BodyRight", "Arm2BodyRight"});
	return ok;
}

bool BossPrincess::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Monster");
	_appearingAura = findParticles("AppearingAura");
	if (_appearingAura)
		_appearingAuraRadius = _appearingAura->getStartRadius();
	if (_mainBody)
		_movement = std::make_unique<BodyMovementController>(_mainBody);
	if (_skeleton)
		setupMixes();
	if (_mainBody)
		for (int sound = 0; sound < static_cast<int>(Sound::Count); ++sound)
			_sounds[sound] = createSoundOnBody(_mainBody, kSoundIds[sound], false);
	// Without body or skeleton no state could play; the part bodies are optional, a missing one
	// is simply not moved.
	_inert = !_mainBody || !_skeleton;
	if (_inert)
	{
		Logger::getInstance()->log("BossPrincess " + getName() + " lacks its " +
		                           (_mainBody ? "skeleton Monster" : "body MainBody") + "; it stays inert");
		// An inert boss still reports a created view, but it is not added to the EntityManager.
		return true;
	}
	EntityManager::getInstance()->add(this);
	return true;
}

void BossPrincess::setupMixes()
{
	// Sixteen of the seventeen names serve as a source and each is mixed into the sixteen others,
	// which makes 256 blends of 0.2 seconds.
	for (const char* from : kMixedAnimations)
	{
		// The rising is only ever mixed into.
		if (std::string(from) == "Transformation")
			continue;
		for (const char* to : kMixedAnimations)
			if (std::string(from) != to)
				_skeleton->setMix(from, to, 0.2f);
	}
	// The loop skips equal names, so a run that starts over needs its own entry to blend into
	// itself.
	_skeleton->setMix("Run", "Run", 0.2f);
	_skeleton->setMix("StanLight", "ScreamStan", 0.2f);
	_skeleton->setMix("StanDarkwave", "ScreamStan", 0.2f);
	_skeleton->setMix("ScreamStan", "StanDarkwave", 0.2f);
	_skeleton->setMix("ScreamStan", "StanLight", 0.2f);
}

int BossPrincess::getType()
{
	return kBossPrincessType;
}

// Facing is 1 for left and 2 for right; without a movement controller the answer is left.
int BossPrincess::getFacing() const
{
	return _movement ? _movement->facing : 1;
}

void BossPrincess::setFacing(int facing)
{
	if (_movement)
		_movement->facing = facing;
}

// Sounds are created only when there is a main body, hence the null check.
void BossPrincess::startSound(Sound sound)
{
	if (BaseSound* playing = getSound(sound))
		playing->start();
}

void BossPrincess::stopSound(Sound sound)
{
	if (BaseSound* playing = getSound(sound))
		playing->stop();
}

// The keys and value types written here must match what load reads. Without a skeleton the opacity
// is stored as 255, fully opaque.
ObjectState* BossPrincess::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = getStateId();
	state["Direction"] = getFacing();
	state["Life"] = _life;
	state["Opacity"] = _skeleton ? static_cast<int>(_skeleton->getOpacity()) : 255;
	return new ObjectState(state, &getStateKey());
}

bool BossPrincess::load(ObjectState* state)
{
	// A null state becomes a null JSON value, which fails the object check below, so the boss
	// keeps its present values and load still returns true.
	const Json::Value value = state ? state->getState() : Json::Value();
	if (!value.isObject())
	{
		Logger::getInstance()->log("BossPrincess " + getName() + ": saved state is not an object; ignored");
		return true;
	}
	// Fields are checked one by one: a missing or mistyped one leaves the present value alone and
	// does not spoil the others.
	if (value["Life"].isNumeric())
		_life = value["Life"].asFloat();
	// A state id that is missing or not an integer becomes 0, which starts no state below.
	const int stateId = value["State"].isInt() ? value["State"].asInt() : 0;
	int direction = getFacing();
	if (value["Direction"].isInt() && (value["Direction"].asInt() == 1 || value["Direction"].asInt() == 2))
		direction = value["Direction"].asInt();
	setFacing(direction);
	// Clamped before the cast to a byte: a saved 300 becomes 255, where a bare cast would wrap it
	// to 44.
	if (_skeleton && value["Opacity"].isInt())
		_skeleton->setOpacity(static_cast<GLubyte>(std::max(0, std::min(255, value["Opacity"].asInt()))));
	if (_inert)
		return true;
	// The other states are the level script's to restore.
	if (stateId == 4)
		setWalkState(direction);
	else if (stateId == 5)
		setRunStateFacing(direction);
	return true;
}

void BossPrincess::fixedUpdate(float dt)
{
	if (_inert)
		return;
	// The state steps first, so a turn it makes in this step already selects the matching set of
	// bodies in followBones.
	_states.update(dt);
	followBones();
}

void BossPrincess::followBones()
{
	// Enables the bodies of the current facing and disables their mirror images, so that only one
	// head, maxilla and pair of arms can collide. This comes before the layer check and so happens
	// even when the bodies cannot be placed.
	const bool left = getFacing() == 1;
	for (b2Body* body : {_headBodyLeft, _maxillaBodyLeft, _arm1BodyLeft, _arm2BodyLeft})
		if (body)
			body->SetEnabled(left);
	for (b2Body* body : {_headBodyRight, _maxillaBodyRight, _arm1BodyRight, _arm2BodyRight})
		if (body)
			body->SetEnabled(!left);
	engine::Node* space = getWorld() ? getWorld()->getLayer(LayerNames::kMainLayer) : nullptr;
	if (!space)
		return;
	// The angle offsets below are written for facing left and change sign for facing right: mouth1
	// is turned by -90 degrees on the left and by 90 on the right.
	const float sign = left ? 1.0f : -1.0f;
	b2Body* head = left ? _headBodyLeft : _headBodyRight;
	b2Body* maxilla = left ? _maxillaBodyLeft : _maxillaBodyRight;
	// Pairs a body with the bone it follows and its angle offset. A new part body has to be listed
	// here, and also in the enabling loops above if it exists once per side.
	const std::pair<b2Body*, std::pair<const char*, float>> parts[] = {
		{head, {"head1", 180.0f}},
		{maxilla, {"head2", 90.0f}},
		{_mouthBodies[0], {"mouth1", -90.0f}},
		{_mouthBodies[1], {"mouth2", -90.0f}},
		{_mouthBodies[2], {"mouth3", -90.0f}},
		{_mouthBodies[3], {"mouth4", -90.0f}},
		{left ? _arm1BodyLeft : _arm1BodyRight, {"hand3", 180.0f}},
		{left ? _arm2BodyLeft : _arm2BodyRight, {"hand7", 180.0f}}};
	for (const auto& part : parts)
		if (part.first)
			moveBodyToSpineBoneByName(part.first, _skeleton, part.second.first, space, sign * part.second.second, !left);
	// Head and maxilla take their place from the bones, so velocity left on them is cleared to
	// keep the physics step from moving them further.
	for (b2Body* body : {head, maxilla})
		if (body)
		{
			body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
			if (body->GetType() != b2_staticBody)
				body->SetAngularVelocity(0.0f);
		}
}

// Life is not touched here: the hit travels as a Damage event, and the current state decides what
// it does.
void BossPrincess::takeDamage(DamageInfo* info)
{
	if (!_inert)
		_states.sendEvent(BossPrincessEvent::Damage, info);
}

DamageInfo* BossPrincess::getDamageInfo(DamageItem* item)
{
	return _inert ? nullptr : _states.getDamageInfo(item);
}

// Fills out with the transform of the bone hand_finger4 in main layer space, turned by 90 degrees
// to the side that suits the facing. On false, out is left unwritten, so the result must be
// checked first.
bool BossPrincess::getGrabPoint(b2Transform& out) const
{
	engine::Node* space = getWorld() ? getWorld()->getLayer(LayerNames::kMainLayer) : nullptr;
	if (!_skeleton || !space)
		return false;
	const bool left = getFacing() == 1;
	out = spineBoneTransform(_skeleton, space, !left, "hand_finger4", left ? 90.0f : -90.0f);
	return true;
}

void BossPrincess::playerGrabbed(Player* player)
{
	// Stored before the hook runs, so that the hook can already read grabbedPlayer.
	grabbedPlayer = player;
	// The hook is copied first, so it may clear or replace onPlayerGrabbed during its own call.
	if (std::function<void()> hook = onPlayerGrabbed)
		hook();
}

void BossPrincess::setState(BossPrincessStateController* next)
{
	// Ownership of next passes to this method. An inert boss never enters a state, so the object
	// is deleted here instead of leaking.
	if (_inert)
	{
		delete next;
		return;
	}
	_states.setState(next);
}

// These setters build a fresh state object on each call, so progress flags inside a state do not
// carry over from an earlier run of it; what must last belongs on the boss.
void BossPrincess::setHiddenState() { setState(new BossPrincessHiddenStateController()); }
void BossPrincess::setTransformationState() { setState(new BossPrincessTransofrmationStateController()); }
void BossPrincess::setHumanTransformationState() { setState(new BossPrincessHumanTransformationStateController()); }
void BossPrincess::setWalkState(int direction) { setState(new BossPrincessWalkStateController(direction)); }
void BossPrincess::setWalkStateAsFacing() { setWalkState(getFacing()); }
void BossPrincess::setRunState() { setState(new BossPrincessRunStateController()); }

void BossPrincess::setRunStateFacing(int direction)
{
	// The run state takes no direction, unlike the walk state, so the facing has to be right
	// before it is set.
	setFacing(direction);
	setRunState();
}

void BossPrincess::setAttack1State() { setState(new BossPrincessAttack1StateController()); }
void BossPrincess::setAttack2State() { setState(new BossPrincessAttack2StateController()); }
void BossPrincess::setAttackTailsState() { setState(new BossPrincessAttackTailsStateController()); }
void BossPrincess::setAttackPileState() { setState(new BossPrincessAttackPileStateController()); }
void BossPrincess::setAttackSpikesState() { setState(new BossPrincessAttackSpikesStateController()); }
void BossPrincess::setGrabAndEatState() { setState(new BossPrincessGrabAndEatStateController()); }
void BossPrincess::setCryState() { setState(new BossPrincessCryStateController(1)); }
void BossPrincess::setGetUpState() { setState(new BossPrincessGetUpStateController()); }
void BossPrincess::setScreamCryState() { setState(new BossPrincessScreamCryStateController()); }
void BossPrincess::setGetStanState() { setState(new BossPrincessGetStanStateController()); }
void BossPrincess::setStanDarkWaveState() { setState(new BossPrincessStanDarkWaveStateController()); }
void BossPrincess::setStanLightState() { setState(new BossPrincessStanLightStateController()); }
void BossPrincess::setHidingFromLightState() { setState(new BossPrincessHidingFromLightStateController()); }
void BossPrincess::setScreamSimpleState() { setState(new BossPrincessScreamSimpleStateController()); }
void BossPrincess::setScreamSummonState() { setState(new BossPrincessScreamSummonStateController()); }
void BossPrincess::setScreamStanState() { setState(new BossPrincessScreamStanStateController()); }
void BossPrincess::setDeathState() { setState(new BossPrincessDeathStateController()); }
void BossPrincess::setAppearingState() { setState(new BossPrincessAppearingStateController()); }
void BossPrincess::setStanScreamCryState() { setState(new BossPrincessStanScreamCryStateController()); }

void BossPrincess::sendEvent(int event, void* argument)
{
	if (!_inert)
		_states.sendEvent(event, argument);
}

void BossPrincess::runEvent() { sendEvent(BossPrincessEvent::Run); }
void BossPrincess::faceLeftEvent() { sendEvent(BossPrincessEvent::FaceLeft); }
void BossPrincess::faceRightEvent() { sendEvent(BossPrincessEvent::FaceRight); }
void BossPrincess::screamSimpleEvent() { sendEvent(BossPrincessEvent::ScreamSimple); }

b2Body* BossPrincess::getHeadBody() const
{
	return getFacing() == 1 ? _headBodyLeft : _headBodyRight;
}

// Returns 1 or 2, the same codes as facing, for the side of the head on which other lies. A
// missing body counts as side 2, as does a point exactly on the dividing line.
int BossPrincess::getSideOf(b2Body* other) const
{
	const b2Body* head = getHeadBody();
	if (!head || !other)
		return 2;
	// Projects the offset onto the head's own x axis, so a tilted head judges from its own frame.
	// With angle 0 and an offset of (-3, 1) the sum is -3 and the side is 1; with the head turned
	// by half a circle it is 3 and the side is 2.
	const b2Vec2 d = other->GetPosition() - head->GetPosition();
	const float angle = head->GetAngle();
	return d.y * std::sin(angle) + d.x * std::cos(angle) < 0.0f ? 1 : 2;
}

bool BossPrincess::isArmBody(const b2Body* body) const
{
	// The null check matters because an optional arm body may itself be null, and a null argument
	// would then match it.
	return body && (body == _arm1BodyLeft || body == _arm2BodyLeft || body == _arm1BodyRight || body == _arm2BodyRight);
}

// Callers treat the world's gravity value as a position to aim at, not as a direction; without a
// body or world it is the origin.
b2Vec2 BossPrincess::gravityPoint() const
{
	const PhysicsWorld* world = _mainBody ? PhysicsWorld::of(_mainBody) : nullptr;
	return world ? world->getGravity() : b2Vec2(0.0f, 0.0f);
}

// local is given in the main body's frame, so the effect lands in the right place and angle
// however the boss is turned.
void BossPrincess::placeOnBody(PhysicsParticles* particles, const b2Vec2& local)
{
	if (particles && _mainBody)
		particles->setPosition(_mainBody->GetWorldPoint(local), _mainBody->GetAngle());
}

void BossPrincess::emitHitParticles()
{
	b2Body* head = getHeadBody();
	if (!hitParticles || !head)
		return;
	hitParticles->setPosition(head->GetWorldCenter(), head->GetAngle());
	hitParticles->emit(1.0f);
}

void BossPrincess::emitTailGroundHit()
{
	engine::Node* space = getWorld() ? getWorld()->getLayer(LayerNames::kMainLayer) : nullptr;
	if (!tailGroundHitParticles || !_skeleton || !space)
		return;
	const engine::Vec2 at = spineBonePositionByName(_skeleton, "tail1_bone5", space);
	const b2Vec2 position(at.x, at.y);
	// The effect is turned by the direction to the gravity point plus about a quarter circle. From
	// (0, 10) toward a point at the origin, atan2 gives about -1.57, and the sum is about 0, so
	// the effect is not rotated there.
	const b2Vec2 toGravity = gravityPoint() - position;
	tailGroundHitParticles->setPosition(position, std::atan2(toGravity.y, toGravity.x) - 1.57f + 3.14f);
	tailGroundHitParticles->emit(1.0f);
}

void BossPrincess::emitSpikesGroundHit()
{
	if (!spikesGroundHitParticles || !_mainBody)
		return;
	// Five units out on the side he faces and 3.8 below the body's origin: local x is -5 facing
	// left and 5 facing right. The angle is worked out as in emitTailGroundHit.
	const b2Vec2 position = _mainBody->GetWorldPoint(b2Vec2(getFacing() == 1 ? -5.0f : 5.0f, -3.8f));
	const b2Vec2 toGravity = gravityPoint() - position;
	spikesGroundHitParticles->setPosition(position, std::atan2(toGravity.y, toGravity.x) - 1.57f + 3.14f);
	spikesGroundHitParticles->emit(1.0f);
}

void BossPrincess::placeScreamParticles()
{
	if (!screamParticles)
		return;
	const int facing = getFacing();
	b2Body* maxilla = facing == 1 ? _maxillaBodyLeft : _maxillaBodyRight;
	if (!maxilla)
		return;
	// Facing right mirrors facing left: the x offset and the quarter turn both change sign.
	// setFacing accepts any number, so a facing other than 1 or 2 ends in the last branch, at the
	// world origin.
	if (facing == 1)
		screamParticles->setPosition(maxilla->GetWorldPoint(b2Vec2(0.17f, -0.7f)), maxilla->GetAngle() + 1.57f);
	else if (facing == 2)
		screamParticles->setPosition(maxilla->GetWorldPoint(b2Vec2(-0.17f, -0.7f)), maxilla->GetAngle() - 1.57f);
	else
		screamParticles->setPosition(b2Vec2(0.0f, 0.0f), maxilla->GetAngle());
}

void BossPrincess::stopScreamParticles()
{
	stopSystemsOf(screamParticles);
}

void BossPrincess::placeTransformationParticles()
{
	// One emitter sits 1.9 above the body's origin and two sit five units to either side; those
	// not set are skipped by placeOnBody.
	placeOnBody(transformationHeadParticles, b2Vec2(0.0f, 1.9f));
	placeOnBody(transformationLeftParticles, b2Vec2(-5.0f, 2.0f));
	placeOnBody(transformationRightParticles, b2Vec2(5.0f, 2.0f));
}

void BossPrincess::stopTransformationParticles()
{
	for (PhysicsParticles* particles : {transformationHeadParticles, transformationLeftParticles, transformationRightParticles})
		stopSystemsOf(particles);
}

void BossPrincess::placeAppearingParticles()
{
	// The offsets repeat those in placeTransformationParticles, so a change that should affect
	// both effects has to be made twice.
	placeOnBody(appearingHeadParticles, b2Vec2(0.0f, 1.9f));
	placeOnBody(appearingLeftParticles, b2Vec2(-5.0f, 2.0f));
	placeOnBody(appearingRightParticles, b2Vec2(5.0f, 2.0f));
}

void BossPrincess::fireLifeThreshold()
{
	// Runs a copy, so a hook that resets onLifeThreshold does not destroy the function being
	// executed; an unset hook is skipped.
	if (std::function<void()> hook = onLifeThreshold)
		hook();
}
