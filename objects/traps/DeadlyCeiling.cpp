/*
 * Adds a moving sound and crush damage to the motion that PrismaticMechanism provides. The
 * movement overrides call the base first, then set the sound's "progression" to 0 as a move starts
 * and to 1 when a limit is reached.
 */
#include "objects/traps/DeadlyCeiling.h"

#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "objects/traps/DeadlyCeilingDamageInfo.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/objects/ObjectType.h"
#include "world/physics/JointLimits.h"

#include <box2d/b2_prismatic_joint.h>

bool DeadlyCeiling::init()
{
	if (!PrismaticMechanism::init())
		return false;
	AttackFixtureCheck::check(*this);
	return true;
}

bool DeadlyCeiling::createView()
{
	PrismaticMechanism::createView();
	_movingSound = createSound(SoundId::DEADLY_CEILING_MOVING_DOWN, false);
	return true;
}

int DeadlyCeiling::getType()
{
	return ObjectType::DeadlyCeiling;
}

void DeadlyCeiling::setProgression(float value)
{
	if (_movingSound)
		_movingSound->setParameterValue("progression", value);
}

void DeadlyCeiling::moveToUpperLimit()
{
	PrismaticMechanism::moveToUpperLimit();
	if (!_movingSound)
		return;
	// A ceiling already at the top has no way to go, so the sound is stopped instead of started; a
	// null joint takes the same path.
	if (_joint && !atUpperLimit(*_joint))
	{
		setProgression(0.0f);
		_movingSound->start();
	}
	else
	{
		_movingSound->stop();
	}
}

void DeadlyCeiling::moveToLowerLimit()
{
	PrismaticMechanism::moveToLowerLimit();
	setProgression(0.0f);
	if (_movingSound)
		_movingSound->start();
}

void DeadlyCeiling::onUpperLimitReached()
{
	PrismaticMechanism::onUpperLimitReached();
	setProgression(1.0f);
}

void DeadlyCeiling::onLowerLimitReached()
{
	PrismaticMechanism::onLowerLimitReached();
	setProgression(1.0f);
}

DamageInfo* DeadlyCeiling::getDamageInfo(DamageItem*)
{
	// The result is a new object in every state, not null: rising or resting at the top gives
	// damage 0.
	const bool crushing = _state == State::MovingDown || _state == State::AtLowerLimit;
	return new DeadlyCeilingDamageInfo(crushing ? 1.0f : 0.0f);
}
