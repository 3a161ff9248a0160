/*
 * Builds a dog from its scene properties, steps it and saves or restores it, while its behaviour
 * lives in state controllers. init reads bodies and numbers, and createView then makes the
 * movement, skeleton and sounds that setState hands to each controller. Every fixed step advances
 * the hit clock, puts the jaw on the head bone and updates the current controller. Damage and
 * other events go straight to that controller. load puts back the facing and the enabled flag
 * before it switches state, because the new controller may depend on them.
 */
#include "creatures/dog/Dog.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/objects/PhysicsStateRecords.h"
#include "creatures/common/CreatureLog.h"
#include "creatures/common/CreatureStateKeys.h"
#include "creatures/dog/DogBarkStateController.h"
#include "creatures/dog/DogBiteDashStateController.h"
#include "creatures/dog/DogBiteStateController.h"
#include "creatures/dog/DogDeadStateController.h"
#include "creatures/dog/DogMovingStateController.h"
#include "creatures/dog/DogNoneStateController.h"
#include "creatures/dog/DogSitStateController.h"
#include "creatures/dog/DogStandingStateController.h"
#include "creatures/dog/DogTakeDamageStateController.h"
#include "creatures/dog/DogTurnStateController.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "media/sound/WorldSoundHelper.h"
#include "objects/triggers/FallBody.h"
#include "world/contacts/DamageDamageableContactManager.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"
#include "world/objects/CustomNumbers.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>

#include <cmath>

namespace
{
constexpr float kPi = 3.14159265f;

// A missing or null property gives the fallback silently; one of another kind gives it too, but
// leaves a log line.
std::string readString(const BaseWorldObject& object, const char* key, const std::string& fallback)
{
	const Json::Value& properties = object.getCustomProperties();
	if (!properties.isObject() || !properties.isMember(key) || properties[key].isNull())
		return fallback;
	if (properties[key].isString())
		return properties[key].asString();
	Logger::getInstance()->log(object.getName() + ": custom property " + key + " is not a text; skipped");
	return fallback;
}

// Mix times of the dog's animations: from, then every animation it blends into.
struct Mix
{
	const char* from;
	std::vector<const char*> to;
};

// Each pair holds in one direction only: Sit into GetUp is listed, GetUp into Sit is not. The
// table is built at the first call and shared by all dogs.
const std::vector<Mix>& mixes()
{
	static const std::vector<Mix> table = {
		{"Sit", {"GetUp"}},
		{"GetUp", {"Stay"}},
		{"Stay", {"Sit", "Walk", "Run", "Bark", "Bite", "TakeDamage", "Flip", "Growl", "BiteDash", "Die"}},
		{"Growl", {"Stay", "Walk", "Bite", "Bark", "Run", "BiteDash", "Die"}},
		{"Walk", {"Run", "Stay", "Bark", "Bite", "TakeDamage", "Flip", "BiteDash", "Die"}},
		{"Run", {"Stay", "Walk", "Bark", "Bite", "TakeDamage", "Flip", "BiteDash", "Die"}},
		{"BiteDash", {"Stay", "Run", "Walk", "Bark", "TakeDamage", "Flip", "Die", "BiteDash"}},
		{"TakeDamage", {"Walk", "Run", "Stay", "Bark", "Bite", "Flip", "Die"}},
		{"Bark", {"Stay", "Bite", "Walk", "Run", "TakeDamage", "Flip", "Growl", "BiteDash", "Die"}},
		{"Bite", {"Stay", "Bark", "Walk", "Run", "TakeDamage", "Die"}},
		{"Flip", {"Stay", "Walk", "Run", "Die"}},
		{"Die", {"Dead"}},
	};
	return table;
}
} // namespace

Dog::Dog() = default;

Dog::~Dog() = default;

bool Dog::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyByTypeName("MainBody");
	_leftJawBody = getBodyByTypeName("LeftMaxilla");
	_rightJawBody = getBodyByTypeName("RightMaxilla");
	// A dog without its main body is still created, which is why the code below checks the body
	// and the movement for null.
	if (!_mainBody)
		CreatureLog::missingPart("Dog", getName(), "MainBody");

	const std::string initial = readString(*this, "InitialState", "SIT");
	// A text other than STAND or NONE means sitting, and below a text other than LEFT means facing
	// right (2).
	_initialState = initial == "STAND" ? kInitialStand : initial == "NONE" ? kInitialNone : kInitialSit;
	_initialDirection = readString(*this, "Direction", "LEFT") == "LEFT" ? 1 : 2;
	_life = CustomNumbers::read(*this, "Life", 1.0f);
	_walkSpeed = CustomNumbers::read(*this, "WalkSpeed", 0.0f);
	_runSpeed = CustomNumbers::read(*this, "RunSpeed", 0.0f);
	_dashSpeed = CustomNumbers::read(*this, "DashSpeed", 0.0f);
	_minDistanceToStand = CustomNumbers::read(*this, "MinDistanceToStand", 0.0f);
	_minDistanceToBark = CustomNumbers::read(*this, "MinDistanceToBark", 0.0f);
	_minDistanceToRunAway = CustomNumbers::read(*this, "MinDistanceToRunAway", 0.0f);
	_minDistanceToStartGrowl = CustomNumbers::read(*this, "MinDistanceToStartGrowl", 0.0f);
	_minDistanceToBite = CustomNumbers::read(*this, "MinDistanceToBite", 0.0f);
	_minGrowlNumber = CustomNumbers::readInt(*this, "MinGrowlNumber", 3);
	_maxGrowlNumber = CustomNumbers::readInt(*this, "MaxGrowlNumber", 5);
	AttackFixtureCheck::check(*this, {"LeftMaxilla", "RightMaxilla"});
	return true;
}

// The order matters: setState passes on the movement and skeleton as they are at that moment, so
// both must exist before the first controller is made, and the sounds need the skeleton to attach
// to.
bool Dog::createView()
{
	DefaultWorldObject::createView();
	if (_mainBody)
	{
		_movement = std::make_unique<BodyMovementController>(_mainBody);
		_movement->updateJumpParameters();
		_movement->facing = _initialDirection;
	}
	_bloodParticles = findParticles("DogBlood");
	_skeleton = findSkeletonAnimation("Dog");
	if (!_skeleton)
		CreatureLog::missingPart("Dog", getName(), "Dog skeleton");
	setupAnimationMixes();
	EntityManager::getInstance()->add(this);
	// The sounds follow the skeleton; a dog without one keeps them on itself.
	auto sound = [this](const char* id) {
		return _skeleton ? createSoundOnNode(_skeleton, id, false) : createSound(id, false);
	};
	_barkSound = sound("DOG_BARK");
	_shovelDamageSound = sound("DOG_SHOVEL_DAMAGE");
	_growlSound = sound("DOG_GROWL");
	_biteSound = sound("DOG_BITE_1");
	_whineSound = sound("DOG_WHINE");
	// Every dog begins in the none state; the initial state read by init is not applied here.
	setState(new DogNoneStateController());
	if (_mainBody)
		FallBody::captureOverlappingFixtures(_mainBody, _mainBody->GetTransform());
	return true;
}

int Dog::getType()
{
	return ObjectType::Dog;
}

void Dog::setupAnimationMixes()
{
	if (!_skeleton)
		return;
	for (const Mix& mix : mixes())
		for (const char* to : mix.to)
			_skeleton->setMix(mix.from, to, std::string(mix.from) == "Bark" && std::string(to) == "Stay" ? 0.1f : 0.2f);
}

// The jaws are moved before the controller runs, so a controller works with jaws placed in this
// step. The controllers it replaced are deleted at the end of the last call.
void Dog::fixedUpdate(float dt)
{
	_hitGuard.advance(dt);
	placeJaws();
	_states.update(dt);
}

// Keeps one jaw body on the head bone, the one on the side the dog faces, and switches the other
// off. If the skeleton, the movement, the bone or the main layer is missing, both jaws stay as
// they are.
void Dog::placeJaws()
{
	if (!_skeleton || !_movement)
		return;
	const skeleton::Bone* head = _skeleton->findBone("head1");
	if (!head)
		return;
	const engine::Node* layer = getWorld() ? getWorld()->getLayer(WorldSoundHelper::kMainLayerName) : nullptr;
	if (!layer)
		return;
	const engine::Vec2 at = spineBoneBodyPosition(_skeleton, head, layer);
	const float boneRotation = spineBoneWorldRotation(head);
	const float nodeRotation = _skeleton->getRotation();
	const float k = kPi / 180.0f;
	b2Body* jaw = nullptr;
	b2Body* other = nullptr;
	float angle = 0.0f;
	if (_movement->facing == 1)
	{
		jaw = _leftJawBody;
		other = _rightJawBody;
		// Bone and node rotations are in degrees and the body's angle in radians. With the node at
		// 0 and the bone at -170, this gives 10 degrees, about 0.175.
		angle = -nodeRotation * k + (boneRotation + 180.0f) * k;
	}
	else if (_movement->facing == 2)
	{
		jaw = _rightJawBody;
		other = _leftJawBody;
		// The mirror image of the left case: the same bone at -170 gives -10 degrees, about
		// -0.175. The node's rotation is subtracted on both sides, as it is not mirrored.
		angle = -nodeRotation * k + (-180.0f - boneRotation) * k;
	}
	else
		return;
	// Done before the check for the facing jaw, so the jaw behind is off even if the other does
	// not exist.
	if (other)
		other->SetEnabled(false);
	if (!jaw)
		return;
	jaw->SetEnabled(true);
	jaw->SetTransform(b2Vec2(at.x, at.y), angle);
	if (jaw->GetType() != b2_staticBody)
	{
		// The jaw is placed anew each step, and any velocity left on it would carry it off the
		// head during the physics step. A static body has no velocity to clear.
		jaw->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
		jaw->SetAngularVelocity(0.0f);
		// Moved by hand it never wakes: asleep against a still door, its touch would never count.
		jaw->SetAwake(true);
	}
}

void Dog::biteWhatTheJawsHold()
{
	// Once placeJaws has run, only the jaw on the facing side is enabled, so the other strikes
	// nothing.
	for (b2Body* jaw : {_leftJawBody, _rightJawBody})
		if (jaw && jaw->IsEnabled())
			DamageDamageableContactManager::strikeWhatItTouches(jaw);
}

void Dog::takeDamage(DamageInfo* info)
{
	// No life is taken here; the current controller decides what the blow does. The info travels
	// as an untyped pointer, so the receiver must cast it back to DamageInfo.
	handleEvent(DogEvent::Damage, info);
}

DamageInfo* Dog::getDamageInfo(DamageItem* item)
{
	return _states.getDamageInfo(item);
}

// The machine owns the new controller from here on, so callers pass a fresh one and never delete
// it. The switch runs exit and enter at once, and the old controller lives on until an update has
// finished, which lets a controller call this from its own code.
void Dog::setState(DogStateController* state)
{
	_states.setState(state, CreatureParts<Dog>{this, _movement.get(), getMainBody(), _skeleton});
}

void Dog::handleEvent(int event, void* argument)
{
	_states.handleEvent(event, argument);
}

int Dog::getStateId() const
{
	return _states.currentStateId(DogStateId::None);
}

bool Dog::isDying() const
{
	if (!_states.current())
		return false;
	const int id = getStateId();
	return id == DogStateId::SimpleDeath || id == DogStateId::SquashDeath || id == DogStateId::SplashDeath;
}

// A disabled dog is taken off the entity manager and its bodies leave the physics. Enabling
// switches both jaws on; the next placeJaws that finds its parts turns off the one the dog does
// not face.
void Dog::setEnabled(bool enabled)
{
	_enabled = enabled;
	if (enabled)
		EntityManager::getInstance()->add(this);
	else
		EntityManager::getInstance()->remove(this);
	enableBodies(enabled);
}

void Dog::enableBodies(bool enabled)
{
	for (b2Body* body : {_mainBody, _leftJawBody, _rightJawBody})
		if (body)
			body->SetEnabled(enabled);
}

// Looks only at the contact flags of the movement, not at its side probes, unlike
// CreatureBehaviours::isSideBlocked.
bool Dog::isBlocked(int side) const
{
	if (!_movement)
		return false;
	if (side == 1)
		return _movement->hitLeft;
	if (side == 2)
		return _movement->hitRight;
	return false;
}

int Dog::getFacing() const
{
	// Without a main body there is no movement, and the direction from the scene stands in.
	return _movement ? _movement->facing : _initialDirection;
}

// Only the state's id is kept, not how far its controller had got, so load enters that state from
// its beginning. The hit clock is not saved either.
ObjectState* Dog::save()
{
	Json::Value state(Json::objectValue);
	state["Life"] = static_cast<double>(_life);
	state["State"] = getStateId();
	state["Animation"] = _skeleton ? writeImageState(_skeleton) : Json::Value(Json::objectValue);
	state["Direction"] = getFacing();
	state["IsEnabled"] = _enabled;
	return new ObjectState(state, &getStateKey());
}

bool Dog::load(ObjectState* record)
{
	// A record that cannot be used changes nothing and does not mark the dog as restored, yet the
	// load still counts as done.
	if (!record || !record->getState().isObject())
	{
		Logger::getInstance()->log("Dog " + getName() + ": saved state is not an object; kept as it is");
		return true;
	}
	const Json::Value state = CreatureStateKeys::stateOf(record);
	_restored = true;
	_life = CreatureStateKeys::readFloat(state, "Life");
	// The saved pose goes in before the switch below, so the state entered there has the last word
	// on what plays.
	if (_skeleton && state["Animation"].isObject())
		readImageState(_skeleton, state["Animation"]);
	const int direction = CreatureStateKeys::readInt(state, "Direction");
	// Other values keep the facing the dog already has. This must come before the switch, as the
	// moving states are built from getFacing.
	if (_movement && (direction == 1 || direction == 2))
		_movement->facing = direction;
	setEnabled(CreatureStateKeys::readBool(state, "IsEnabled"));
	// readInt would give 0 for a missing key, so a record without a state is sent to None
	// explicitly.
	const int id = state.isMember("State") ? CreatureStateKeys::readInt(state, "State") : DogStateId::None;
	switch (id)
	{
	case DogStateId::SimpleDeath:
	case DogStateId::SquashDeath:
	case DogStateId::SplashDeath:
		// The controller takes the kind of death counted from SimpleDeath: that one gives 0, and
		// the others their distance from it. Changing the order of these ids would change the
		// result.
		setState(new DogDeadStateController(id - DogStateId::SimpleDeath));
		break;
	case DogStateId::Sit:
		setState(new DogSitStateController());
		break;
	case DogStateId::Standing:
		setState(new DogStandingStateController());
		break;
	case DogStateId::Bark:
		setState(new DogBarkStateController());
		break;
	case DogStateId::Walking:
		// Walking and running share one controller and differ in its second argument, 0.5 here and
		// 1 for running.
		setState(new DogMovingStateController(getFacing(), 0.5f));
		break;
	case DogStateId::Running:
		setState(new DogMovingStateController(getFacing(), 1.0f));
		break;
	case DogStateId::Bite:
	case DogStateId::BiteDash:
		// A bite needs a state that takes it: a dog still sitting or hidden would ignore the
		// event and never get up again, so it stands first.
		setState(new DogStandingStateController());
		// The standing controller is already current at this point, so it is the one that receives
		// the event.
		handleEvent(id == DogStateId::Bite ? DogEvent::Bite : DogEvent::BiteDash, nullptr);
		break;
	case DogStateId::TakeDamage:
		setState(new DogTakeDamageStateController());
		break;
	case DogStateId::Turn:
		setState(new DogTurnStateController());
		break;
	// Takes in None as well as ids that match no case.
	default:
		setState(new DogNoneStateController());
		break;
	}
	if (_mainBody)
		FallBody::captureOverlappingFixtures(_mainBody, _mainBody->GetTransform());
	return true;
}
