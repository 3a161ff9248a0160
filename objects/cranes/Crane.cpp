/*
 * Turns item use and joint position into the crane's states. onItemUse and onItemTakeBack start a
 * lift or a drop through moveUp and moveDown, which set animation, motor, sounds and vibration
 * together; fixedUpdate then watches the prismatic joint and ends the movement at its limit. init
 * must find the bodies and joint before createView builds on them, and load relies on the filters
 * createView fills. Without the joint the state can still change, but no movement ever arrives.
 */
#include "objects/cranes/Crane.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "media/vibration/ControllerVibration.h"
#include "player/InventoryItemType.h"
#include "player/InventoryObject.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_prismatic_joint.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>

namespace
{
float readFloat(const Json::Value& properties, const char* key, float fallback)
{
	return properties.isObject() && properties[key].isNumeric() ? properties[key].asFloat() : fallback;
}

// How close to a limit the block counts as arrived.
constexpr float kEndTolerance = 0.01f;
} // namespace

int Crane::stateForName(const std::string& name)
{
	static const std::map<std::string, int> kStates = {{"UP", 4},     {"DOWN", 3},           {"BROKEN", 0},
	                                                    {"BROKEN_BATTERY", 1}, {"BROKEN_WHEEL", 2}, {"WAIT", 5}};
	const auto found = kStates.find(name);
	return found == kStates.end() ? 0 : found->second;
}

bool Crane::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_batteryPlace = getBodyInfo("BatteryPlace").first;
	_block = getBodyInfo("Block").first;
	b2Joint* joint = getJointByName<b2Joint>("PrismaticJoint");
	// The type is checked before the static_cast, which would otherwise accept a joint of another
	// kind. An absent joint alone is not logged below.
	_joint = joint && joint->GetType() == e_prismaticJoint ? static_cast<b2PrismaticJoint*>(joint) : nullptr;
	if (!_batteryPlace || !_block || (joint && !_joint))
		Logger::getInstance()->log("Crane " + getName() +
		                           " has no BatteryPlace or Block, or a PrismaticJoint that is not prismatic");
	const Json::Value& properties = getCustomProperties();
	const Json::Value& state = properties.isObject() ? properties["State"] : Json::Value::null;
	// No State, or one that is not a string, means WAIT (5); an unrecognised string means 0,
	// broken.
	_initialState = stateForName(state.isString() ? state.asString() : "WAIT");
	_upSpeed = readFloat(properties, "UpSpeed", 0.0f);
	_upForce = readFloat(properties, "UpForce", 100.0f);
	_downSpeed = readFloat(properties, "DownSpeed", 0.0f);
	_downForce = readFloat(properties, "DownForce", 100.0f);
	return true;
}

bool Crane::createView()
{
	DefaultWorldObject::createView();
	if (_batteryPlace)
		_engineSound = createSoundOnBody(_batteryPlace, SoundId::ENGINE, false);
	if (_block)
	{
		_blockMovingSound = createSoundOnBody(_block, SoundId::CRANE_BLOCK_MOVING_DOWN, false);
		_blockHitSound = createSoundOnBody(_block, SoundId::CRANE_BLOCK_HIT, false);
	}
	_skeleton = findSkeletonAnimation("Crane");
	if (_skeleton)
	{
		_skeleton->setMix("Broken", "BrokenBattery", 0.2f);
		_skeleton->setMix("Broken", "BrokenWheel", 0.2f);
		_skeleton->setMix("Up", "Wait", 0.2f);
		_skeleton->setMix("Up", "Down", 0.2f);
		_skeleton->setMix("Down", "BrokenWheel", 0.2f);
		_skeleton->setMix("Down", "Up", 0.2f);
	}
	else
	{
		Logger::getInstance()->log("Crane " + getName() + " has no skeleton Crane");
	}
	EntityManager::getInstance()->add(this);
	if (_batteryPlace)
		_engineVibration = createVibrationOnBody(_batteryPlace, FLT_MAX, false, 100.0f, 1000.0f, 100.0f, 1000.0f);
	_dust = findParticles("DustParticles");
	_sparks = findParticles("ElectricSparks");
	// Comes after the skeleton and vibration are created, because the starting state can set an
	// animation and WAIT also stops the vibration.
	setState(_initialState);
	// No category, no mask and no group: Box2D lets a fixture with this filter collide with
	// nothing.
	_wheelInFilter.categoryBits = 0;
	_wheelInFilter.maskBits = 0;
	_wheelInFilter.groupIndex = 0;
	// Fixtures sharing the positive group 1 always collide; against other groups the category and
	// mask bits decide.
	_wheelOutFilter.categoryBits = 1;
	_wheelOutFilter.maskBits = 1;
	_wheelOutFilter.groupIndex = 1;
	return true;
}

int Crane::getType()
{
	return ObjectType::Crane;
}

b2Body* Crane::getMainBody()
{
	return _batteryPlace;
}

void Crane::drive(float speed, float force)
{
	if (!_joint)
		return;
	_joint->EnableMotor(true);
	_joint->SetMotorSpeed(speed);
	_joint->SetMaxMotorForce(force);
}

// Used for the starting state and for loading, so it starts no sounds; a number outside 0 to 5 is
// ignored.
void Crane::setState(int state)
{
	switch (state)
	{
	case 0:
		setBroken();
		break;
	case 1:
		setBrokenBattery();
		drive(_downSpeed, _downForce);
		break;
	case 2:
		setBrokenWheel();
		drive(_downSpeed, _downForce);
		break;
	case 3:
		drive(_downSpeed, _downForce);
		break;
	case 4:
		drive(_upSpeed, _upForce);
		break;
	case 5:
		// setWait leaves the joint alone, so a crane that starts or loads in this state needs its
		// motor set here.
		drive(_upSpeed, _upForce);
		setWait();
		break;
	default:
		break;
	}
}

void Crane::show(State state, const char* animation)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, true);
}

void Crane::setBroken()
{
	show(State::Broken, "Broken");
}

void Crane::setBrokenBattery()
{
	show(State::BrokenBattery, "BrokenBattery");
}

void Crane::setBrokenWheel()
{
	show(State::BrokenWheel, "BrokenWheel");
}

// After a lift the motor keeps the speed and force moveUp gave it; only state, animation and
// vibration change here.
void Crane::setWait()
{
	show(State::Wait, "Wait");
	if (_engineVibration)
		_engineVibration->stop();
}

void Crane::moveUp()
{
	show(State::Up, "Up");
	drive(_upSpeed, _upForce);
	if (_engineSound)
	{
		// An earlier run may have left this at 1, so it is reset before the sound starts.
		_engineSound->setParameterValue("progression", 0.0f);
		_engineSound->start();
	}
	if (_engineVibration)
		_engineVibration->start();
	if (_blockMovingSound)
		_blockMovingSound->stop();
}

void Crane::moveDown()
{
	show(State::Down, "Down");
	if (_blockMovingSound)
		_blockMovingSound->start();
	if (_engineVibration)
		_engineVibration->stop();
	if (_engineSound)
		_engineSound->setParameterValue("progression", 1.0f);
	drive(_downSpeed, _downForce);
}

void Crane::setWheelFilter(bool inPlace)
{
	if (b2Fixture* wheel = getFixtureByName("Wheel"))
		wheel->SetFilterData(inPlace ? _wheelInFilter : _wheelOutFilter);
}

// Returns whether the item was accepted. Either order leads to the lift: battery then wheel goes
// 0, 1, 4, and wheel then battery goes 0, 2, 4.
bool Crane::onItemUse()
{
	InventoryObject* item = getCurrentItem();
	if (!item)
		return false;
	const int type = item->getItemType();
	if (type == InventoryItemType::CRANE_BATTERY)
	{
		if (_state == State::Broken)
		{
			setBrokenBattery();
			return true;
		}
		// Down means the battery was pulled while the block was up, so putting it back reverses
		// the descent.
		if (_state == State::BrokenWheel || _state == State::Down)
		{
			moveUp();
			return true;
		}
		return false;
	}
	if (type == InventoryItemType::CRANE_WHEEL)
	{
		// The wheel goes in whatever the answer: a refused wheel still switches its fixture.
		_wheelInPlace = true;
		setWheelFilter(true);
		if (_state == State::BrokenBattery)
		{
			moveUp();
			return true;
		}
		if (_state == State::Broken)
		{
			setBrokenWheel();
			return true;
		}
		return false;
	}
	return false;
}

bool Crane::onItemTakeBack()
{
	// The player's Action asks about every item the reached fixture accepts; a script's
	// take-back asks about one item.
	InventoryObject* asked = getCurrentItem();
	const std::vector<InventoryObject*> concerned = asked ? std::vector<InventoryObject*>{asked} : collectAcceptedItems();
	const bool battery = std::any_of(concerned.begin(), concerned.end(), [](InventoryObject* item) {
		return item->getItemType() == InventoryItemType::CRANE_BATTERY;
	});
	if (!battery)
		return false;
	// Only these two states have the block lifted or on its way up; from the battery-only state
	// there is nothing to lower.
	if (_state == State::Up || _state == State::Wait)
	{
		moveDown();
		return true;
	}
	if (_state == State::BrokenBattery)
	{
		setBroken();
		return true;
	}
	return false;
}

// Ends a movement once: the state changes on arrival, so the sounds and particles below fire a
// single time per run. With an upper limit of 3, a translation of 2.995 is 0.005 away and counts
// as arrived.
void Crane::fixedUpdate(float)
{
	if (!_joint)
		return;
	const float translation = _joint->GetJointTranslation();
	if (_state == State::Up && std::fabs(translation - _joint->GetUpperLimit()) <= kEndTolerance)
	{
		setWait();
		if (_engineSound)
			_engineSound->setParameterValue("progression", 1.0f);
		if (_sparks)
			_sparks->resetSystem();
	}
	else if (_state == State::Down && std::fabs(translation - _joint->GetLowerLimit()) <= kEndTolerance)
	{
		// The battery is out but the wheel remains, so the crane rests in the wheel-only state and
		// a battery lifts it again.
		setBrokenWheel();
		if (_blockMovingSound)
			_blockMovingSound->stop();
		if (_blockHitSound)
			_blockHitSound->start();
		if (_dust)
			_dust->resetSystem();
	}
}

ObjectState* Crane::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	state["_useWheel"] = _wheelInPlace;
	return new ObjectState(state, &getStateKey());
}

bool Crane::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	// The two keys are checked separately, so a missing or mistyped one leaves its part as it was.
	if (value["State"].isInt())
		setState(value["State"].asInt());
	if (value["_useWheel"].isBool())
	{
		_wheelInPlace = value["_useWheel"].asBool();
		setWheelFilter(_wheelInPlace);
	}
	return true;
}
