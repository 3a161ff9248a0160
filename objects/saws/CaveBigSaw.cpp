/*
 * Sets up a saw that sounds from its main body and hands out a damage record on request. init()
 * finds the body that createView() needs for both sounds, so it must run first. The engine sound
 * starts with the view, while the start sound is only passed on with the damage.
 */
#include "objects/saws/CaveBigSaw.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "player/damage/CaveBigSawDamageInfo.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_revolute_joint.h>

namespace
{
// Gives null for a missing joint or one of another type, so the cast is made only on a revolute
// joint.
b2RevoluteJoint* revolute(b2Joint* joint)
{
	return joint && joint->GetType() == e_revoluteJoint ? static_cast<b2RevoluteJoint*>(joint) : nullptr;
}
} // namespace

bool CaveBigSaw::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getMainBody();
	_mainJoint = revolute(getJointByName<b2Joint>("MainJoint"));
	_joint = revolute(getJointByName<b2Joint>("Joint"));
	if (!_mainBody)
		Logger::getInstance()->log("CaveBigSaw " + getName() + " has no main body; it stays silent");
	AttackFixtureCheck::check(*this);
	return true;
}

bool CaveBigSaw::createView()
{
	DefaultWorldObject::createView();
	if (!_mainBody)
		return true;
	_engineSound = createSoundOnBody(_mainBody, SoundId::BIG_SAW_ENGINE, false);
	_startSound = createSoundOnBody(_mainBody, SoundId::BIG_SAW_NAG_START, false);
	if (_engineSound)
		_engineSound->start();
	return true;
}

int CaveBigSaw::getType()
{
	return ObjectType::CaveBigSaw;
}

DamageInfo* CaveBigSaw::getDamageInfo(DamageItem*)
{
	// Each call allocates a new record, whatever the item; its sound is null when the saw has no
	// main body.
	return new CaveBigSawDamageInfo(this, _startSound);
}
