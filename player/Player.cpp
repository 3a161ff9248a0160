/*
 * Runs the player character as a state machine: input calls and world events become numbered
 * commands for the current state, while the start and die methods install a new state through
 * setState. Each fixed step refreshes the ground contacts, updates the current state, frees the
 * replaced ones and then pins the weapon and hit bodies to the skeleton's bones. States share the
 * main body, movement controller and skeleton, so init has to find the bodies before createView
 * makes the controller and installs the first state. Before a draw the head's look point is eased
 * towards a view point. Loading restores a few flags and starts again from standing.
 */
#include "player/Player.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/helpers/TimeIncreaser.h"
#include "app/services/Logger.h"
#include "app/services/PlayReport.h"
#include "world/objects/PhysicsStateRecords.h"
#include "engine/actions/ActionInterval.h"
#include "level/acts/DelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/Skeleton.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerJumpParameters.h"
#include "player/PlayerSkinMode.h"
#include "player/PlayerSpeeds.h"
#include "player/PlayerStateCommandsPool.h"
#include "player/PlayerStateController.h"
#include "player/SimplePlayerStateCommand.h"
#include "player/animation/PlayerAnimationMixes.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/contracts/PlayerObjectHooks.h"
#include "player/sound/FootstepSoundHelper.h"
#include "player/states/ActionStateController.h"
#include "player/states/FallStateController.h"
#include "player/states/FallingStateController.h"
#include "player/states/JumpingStateController.h"
#include "player/states/MovingStateController.h"
#include "player/states/light/LightAuraStateController.h"
#include "player/states/light/LightGivenStateController.h"
#include "player/states/light/LightTakenStateController.h"
#include "player/states/deaths/PlayerDeathStateController.h"
#include "player/states/PlayerDodgeBackStateController.h"
#include "player/states/PlayerFallingHardStateController.h"
#include "player/states/ShakeStateController.h"
#include "player/states/StandingRealStateController.h"
#include "player/states/StandingStateController.h"
#include "player/states/climbing/ClimbMoveStateController.h"
#include "player/states/climbing/PullingStateController.h"
#include "player/states/climbing/PushingStateController.h"
#include "player/states/scripted/TeleportingInStateController.h"
#include "player/states/scripted/TeleportingOutStateController.h"
#include "player/states/attacks/PlayerKnifeStrongAttackStateController.h"
#include "player/states/attacks/PlayerKnifeWeakAttackStateController.h"
#include "player/states/attacks/PlayerShovelStrongAttackStateController.h"
#include "player/states/attacks/PlayerShovelWeakAttackStateController.h"
#include "platform/skeleton/IkConstraint.h"
#include "view/particles/PhysicsParticles.h"
#include "view/viewpoints/PlayerViewPoint.h"
#include "world/damage/DamageInfo.h"
#include "world/contacts/ContactFixtures.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/physics/PhysicsHelpers.h"
#include "world/properties/FixtureProperties.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <cmath>
#include <typeinfo>

namespace
{
const char* const kFollowingSounds[] = {"PLAYER_SHOVEL_WEAK_ATTACK", "PLAYER_SHOVEL_WEAK_ATTACK_START",
                                        "PLAYER_SHOVEL_STRONG_ATTACK", "PLAYER_SHOVEL_STRONG_ATTACK_START",
                                        "JUMP_START", "PLAYER_DODGE_BACK_START"};
const char* const kBodySounds[] = {"OTHER_BRO_DARK_WAVE", "PLAYER_WAVE_EXPLOSION", "PLAYER_KNIFE_GROUND_SCRATCH",
                                   "LIGHT_ENTER", "LIGHT_EXIT"};
// Marks the blink of toggleInvulnerable. toggleBlink has its own constant of the same name inside
// the function, so each one stops its own action by tag.
constexpr int kBlinkTag = 0x504c4159;
} // namespace

Player::Player()
	: _commandPool(std::make_unique<PlayerStateCommandsPool>()), _speeds(std::make_unique<PlayerSpeeds>()),
	  _jumpParameters(std::make_unique<PlayerJumpParameters>()),
	  _gravityPointJumpParameters(std::make_unique<PlayerJumpParameters>()),
	  _headTurnRamp(std::make_unique<TimeIncreaser>(1.0f, 0.0f, 1.0f))
{
	// Inside a gravity point the jump rises twice as high over twice the time.
	*_gravityPointJumpParameters = PlayerJumpParameters{3.6f, 4.0f, 0.8f, 100.2f, 2000.2f, 60.0f};
	// Room for a few replacements per step, so setState does not allocate in the step.
	_replacedStates.reserve(4);
}

Player::~Player()
{
	// Asks for the manager without creating one, as it may already be gone when the player is
	// destroyed.
	if (_registered)
		if (EntityManager* manager = EntityManager::peekInstance())
			manager->remove(this);
	if (_skeleton)
	{
		// The skeleton is not owned here and beforeDraw captures this, so the callbacks are
		// cleared before the player goes; otherwise a later draw would call into a destroyed
		// object.
		_skeleton->setCompleteListener(nullptr);
		_skeleton->setEventListener(nullptr);
		_skeleton->beforeDraw = nullptr;
	}
	// States were handed the movement controller as a raw pointer in attach, so both the replaced
	// and the current state go before the controller they may still refer to.
	deleteReplacedStates();
	_currentState.reset();
	_ownMovement.reset();
}

bool Player::init()
{
	// The type is fixed: the plain objects' name-to-type step does not apply.
	if (!BaseWorldObject::init())
		return false;
	_typeId = ObjectType::Player;
	_mainFixture = getFixtureByName("MainBodyFixture");
	_mainBody = getBodyByTypeName("MainBody");
	// He carries the shovel or the knife, never both (a shovel beside a knife would take its place):
	// the one he does not carry is no miss, only a hero without either lacks something.
	_shovelBody = findBodyInfo("ShovelBody").first;
	_knifeBody = _shovelBody ? findBodyInfo("KnifeBody").first : getBodyByTypeName("KnifeBody");
	_damageableUpBody = getBodyByTypeName("DamageableUpBody");
	_damageableDownBody = getBodyByTypeName("DamageableDownBody");
	if (!_mainBody)
		Logger::getInstance()->log("Player " + getName() + " has no MainBody: it stays inert");
	// A missing main body does not fail the load. Later methods test _mainBody and either do
	// nothing or fall back to another value.
	return true;
}

// The skeleton once createView has found it; before that, or without one, the base object's node.
engine::Node* Player::getMainNode()
{
	if (_skeleton)
		return _skeleton;
	return DefaultWorldObject::getMainNode();
}

int Player::getType()
{
	return ObjectType::Player;
}

b2Body* Player::getMainBody()
{
	if (_mainBody)
		return _mainBody;
	return BaseWorldObject::getMainBody();
}

bool Player::createView()
{
	// A second call returns here, so the controller, the sounds and the first state are not built
	// twice.
	if (_viewCreated)
		return true;
	_viewCreated = true;
	DefaultWorldObject::createView();
	hardFallTime = 1.0f;
	deadlyHardFallTime = 0.2f;

	_skeleton = findSkeletonAnimation("Player");
	if (_skeleton)
	{
		// The events the player's states wait for.
		namespace events = PlayerAnimationEvent;
		for (const char* event :
		     {events::footstepLeft, events::footstepRight, events::action, events::climbStart, events::climbStop,
		      events::down, events::comboStart, events::comboStop, events::damageStart, events::damageStop,
		      events::attackEnd, events::lightFlash, events::dashStart, events::dashStop, events::landing,
		      events::hitGround, events::canMove})
			_skeleton->expectEvent(event);
		_weaponBone = _skeleton->findBone(PlayerBone::Weapon);
		_bodyUpBone = _skeleton->findBone(PlayerBone::BodyUp);
		_bodyDownBone = _skeleton->findBone(PlayerBone::BodyDown);
		_headBone = _skeleton->findBone(PlayerBone::Head);
		_headConstraint = _skeleton->findIkConstraint(PlayerBone::HeadConstraint);
		_skeleton->setAnimation(0, PlayerAnimation::Stand1, true);
		// Starts the look point at the target's present place, so the first blend in
		// updateHeadLook does not sweep in from the origin.
		if (_headConstraint && _headConstraint->getTarget())
		{
			skeleton::Bone* target = _headConstraint->getTarget();
			_lookPoint.Set(target->getWorldX(), target->getWorldY());
		}
		_skeleton->beforeDraw = [this]() { updateHeadLook(); };
	}
	else
		Logger::getInstance()->log("Player " + getName() + " has no skeleton image \"Player\"");
	_waveAura = findParticles("WaveAura");
	_headTurnRamp->start(1.0f, 0.0f, 1.0f);

	if (!_registered)
	{
		// _registered records that the manager holds this player; load keeps it in step, and the
		// destructor reads it to know whether to remove him.
		EntityManager::getInstance()->add(this);
		_registered = true;
	}
	_footstepSounds = std::make_unique<FootstepSoundHelper>(this);

	if (_mainBody)
	{
		// _ownMovement keeps ownership, while _movement is the controller in use and may be
		// swapped by setMovementController. The controller needs the main body, so without one
		// both stay null.
		_ownMovement = std::make_unique<BodyMovementController>(_mainBody);
		_movement = _ownMovement.get();
		_movement->facing = 2;
		applyJumpParameters(*_jumpParameters);
	}

	if (isCustomPropertiesParsed())
	{
		const Json::Value type = getCustomProperties().get("Type", "REAL");
		// A missing "Type" reads as REAL, so an empty object gives the Real skin, while {"Type":
		// 5} or any other text gives Dream. The weapon bodies choose the skin only when no custom
		// properties were parsed.
		_skinMode = type.isString() && type.asString() == "REAL" ? PlayerSkinMode::Real : PlayerSkinMode::Dream;
	}
	else if (_shovelBody)
		_skinMode = PlayerSkinMode::DreamShovel;
	else if (_knifeBody)
		_skinMode = PlayerSkinMode::DreamKnife;
	else
		_skinMode = PlayerSkinMode::Dream;
	applySkin();

	if (_skinMode == PlayerSkinMode::Real)
	{
		// The mixes are set before the first state enters, so an animation started on entry
		// already blends by them.
		PlayerAnimationMixes::setupRealAnimationMixes(_skeleton);
		setState(new StandingRealStateController());
	}
	else
	{
		PlayerAnimationMixes::setupAnimationMixes(_skeleton);
		setState(new StandingStateController());
	}
	createNamedSounds();
	if (_mainBody)
		PlayerObjectHooks::captureFallZones(_mainBody, _mainBody->GetTransform());
	return true;
}

void Player::createNamedSounds()
{
	// Emptied first, so building the list again leaves no second entry under the same id.
	_namedSounds.clear();
	for (const char* id : kFollowingSounds)
		_namedSounds.emplace_back(id, createSoundOnBody(_mainBody, id, false));
	for (const char* id : kBodySounds)
		_namedSounds.emplace_back(id, createSoundOnBody(_mainBody, id, false));
	if (_mainBody)
		_attackVibration = createVibrationOnBody(_mainBody, 0.3f, false, 1000.0f, 1000.0f, 1000.0f, 1000.0f);
}

// Finds the sound by walking the short list built in createNamedSounds. An id outside the two name
// tables gives null, so callers have to test the result.
BaseSound* Player::getNamedSound(const std::string& id) const
{
	for (const auto& entry : _namedSounds)
		if (entry.first == id)
			return entry.second;
	return nullptr;
}

void Player::applySkin()
{
	if (!_skeleton)
		return;
	switch (_skinMode)
	{
	case PlayerSkinMode::Dream:
		_skeleton->setSkin(PlayerSkin::Dream);
		break;
	case PlayerSkinMode::DreamShovel:
		_skeleton->setSkin(PlayerSkin::DreamShovel);
		break;
	case PlayerSkinMode::DreamKnife:
		_skeleton->setSkin(PlayerSkin::DreamKnife);
		break;
	case PlayerSkinMode::Real:
		_skeleton->setSkin(PlayerSkin::Real);
		break;
	default:
		break;
	}
}

// Copies a set of jump values into the controller in use and lets it work out the arc again.
// Called when the view is made and on entering and leaving a gravity point, so it may run in the
// middle of a jump.
void Player::applyJumpParameters(const PlayerJumpParameters& parameters)
{
	if (!_movement)
		return;
	_movement->jumpHeightMin = parameters.minJumpHeight;
	_movement->jumpHeightMax = parameters.maxJumpHeight;
	_movement->jumpApexTime = parameters.timeToJumpApex;
	_movement->airStiffness = parameters.accelerationAir;
	_movement->groundStiffness = parameters.accelerationGround;
	_movement->recordSlopeAngle = parameters.maxSlopeAngle;
	const b2Vec2 velocity = _movement->velocity;
	const int facing = _movement->facing;
	_movement->updateJumpParameters();
	// A new arc, not a new start: the player keeps its speed and the way it faces.
	_movement->velocity = velocity;
	_movement->facing = facing;
}

// Null brings the player's own controller back. The running state is not told here: setState
// passes _movement on only when the next state is attached.
void Player::setMovementController(BodyMovementController* movement)
{
	_movement = movement ? movement : _ownMovement.get();
}

// Returns a newly allocated record for the caller to take over. Neither position nor velocity is
// written here, only the image state and three flags.
ObjectState* Player::save()
{
	Json::Value state(Json::objectValue);
	state["Animation"] = writeImageState(_skeleton);
	state["HasLight"] = hasLight;
	state["Enabled"] = enabled;
	// The key has to keep this exact spelling, since load looks it up by the same text.
	state["_canHideinShadowPlace"] = canHideInShadowPlace;
	return new ObjectState(state, &getStateKey());
}

bool Player::load(ObjectState* state)
{
	// Nothing saved counts as success and leaves the player as he is.
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
	{
		Logger::getInstance()->log("Player " + getName() + ": saved state is not an object, kept as it is");
		return true;
	}
	readImageState(_skeleton, value["Animation"]);
	const Json::Value light = value["HasLight"];
	// The flags differ in what a missing or mistyped value means: the light keeps its present
	// value, hiding in shadow becomes false, and "Enabled" further down becomes true.
	hasLight = light.isBool() ? light.asBool() : hasLight;
	const Json::Value hide = value["_canHideinShadowPlace"];
	canHideInShadowPlace = hide.isBool() && hide.asBool();
	// A restored checkpoint is a new life.
	finishedDeaths = 0;
	// Comes after the flags above are restored, so a state that reads them on entry sees the saved
	// values. Going through setState also lets the old state run its exit.
	if (_skinMode == PlayerSkinMode::Real)
		setState(new StandingRealStateController());
	else
		setState(new StandingStateController());
	// Standing means still: the run he had when the checkpoint was taken does not carry him on.
	if (_mainBody)
	{
		_mainBody->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
		_mainBody->SetAngularVelocity(0.0f);
	}
	// The controller holds a velocity of its own beside the body's, so both are cleared.
	if (_movement)
		_movement->velocity = b2Vec2(0.0f, 0.0f);
	const Json::Value enabledValue = value["Enabled"];
	enabled = enabledValue.isBool() ? enabledValue.asBool() : true;
	EntityManager* manager = EntityManager::getInstance();
	if (enabled)
	{
		// Registration follows the enabled flag, and _registered changes with it so the destructor
		// removes the player only while the manager holds him.
		manager->add(this);
		_registered = true;
	}
	else
	{
		manager->remove(this);
		_registered = false;
	}
	if (_mainBody)
	{
		_mainBody->SetEnabled(enabled);
		PlayerObjectHooks::captureFallZones(_mainBody, _mainBody->GetTransform());
	}
	// The hit bodies come back a moment later, so nothing hits them at the restored place at once;
	// a character kept out of play keeps them off.
	if (_damageableUpBody)
		_damageableUpBody->SetEnabled(false);
	if (_damageableDownBody)
		_damageableDownBody->SetEnabled(false);
	if (enabled && (_damageableUpBody || _damageableDownBody))
	{
		b2Body* up = _damageableUpBody;
		b2Body* down = _damageableDownBody;
		// Captures the two body pointers by value, because the acts run after load has returned
		// and its locals are gone.
		auto setHitBodies = [up, down](bool on) {
			if (up)
				up->SetEnabled(on);
			if (down)
				down->SetEnabled(on);
		};
		// The first act switches the bodies off once more when the sequence starts, in case
		// something turned them on in between; 0.1 later the last act turns on whichever of the
		// two exist.
		runAct(new SequenceAct({new SimpleAct([setHitBodies]() { setHitBodies(false); }), new DelayAct(0.1f),
		                        new SimpleAct([setHitBodies]() { setHitBodies(true); })}));
	}
	return true;
}

// The order matters: contacts are gathered before the state updates, so a footstep it plays hears
// this step's surface, and bodies are pinned last, after the state has had its say. A disabled
// player skips all of it, and replaced states then wait until he is enabled or destroyed.
void Player::fixedUpdate(float dt)
{
	if (!enabled)
		return;
	_headTurnRamp->update(dt);
	updateGroundContacts();
	if (_currentState)
		_currentState->update(dt);
	// Only now, with the update returned, can replaced states be freed: a state may call setState
	// from inside its own update and must live until that call has unwound.
	deleteReplacedStates();
	noteCarrier();
	// One weapon at most follows the weapon bone, the shovel first if both bodies exist.
	if (_shovelBody)
		pinBodyToBone(_shovelBody, _weaponBone);
	else if (_knifeBody)
		pinBodyToBone(_knifeBody, _weaponBone);
	for (auto [body, bone] : {std::make_pair(_damageableUpBody, _bodyUpBone), std::make_pair(_damageableDownBody, _bodyDownBone)})
	{
		// A hit body without its bone is left where it is.
		if (!body || !bone)
			continue;
		stopBody(body);
		pinBodyToBone(body, bone);
	}
}

// Works out which moving object the player stands on and reports the start of each ride. The speed
// is taken at the player's position, so a turning platform counts by how fast it moves beneath
// him, not at its own centre.
void Player::noteCarrier()
{
	// Slower than this under the feet is a sway, not a ride.
	constexpr float kCarriedSpeed = 0.3f;
	b2Fixture* ground = _movement && _movement->hitBelow ? _movement->groundFixture : nullptr;
	b2Body* body = ground ? ground->GetBody() : nullptr;
	WorldObject* carrier = nullptr;
	// Squared lengths are compared to spare a root: the limit is 0.3 * 0.3 = 0.09, so ground
	// moving at 0.2 (0.04) is no ride and at 0.5 (0.25) is one.
	if (body && _mainBody && body->GetType() != b2_staticBody &&
	    body->GetLinearVelocityFromWorldPoint(_mainBody->GetPosition()).LengthSquared() >= kCarriedSpeed * kCarriedSpeed)
		carrier = ContactFixtures::ownerOf(ground);
	if (carrier == this)
		carrier = nullptr;
	// Reported only when the carrier changes, not on each step of the same ride.
	if (carrier && carrier != _carrier)
		PlayReport::get().noteUsed(carrier->getName(), PlayReport::kRode);
	// Null is stored too, so stepping off and on again, or the carrier dropping below the limit
	// for a while, begins a new ride.
	_carrier = carrier;
}

// Puts a body onto a bone's place in the main layer. The angle offset changes sign with the
// facing, 90 for left and -90 for right, and left also passes true as the last argument; a facing
// other than 1 or 2 leaves the body alone.
void Player::pinBodyToBone(b2Body* body, skeleton::Bone* bone)
{
	if (!body || !bone || !_skeleton || !_world || !_world->getMainLayer())
		return;
	const int facing = getFacing();
	if (facing != 1 && facing != 2)
		return;
	moveBodyToSpineBone(body, _skeleton, bone, _world->getMainLayer(), facing == 1 ? 90.0f : -90.0f, facing == 1);
	// The bone alone drives the body, so leftover speed is cleared; otherwise the next physics
	// step would carry it away from the bone.
	if (body->GetType() != b2_staticBody)
	{
		body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
		body->SetAngularVelocity(0.0f);
	}
}

void Player::updateGroundContacts()
{
	// Rebuilt from nothing each time, so a fixture the player has left does not linger in the set.
	_groundModifierFixtures.clear();
	if (!_mainBody)
		return;
	b2Fixture* first = _mainBody->GetFixtureList();
	for (b2ContactEdge* edge = _mainBody->GetContactList(); edge; edge = edge->next)
	{
		b2Contact* contact = edge->contact;
		// Box2D keeps a contact as soon as the bounding boxes overlap, so being in the list does
		// not yet mean touching.
		if (!contact->IsTouching())
			continue;
		b2Fixture* other = contact->GetFixtureA() == first ? contact->GetFixtureB() : contact->GetFixtureA();
		const FixtureProperties* properties = ContactFixtures::propertiesOf(ContactFixtures::ownerOf(other), other);
		if (properties && properties->groundSurfaceModifier)
			_groundModifierFixtures.insert(other);
	}
}

// Picks the surface name for footsteps: a touched fixture marked as a surface modifier comes
// before the ground below. Without an owner for the modifier the ground is asked instead, and
// "NONE" remains when there is no ground or its type is empty.
std::string Player::getSurfaceUnderFeet() const
{
	if (!_groundModifierFixtures.empty())
	{
		b2Fixture* fixture = *_groundModifierFixtures.begin();
		if (WorldObject* owner = ContactFixtures::ownerOf(fixture))
			return owner->getGroundSurfaceType(fixture);
	}
	std::string surface = "NONE";
	if (_movement && _movement->groundFixture)
		if (WorldObject* owner = ContactFixtures::ownerOf(_movement->groundFixture))
		{
			const std::string type = owner->getGroundSurfaceType(_movement->groundFixture);
			if (!type.empty())
				surface = type;
		}
	return surface;
}

void Player::playSurfaceSound(int kind)
{
	if (_footstepSounds)
		_footstepSounds->play(kind, getSurfaceUnderFeet());
}

// An invulnerable player still gets the Damage command; the flag is written into the caller's
// record and the current state decides what to make of it. Without a state only the flag is set.
void Player::takeDamage(DamageInfo* info)
{
	if (!info)
		return;
	info->flag = invulnerable;
	if (_currentState)
		sendCommand(PlayerCommandId::Damage, info);
}

DamageInfo* Player::getDamageInfo(DamageItem* item)
{
	return _currentState ? _currentState->getAttackDamageInfo(item) : nullptr;
}

// Switches to the higher, slower jump arc and marks a jump as pending; onExitGravityPoint undoes
// both.
void Player::onEnterGravityPoint(GravityPoint* point)
{
	gravityPoint = point;
	gravityPointJumpPending = 1;
	applyJumpParameters(*_gravityPointJumpParameters);
	// Softens a fall on entry: -8 becomes -4, while upward speed is kept. It follows
	// applyJumpParameters, which puts the old velocity back after its own update.
	if (_movement && _movement->velocity.y < 0.0f)
		_movement->velocity.y *= 0.5f;
	inGravityPoint = true;
}

// Measured from getPosition, which is the head bone when the skeleton is there, not the body's
// centre.
bool Player::isInGravityPoint(GravityPoint* point)
{
	return PlayerObjectHooks::gravityPointReaches(point, getPosition());
}

void Player::onExitGravityPoint(GravityPoint*)
{
	gravityPoint = nullptr;
	gravityPointJumpPending = 0;
	applyJumpParameters(*_jumpParameters);
	inGravityPoint = false;
}

CameraFollowed::Look Player::getCameraLook() const
{
	const PlayerStateTypeId state = getStateType();
	if (state == PlayerStateTypeId::LookingDown)
		return Look::Down;
	if (state == PlayerStateTypeId::LookingUp)
		return Look::Up;
	return Look::Ahead;
}

// The head bone's place in the main layer's coordinates. Without a skeleton, head bone or layer it
// is the main body's position, and without a body the origin.
b2Vec2 Player::getPosition()
{
	if (_skeleton && _headBone && _world && _world->getMainLayer())
	{
		const engine::Vec2 head = spineBoneBodyPosition(_skeleton, _headBone, _world->getMainLayer());
		return b2Vec2(head.x, head.y);
	}
	return _mainBody ? _mainBody->GetPosition() : b2Vec2(0.0f, 0.0f);
}

// Looks the bone up by name on each call, as no pointer to it is kept, and falls back to the main
// body like getPosition.
b2Vec2 Player::getLightBonePosition() const
{
	if (_skeleton && _world && _world->getMainLayer())
		if (skeleton::Bone* bone = _skeleton->findBone(PlayerBone::LightBone))
		{
			const engine::Vec2 p = spineBoneBodyPosition(_skeleton, bone, _world->getMainLayer());
			return b2Vec2(p.x, p.y);
		}
	return _mainBody ? _mainBody->GetPosition() : b2Vec2(0.0f, 0.0f);
}

// Takes ownership of the new state and makes the whole change at once: the old state exits, the
// new one is attached and then entered. Null is allowed and leaves the player without a state,
// after which commands are dropped.
void Player::setState(PlayerStateController* state)
{
	// A death taking over another one (a blast on a corpse) is still the same death.
	if (auto* death = dynamic_cast<PlayerDeathStateController*>(state))
		if (!isDead())
			PlayReport::get().noteDeath(PlayerDeathStateController::kindName(death->getKind()));
	if (_currentState)
	{
		// The old state is still the current one during its exit.
		_currentState->exit();
		// Kept rather than deleted, since this call may come from one of its own methods;
		// deleteReplacedStates frees it later.
		_replacedStates.push_back(std::move(_currentState));
	}
	// Made current before enter runs, so code reached from there that asks getStateType or sends a
	// command meets the new state. If enter itself calls setState, this state moves to the
	// replaced list and stays alive.
	_currentState.reset(state);
	if (state && PlayReport::get().isRecording())
		PlayReport::get().notePlayerState(PlayReport::className(typeid(*state)));
	if (state)
	{
		// Attached first, because enter may already use the player, body, controller and skeleton
		// given here.
		state->attach(this, getMainBody(), _movement, _skeleton);
		state->enter();
	}
}

// Hands a command to the current state before returning. The argument's type depends on the id: a
// float for moves and looks, a DamageInfo for damage, a b2Vec2 for a toss. Several callers pass
// the address of a local, so a state that needs the value later has to copy it.
void Player::sendCommand(int id, void* argument)
{
	if (!_currentState)
		return;
	SimplePlayerStateCommand* command = _commandPool->getCommand(id);
	// Set even when null, so a pooled command does not carry the argument of an earlier use.
	command->setArgument(argument);
	_currentState->handleCommand(command);
}

// Without a state the answer is Other, so tests against Dead or the lying states come out false.
PlayerStateTypeId Player::getStateType() const
{
	return _currentState ? _currentState->getStateType() : PlayerStateTypeId::Other;
}

// Getting up still counts as lying, until the next state takes over.
bool Player::isLying() const
{
	const PlayerStateTypeId type = getStateType();
	return type == PlayerStateTypeId::LyingForward || type == PlayerStateTypeId::LyingBackward ||
	       type == PlayerStateTypeId::GettingUpBackward || type == PlayerStateTypeId::GettingUpForward;
}

bool Player::isFalling() const
{
	const PlayerStateTypeId type = getStateType();
	return type == PlayerStateTypeId::FallingBackward || type == PlayerStateTypeId::FallingForward;
}

void Player::moveLeft(float strength)
{
	sendCommand(PlayerCommandId::MoveLeft, &strength);
}

void Player::stopMoveLeft()
{
	sendCommand(PlayerCommandId::StopMoveLeft, nullptr);
}

void Player::moveRight(float strength)
{
	sendCommand(PlayerCommandId::MoveRight, &strength);
}

void Player::stopMoveRight()
{
	sendCommand(PlayerCommandId::StopMoveRight, nullptr);
}

void Player::jump()
{
	// The lock is tested only here and in stopJump; the other input methods send their commands
	// regardless, and stopMovement sends StopJump past it.
	if (!inputLocked)
		sendCommand(PlayerCommandId::Jump, nullptr);
}

void Player::stopJump()
{
	if (!inputLocked)
		sendCommand(PlayerCommandId::StopJump, nullptr);
}

void Player::action()
{
	sendCommand(PlayerCommandId::Action, nullptr);
}

void Player::stopAction()
{
	sendCommand(PlayerCommandId::StopAction, nullptr);
}

void Player::lookUp(float value)
{
	sendCommand(PlayerCommandId::LookUp, &value);
}

void Player::lookDown(float value)
{
	sendCommand(PlayerCommandId::LookDown, &value);
}

void Player::stopLookUp()
{
	sendCommand(PlayerCommandId::StopLookUp, nullptr);
}

void Player::stopLookDown()
{
	sendCommand(PlayerCommandId::StopLookDown, nullptr);
}

void Player::openInventory()
{
	sendCommand(PlayerCommandId::OpenInventory, nullptr);
}

void Player::closeInventory()
{
	sendCommand(PlayerCommandId::CloseInventory, nullptr);
}

void Player::strongAttack()
{
	// Without a weapon body no attack command is sent, so the states need not ask whether he is
	// armed.
	if (_shovelBody || _knifeBody)
		sendCommand(PlayerCommandId::StrongAttack, nullptr);
}

void Player::stopStrongAttack()
{
	if (_shovelBody || _knifeBody)
		sendCommand(PlayerCommandId::StopStrongAttack, nullptr);
}

void Player::weakAttack()
{
	if (_shovelBody || _knifeBody)
		sendCommand(PlayerCommandId::WeakAttack, nullptr);
}

void Player::stopWeakAttack()
{
	if (_shovelBody || _knifeBody)
		sendCommand(PlayerCommandId::StopWeakAttack, nullptr);
}

void Player::enterShadow()
{
	sendCommand(PlayerCommandId::EnterShadow, nullptr);
}

void Player::leaveShadow()
{
	sendCommand(PlayerCommandId::LeaveShadow, nullptr);
}

void Player::dodgeBack()
{
	sendCommand(PlayerCommandId::DodgeBack, nullptr);
}

// Releases the held inputs as if the keys were let go: the move on the side he faces, then the
// jump. The state itself is not replaced here, only told.
void Player::stopMovement()
{
	const int facing = getFacing();
	if (facing == 1)
		sendCommand(PlayerCommandId::StopMoveLeft, nullptr);
	else if (facing == 2)
		sendCommand(PlayerCommandId::StopMoveRight, nullptr);
	sendCommand(PlayerCommandId::StopJump, nullptr);
}

void Player::toss(float vx, float vy)
{
	b2Vec2 impulse(vx, vy);
	sendCommand(PlayerCommandId::Tossed, &impulse);
}

bool Player::canBeTossed()
{
	// A player without a state passes this test, though toss then has no one to deliver the
	// command to.
	return !_currentState || getStateType() != PlayerStateTypeId::Dead;
}

void Player::teleportIn()
{
	// A dead player stays in his death state; a teleport would otherwise replace it with a living
	// one.
	if (getStateType() != PlayerStateTypeId::Dead)
		setState(new TeleportingInStateController());
}

void Player::teleportOut()
{
	if (getStateType() != PlayerStateTypeId::Dead)
		setState(new TeleportingOutStateController());
}

bool Player::ownsFixture(b2Fixture* fixture)
{
	// Only the main body counts: fixtures of the weapon and hit bodies are not recognised as his
	// here.
	return fixture && _mainBody && fixture->GetBody() == _mainBody;
}

bool Player::isTeleporting()
{
	const PlayerStateTypeId type = getStateType();
	return _currentState && (type == PlayerStateTypeId::TeleportingIn || type == PlayerStateTypeId::TeleportingOut);
}

void Player::onMouseDragStart()
{
	draggedByMouse = true;
}

void Player::onMouseDragEnd()
{
	draggedByMouse = false;
}

// The middle of the main body, unlike getPosition, which prefers the head.
engine::Vec2 Player::getStimulusPosition()
{
	const b2Vec2 p = _mainBody ? _mainBody->GetPosition() : b2Vec2(0.0f, 0.0f);
	return engine::Vec2(p.x, p.y);
}

void Player::stand()
{
	setState(new StandingStateController());
}

void Player::doAction()
{
	setState(new ActionStateController());
}

void Player::startJump()
{
	setState(new JumpingStateController());
}

void Player::startDodgeBack()
{
	setState(new PlayerDodgeBackStateController());
}

void Player::startPushing(b2Fixture* objectFixture)
{
	setState(new PushingStateController(objectFixture));
}

void Player::startPulling(b2Fixture* objectFixture)
{
	setState(new PullingStateController(objectFixture));
}

void Player::startClimbing(b2Fixture* objectFixture)
{
	setState(new ClimbMoveStateController(objectFixture));
}

void Player::raiseLight()
{
	setState(new LightAuraStateController());
}

// Does nothing when he already has the light. hasLight is only read here and in loseLight; neither
// method changes it.
void Player::receiveLight()
{
	if (!hasLight)
		setState(new LightGivenStateController());
}

void Player::loseLight()
{
	if (hasLight)
		setState(new LightTakenStateController());
}

void Player::startMoving(int direction, float strength)
{
	// The constructor takes the strength first and the direction second, the reverse of this
	// method.
	setState(new MovingStateController(strength, direction));
}

void Player::startFallingWhileMoving()
{
	setState(new FallingStateController(1, true));
}

void Player::startFalling()
{
	setState(new FallingStateController(0, false));
}

void Player::startFallingHard()
{
	setState(new PlayerFallingHardStateController());
}

// Turns an attack command into the state for the weapon carried. The skin mode decides, not the
// weapon body, so under the Dream and Real skins nothing starts, and other command ids are
// ignored.
void Player::startAttack(int commandId)
{
	const bool strong = commandId == PlayerCommandId::StrongAttack;
	if (!strong && commandId != PlayerCommandId::WeakAttack)
		return;
	if (_skinMode == PlayerSkinMode::DreamShovel)
		setState(strong ? static_cast<PlayerStateController*>(new PlayerShovelStrongAttackStateController())
		                : new PlayerShovelWeakAttackStateController());
	else if (_skinMode == PlayerSkinMode::DreamKnife)
		setState(strong ? static_cast<PlayerStateController*>(new PlayerKnifeStrongAttackStateController())
		                : new PlayerKnifeWeakAttackStateController());
}

void Player::shake(float time)
{
	setState(new ShakeStateController(time));
}

void Player::fallBackward(float speed, float lieTime)
{
	setState(new FallStateController(true, speed, lieTime));
}

void Player::fallForward(float speed, float lieTime)
{
	setState(new FallStateController(false, speed, lieTime));
}

// The meaning of the flag depends on the kind of death: room to fall for Simple, the right side
// for DarkWaveAshes.
void Player::installDeathOf(PlayerDeathKind kind, bool flag, WorldObject* source)
{
	setState(PlayerDeathStateController::create(kind, flag, source));
}

void Player::dieSimple()
{
	int side = getFacing();
	// A dodge moves him against his facing, so the side to test is the other one: facing 2 tests
	// the left.
	if (getStateType() == PlayerStateTypeId::DodgingBack)
		side = side == 1 ? 2 : 1;
	// Room to fall over when nothing stands beside the middle and the top of the body.
	bool room = false;
	if (_movement && (side == 1 || side == 2))
	{
		// The lowest third is not asked: a low step that fills only entry 0 still leaves room,
		// while a wall at entry 2 does not. Without a controller room stays false.
		const BodyMovementController::ThirdHit* probes = side == 1 ? _movement->leftThirds : _movement->rightThirds;
		room = !probes[1].fixture && !probes[2].fixture;
	}
	installDeathOf(PlayerDeathKind::Simple, room);
}

void Player::dieSquashed()
{
	installDeathOf(PlayerDeathKind::Squashed);
}

void Player::dieBoom()
{
	installDeathOf(PlayerDeathKind::Boom);
}

void Player::dieLyingBackward()
{
	installDeathOf(PlayerDeathKind::LyingBackward);
}

void Player::dieLyingForward()
{
	installDeathOf(PlayerDeathKind::LyingForward);
}

void Player::dieOnSpikes()
{
	installDeathOf(PlayerDeathKind::Spikes);
}

void Player::dieEatenByMoon(WorldObject* eater)
{
	installDeathOf(PlayerDeathKind::EatenByMoon, false, eater);
}

void Player::dieInCorpseWall(WorldObject* wall)
{
	installDeathOf(PlayerDeathKind::CorpseWall, true, wall);
}

void Player::dieInDarkWaveAshes(int side)
{
	installDeathOf(PlayerDeathKind::DarkWaveAshes, side == 2);
}

void Player::dieLarvaBite(WorldObject* larva)
{
	installDeathOf(PlayerDeathKind::LarvaBite, false, larva);
}

void Player::dieThrown(bool flag, float speed)
{
	// Goes to create directly because installDeathOf has no place for a speed; dieTouchingPrincess
	// does the same for its body.
	setState(PlayerDeathStateController::create(PlayerDeathKind::Thrown, flag, nullptr, speed));
}

void Player::dieTouchingPrincess(b2Body* body)
{
	setState(PlayerDeathStateController::create(PlayerDeathKind::TouchingPrincess, false, nullptr, 0.0f, body));
}

void Player::grabByBossPrincess(WorldObject* boss)
{
	installDeathOf(PlayerDeathKind::BossPrincessGrab, false, boss);
}

// Says on which side a body lies: 1 left, 2 right, 0 when level with him or when either body is
// missing.
int Player::getDirectionTo(b2Body* body) const
{
	if (!body || !_mainBody)
		return 0;
	// Measured in the main body's own frame, so its rotation counts: with the player at the origin
	// turned by half a circle, a body at (3, 0) has local x -3 and gives 1.
	const float x = _mainBody->GetLocalPoint(body->GetPosition()).x;
	if (x < 0.0f)
		return 1;
	if (x > 0.0f)
		return 2;
	return 0;
}

void Player::setTransform(float x, float y, float angle)
{
	if (!_mainBody)
		return;
	teleport(b2Vec2(x, y), angle);
	if (_skeleton)
		_skeleton->interpolationUpdate(1.0f);
}

// Switches invulnerability together with the blink that shows it. Without a skeleton only the flag
// changes.
void Player::toggleInvulnerable()
{
	if (invulnerable)
	{
		invulnerable = false;
		if (_skeleton)
		{
			_skeleton->stopActionByTag(kBlinkTag);
			// The fade may be stopped anywhere between 128 and 255, so full opacity is put back by
			// hand.
			_skeleton->setOpacity(255);
		}
		return;
	}
	if (_skeleton)
	{
		engine::Action* blink = engine::RepeatForever::create(
			engine::Sequence::create(engine::FadeTo::create(0.5f, 255), engine::FadeTo::create(0.5f, 128), nullptr));
		blink->setTag(kBlinkTag);
		_skeleton->runAction(blink);
	}
	invulnerable = true;
}

void Player::fireHook(int index)
{
	// Calling an empty std::function throws, so an unset hook is skipped just like an index out of
	// range.
	if (index >= 0 && index < static_cast<int>(hooks.size()) && hooks[index])
		hooks[index]();
}

void Player::fireSwingHook(int index, int swing)
{
	// Only the indices from the first to the last swing constant are accepted; the rest belong to
	// fireHook.
	if (index >= onShovelWeakDamageStart && index <= onKnifeStrongAttackEnd && swingHooks[index])
		swingHooks[index](swing);
}

void Player::initAppearing()
{
	// Cleared before the cast is tested, so an object without particles, or none at all, leaves no
	// pointers from an earlier one.
	_appearingParts.fill(nullptr);
	auto* object = dynamic_cast<DefaultWorldObject*>(appearing);
	if (!object)
		return;
	// The order is the index used by getAppearingPart: 0 is the aura, 1 the fade, 2 the dust. The
	// count of three is repeated in its range test, so the two change together.
	const char* names[] = {"FadeInAura", "FadeIn", "Dust"};
	for (int i = 0; i < 3; ++i)
		_appearingParts[i] = object->findParticles(names[i]);
}

// Remembers the object and gathers its three effects in the order getDisappearingPart hands them
// out. Null is allowed and clears both.
void Player::setDisappearing(WorldObject* object)
{
	_disappearing = object;
	_disappearingParts.fill(nullptr);
	auto* view = dynamic_cast<DefaultWorldObject*>(object);
	if (!view)
		return;
	const char* names[] = {"LightAura", "LightFadeOut", "LightFadeOut2"};
	for (int i = 0; i < 3; ++i)
		_disappearingParts[i] = view->findParticles(names[i]);
}

ParticlesBody* Player::getAppearingPart(int index) const
{
	return index >= 0 && index < 3 ? _appearingParts[index] : nullptr;
}

ParticlesBody* Player::getDisappearingPart(int index) const
{
	return index >= 0 && index < 3 ? _disappearingParts[index] : nullptr;
}

// The point is given in the main body's frame, while the angle is passed on as it is. For an
// upright body at (10, 5) the offset (1.7, -1.6) emits at (11.7, 3.4); a tilted body turns the
// offset with it.
void Player::emitAt(PhysicsParticles* emitter, float x, float y, float angle)
{
	if (!emitter || !_mainBody)
		return;
	emitter->setPosition(_mainBody->GetWorldPoint(b2Vec2(x, y)), angle);
	emitter->emit(1.0f);
}

void Player::emitKnifeGroundHit()
{
	// The offset is mirrored by facing, so the burst appears on the side he looks to; any facing
	// but 2 is taken as left.
	if (_mainBody)
		emitAt(knifeGroundHit, getFacing() == 2 ? 1.7f : -1.7f, -1.6f, _mainBody->GetAngle());
}

void Player::emitKnifeWeakGroundHit()
{
	if (_mainBody)
		emitAt(knifeWeakGroundHit, getFacing() == 2 ? 2.1f : -2.1f, -1.6f, _mainBody->GetAngle());
}

void Player::emitKnifeGroundScratch()
{
	if (!_mainBody)
		return;
	// Unlike the hits above, each side has its own emitter, so an unknown facing emits nothing.
	const int facing = getFacing();
	if (facing == 1)
		emitAt(knifeScratchLeft, -0.1f, -1.6f, _mainBody->GetAngle());
	else if (facing == 2)
		emitAt(knifeScratchRight, 0.1f, -1.6f, _mainBody->GetAngle());
}

void Player::emitParticlesTowards(int direction, float x, float y)
{
	if (!_mainBody)
		return;
	const b2Vec2 p = _mainBody->GetPosition();
	// The angle runs from the body's centre to the given point, in radians: a point 3 right and 3
	// up gives about 0.785. Direction 2 moves the emitter to local x -1, any other value to 1.
	emitAt(screamFall, direction == 2 ? -1.0f : 1.0f, 0.0f, std::atan2(y - p.y, x - p.x));
}

// 1 is left and 2 is right throughout; without a controller the answer is left.
int Player::getFacing() const
{
	return _movement ? _movement->facing : 1;
}

// Needs both a skeleton and a target, and tests neither; canLookAt and updateHeadLook check them
// first.
b2Vec2 Player::toSkeletonSpace(PlayerViewPoint* target) const
{
	const engine::Vec2 p = _skeleton->convertToNodeSpace(target->getWorldPosition());
	return b2Vec2(p.x, p.y);
}

bool Player::canLookAt(PlayerViewPoint* target)
{
	// Null counts as visible so that setLookTarget(nullptr) gets through to clear the target.
	if (!target || !_skeleton || !_headBone)
		return true;
	const b2Vec2 p = toSkeletonSpace(target);
	const float dx = p.x - _headBone->getWorldX();
	const float dy = p.y - _headBone->getWorldY();
	// The skeleton is mirrored when facing left, so this measures toward the facing side.
	const float angle = std::atan2(dy, dx) * 57.29578f;
	// A point 10 ahead and 10 up is at 45 degrees and accepted; one 10 straight behind is at 180
	// and refused.
	return angle >= -35.0f && angle <= 60.0f;
}

void Player::restartHeadTurn()
{
	_headTurnRamp->start(_lookTarget ? _lookTarget->getTime() : 1.0f, 0.0f, 1.0f);
}

// Chooses between the present look target and a newcomer: a higher order wins at once, an equal
// one by distance. Null clears the target. A point out of view is refused, and naming the present
// target again does not restart the turn.
void Player::setLookTarget(PlayerViewPoint* target)
{
	if (target == _lookTarget || !canLookAt(target))
		return;
	if (_lookTarget && target && target->getOrder() <= _lookTarget->getOrder())
	{
		bool wins = false;
		if (target->getOrder() == _lookTarget->getOrder())
		{
			// The nearer of two equal points; the newcomer on a tie.
			const b2Vec2 head = getPosition();
			auto distance = [&head](PlayerViewPoint* point) {
				b2Body* body = point->getMainBody();
				// A point without a body counts as distance 0, the nearest possible.
				return body ? (body->GetPosition() - head).Length() : 0.0f;
			};
			wins = distance(target) <= distance(_lookTarget);
		}
		// A loser still takes over when the present target has left the field of view: order 1 is
		// refused while order 2 can be seen and accepted once it cannot.
		if (!wins && canLookAt(_lookTarget))
			return;
	}
	_lookTarget = target;
	restartHeadTurn();
}

// Runs before each draw through the skeleton's beforeDraw, and moves the head constraint's target
// bone towards the view point, or back to the animation's own place when there is none.
void Player::updateHeadLook()
{
	if (!_headConstraint || !_skeleton)
		return;
	skeleton::Bone* target = _headConstraint->getTarget();
	if (!target)
		return;
	const float t = _headTurnRamp->getValue();
	if (_lookTarget && !canLookAt(_lookTarget))
	{
		// Turning round or walking past can put the target out of view; it is dropped and the ramp
		// restarted so the head eases back.
		_lookTarget = nullptr;
		restartHeadTurn();
	}
	b2Vec2 goal;
	if (_lookTarget)
	{
		goal = toSkeletonSpace(_lookTarget);
		_headConstraint->setMix(1.0f);
	}
	else
	{
		// Back to where the animation holds the look target; an animation that does not move it
		// leaves our last value there, so the pose it came from is the setup one.
		float localX = target->getX();
		float localY = target->getY();
		// An exact comparison of floats is right here: the values are the very ones stored by the
		// last call, so equality means the animation has not written the bone since.
		if (_lookWritten && localX == _writtenLocal.x && localY == _writtenLocal.y)
		{
			localX = target->getData().x;
			localY = target->getData().y;
		}
		goal.Set(localX, localY);
		if (skeleton::Bone* parent = target->getParent())
			parent->localToWorld(localX, localY, goal.x, goal.y);
	}
	// Blends from the last point, not from where the turn began, so the steps add up: with the
	// goal at 8 and the point at 0, t 0.25 gives 2 and t 0.5 in the next frame gives 5. At t 1 the
	// point sits on the goal.
	_lookPoint = t * goal + (1.0f - t) * _lookPoint;
	float x = _lookPoint.x;
	float y = _lookPoint.y;
	// The look point is kept in skeleton space, but a bone is placed relative to its parent;
	// without a parent the two are the same.
	if (skeleton::Bone* parent = target->getParent())
		parent->worldToLocal(_lookPoint.x, _lookPoint.y, x, y);
	target->setX(x);
	target->setY(y);
	// Remembered in the parent's space, the same one the next call compares in.
	_writtenLocal.Set(x, y);
	_lookWritten = true;
	// The world transforms were worked out before the target moved, so they are computed again for
	// the head to follow in this draw.
	_skeleton->updateWorldTransform();
}

void Player::deleteReplacedStates()
{
	// In the order they were replaced.
	for (std::unique_ptr<PlayerStateController>& state : _replacedStates)
		state.reset();
	// Clearing keeps the vector's capacity, so the room reserved in the constructor serves the
	// following steps too.
	_replacedStates.clear();
}

void Player::toggleBlink()
{
	// Tagged so stopping finds the blink among the node's other actions.
	constexpr int kBlinkTag = 0x0b1e;
	// Works on the main node, so an object without a skeleton can blink as well. With no node at
	// all the flag stays unchanged.
	engine::Node* node = getMainNode();
	if (!node)
		return;
	if (_blinking)
	{
		node->stopActionByTag(kBlinkTag);
		// Stopping can catch the fade half way, so the node is made fully opaque again.
		node->setOpacity(255);
		_blinking = false;
		return;
	}
	engine::Action* blink = engine::RepeatForever::create(engine::Sequence::create(
	    engine::FadeTo::create(0.5f, 128), engine::FadeTo::create(0.5f, 255), nullptr));
	blink->setTag(kBlinkTag);
	node->runAction(blink);
	_blinking = true;
}
