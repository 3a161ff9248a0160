/*
 * Adds a screech and script hooks to the sliding mechanism of the base class. Each run override
 * calls the base first, then the sound, then its hook if one is set, so hooks see the base's work
 * done. The sound's progression goes to 0 at a start and to 1 at a stop.
 */
#include "objects/doors/Door.h"

#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/objects/ObjectType.h"

bool Door::createView()
{
	_screech = createSound(SoundId::SLOW_GATES_SCREECH, false);
	return PrismaticMechanism::createView();
}

int Door::getType()
{
	return ObjectType::Door;
}

void Door::screech(float progression, bool start)
{
	if (!_screech)
		return;
	_screech->setParameterValue("progression", progression);
	if (start)
		_screech->start();
}

void Door::moveToUpperLimit()
{
	PrismaticMechanism::moveToUpperLimit();
	screech(0.0f, true);
	if (onMoveToUpperLimit)
		onMoveToUpperLimit();
}

void Door::moveToLowerLimit()
{
	PrismaticMechanism::moveToLowerLimit();
	screech(0.0f, true);
	if (onMoveToLowerLimit)
		onMoveToLowerLimit();
}

void Door::onUpperLimitReached()
{
	PrismaticMechanism::onUpperLimitReached();
	// The event plays its ending; it is not stopped.
	screech(1.0f, false);
	if (onStoppedAtUpperLimit)
		onStoppedAtUpperLimit();
}

void Door::onLowerLimitReached()
{
	PrismaticMechanism::onLowerLimitReached();
	screech(1.0f, false);
	if (onStoppedAtLowerLimit)
		onStoppedAtLowerLimit();
}
