/*
 * Holds a rope by one named joint and cuts it when the player's attack lands. A cut destroys the
 * joint, stops the fixture from colliding and plays the snap sound; the torn flag is what gets
 * saved. Loading an untorn rope looks the joint up again by name, because the old pointer was
 * dropped at the cut.
 */
#include "objects/ropes/Rope.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_joint.h>

namespace
{
const char* const kTopJointName = "RopeJointTop";
const char* const kFixtureName = "RopeFixture";
} // namespace

bool Rope::init()
{
	const bool ok = DefaultWorldObject::init();
	_topJoint = getJointByName<b2Joint>(kTopJointName);
	_ropeFixture = getFixtureByName(kFixtureName);
	if (_ropeFixture)
		_initialFilter = _ropeFixture->GetFilterData();
	return ok;
}

bool Rope::createView()
{
	DefaultWorldObject::createView();
	_breakSound = createSound(SoundId::ROPE_BREAKS, false);
	return true;
}

int Rope::getType()
{
	return ObjectType::Rope;
}

void Rope::takeDamage(DamageInfo* info)
{
	// Written as a negated comparison, the damage test turns away NaN as well as zero and negative
	// values.
	if (!info || info->getType() != DamageType::PlayerAttackDamageInfo || !(info->getDamage() > 0.0f))
		return;
	tear();
}

void Rope::tear()
{
	// A torn rope has no joint left, so a second blow is silent.
	if (!_topJoint)
		return;
	destroyJoint(_topJoint);
	// The destroyed joint must not be reached again; the null also marks the rope as cut for the
	// next call.
	_topJoint = nullptr;
	if (_ropeFixture)
	{
		// With zero bits and group 0, Box2D's default rule finds no match, so the loose rope
		// collides with nothing.
		b2Filter none;
		none.categoryBits = 0;
		none.maskBits = 0;
		none.groupIndex = 0;
		_ropeFixture->SetFilterData(none);
	}
	if (_breakSound)
		_breakSound->start();
	_isTorn = true;
}

ObjectState* Rope::save()
{
	Json::Value state(Json::objectValue);
	state["IsTorn"] = _isTorn;
	return new ObjectState(state, &getStateKey());
}

bool Rope::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	// Without a saved IsTorn the current flag stands and decides the step below.
	if (value.isObject() && value.isMember("IsTorn"))
	{
		if (value["IsTorn"].isBool())
			_isTorn = value["IsTorn"].asBool();
		else
			Logger::getInstance()->log("Rope " + getName() + ": saved IsTorn is not a bool; kept");
	}
	if (!_isTorn)
	{
		// Undoes the filter change made by tear(), using the copy that init() took.
		if (_ropeFixture)
			_ropeFixture->SetFilterData(_initialFilter);
		_topJoint = getJointByName<b2Joint>(kTopJointName);
	}
	return true;
}
