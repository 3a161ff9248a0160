/*
 * Ties the physics of a lift cabin to its repair animation. repair() starts the animation, its
 * Repaired and Breaking events set and clear _repaired, and its end makes the lift broken again.
 * Neither the events nor load touch the motor: fixedUpdate compares the flags with the joint on
 * each step and switches it when they disagree. getDamageInfo uses the same cabinHeld test, so a
 * held cabin does no damage.
 */
#include "objects/repairables/LiftPhantom.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "objects/repairables/LiftPhantomDamageInfo.h"
#include "platform/skeleton/Event.h"
#include "player/Player.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_prismatic_joint.h>
#include <json/value.h>

#include <cmath>

namespace
{
constexpr int kLiftPhantomType = 156;
} // namespace

bool LiftPhantom::init()
{
	const bool ok = DefaultWorldObject::init();
	_mainBody = getBodyInfo("MainBody").first;
	_cabinBody = getBodyInfo("LiftCabinBody").first;
	b2Joint* joint = getJointByName<b2Joint>("LiftPileJoint");
	// The type is tested before the downcast, and a joint of another kind is left null, which
	// makes fixedUpdate do nothing.
	_pileJoint = joint && joint->GetType() == e_prismaticJoint ? static_cast<b2PrismaticJoint*>(joint) : nullptr;
	if ((joint && !_pileJoint) || !_cabinBody)
		Logger::getInstance()->log("LiftPhantom " + getName() +
		                           " has no LiftCabinBody or a LiftPileJoint that is not prismatic; the cabin stays as it is");
	// Without a flagged fixture the falling cabin would crush nobody.
	AttackFixtureCheck::check(*this);
	return ok;
}

bool LiftPhantom::createView()
{
	DefaultWorldObject::createView();
	_cabin = findSkeletonAnimation("LiftCabinAnimation");
	_pile = findSkeletonAnimation("LiftPileAnimation");
	if (_cabin)
	{
		_cabin->setCompleteListener([this](int, int) {
			// Completions of the looped Broken animation arrive here too, and this test keeps them
			// from restarting it.
			if (_state == 0)
				setBroken();
		});
		_cabin->setEventListener([this](int, const skeleton::Event* event) {
			if (!event)
				return;
			if (event->getName() == "Breaking")
			{
				_repaired = false;
				if (_sound)
					_sound->setParameterValue("progression", 1.0f);
			}
			else if (event->getName() == "Repaired")
			{
				_repaired = true;
			}
		});
		for (const char* event : {"Breaking", "Repaired"})
			_cabin->expectEvent(event);
	}
	else
	{
		Logger::getInstance()->log("LiftPhantom " + getName() + " has no skeleton LiftCabinAnimation; it cannot be repaired");
	}
	_sound = createSound("REPAIR_OBJECT", false);
	setBroken();
	motorState = 1;
	EntityManager::getInstance()->add(this);
	return true;
}

int LiftPhantom::getType()
{
	return kLiftPhantomType;
}

void LiftPhantom::showBoth(const char* animation, bool loop)
{
	// Cabin and pile play the same animation together, and either may be missing. Only the cabin
	// carries the listeners.
	for (SkeletonAnimationBody* node : {_cabin, _pile})
		if (node)
			node->setAnimation(0, animation, loop);
}

void LiftPhantom::setBroken()
{
	_state = 1;
	showBoth("Broken", true);
}

void LiftPhantom::startRepair()
{
	// Without the cabin's animation the repair would never end.
	if (!_cabin)
		return;
	_state = 0;
	showBoth("Repair", false);
	if (_sound)
	{
		// The Breaking event leaves progression at 1, so it goes back to 0 before the sound starts
		// again.
		_sound->setParameterValue("progression", 0.0f);
		_sound->start();
	}
}

void LiftPhantom::repair()
{
	// A call during a running repair changes nothing, so repeated calls do not restart the
	// animation.
	if (_state == 1)
		startRepair();
}

b2Vec2 LiftPhantom::getRepairPosition()
{
	return _mainBody ? _mainBody->GetPosition() : b2Vec2_zero;
}

void LiftPhantom::fixedUpdate(float)
{
	// A motorState other than 0 or 1 leaves the motor and gravity as they are; load can bring in
	// such a value, since it accepts any integer.
	if (!_pileJoint || !_cabinBody || (motorState != 0 && motorState != 1))
		return;
	if (cabinHeld())
	{
		// Gravity and motor change only when the motor disagrees with cabinHeld, not on every
		// step.
		if (!_pileJoint->IsMotorEnabled())
		{
			_cabinBody->SetGravityScale(1.0f);
			_pileJoint->EnableMotor(true);
		}
	}
	else if (_pileJoint->IsMotorEnabled())
	{
		// Double gravity makes the released cabin drop harder; the scale returns to 1 when the
		// motor takes hold again.
		_cabinBody->SetGravityScale(2.0f);
		_pileJoint->EnableMotor(false);
	}
}

DamageInfo* LiftPhantom::getDamageInfo(DamageItem* item)
{
	// The kind test is what makes the static_cast below valid.
	if (cabinHeld() || !_cabinBody || !item || item->getKind() != DamageFixtureItem::kKind)
		return nullptr;
	b2Fixture* damaged = static_cast<DamageFixtureItem*>(item)->damagedFixture;
	BodyUserData* data = damaged ? BodyUserData::of(damaged->GetBody()) : nullptr;
	auto* player = data ? dynamic_cast<Player*>(data->owner) : nullptr;
	if (!player || player->getType() != ObjectType::Player || !player->getMainBody())
		return nullptr;
	BodyMovementController* movement = player->getMovementController();
	// Being under the cabin is not enough: hitBelow must be set as well.
	if (!movement || !movement->hitBelow)
		return nullptr;
	const b2Vec2 offset = player->getMainBody()->GetPosition() - _cabinBody->GetPosition();
	const float angle = _cabinBody->GetAngle();
	// The offset is projected on the cabin's own y axis, so a tilted cabin still has a proper
	// below. At angle 0, with the cabin at y 5, a player at y 3 gives -2 and is hit, while one at
	// y 7 gives 2 and is not.
	if (offset.x * -std::sin(angle) + offset.y * std::cos(angle) >= 0.0f)
		return nullptr;
	return new LiftPhantomDamageInfo();
}

ObjectState* LiftPhantom::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _state;
	state["MotorState"] = motorState;
	return new ObjectState(state, &getStateKey());
}

bool LiftPhantom::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (!value.isObject())
		return true;
	// The stop comes before the state is applied, because startRepair may start this same sound
	// again.
	if (_sound)
		_sound->stop();
	if (value["State"].isInt())
	{
		if (value["State"].asInt() == 1)
			setBroken();
		else if (value["State"].asInt() == 0)
			startRepair();
	}
	if (value["MotorState"].isInt())
		motorState = value["MotorState"].asInt();
	return true;
}
