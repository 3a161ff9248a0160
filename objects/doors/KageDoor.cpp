/*
 * Adds a screech to the sliding mechanism of the base class. Each run override calls the base
 * first; a start then sets progression to 0 and plays the sound, and a stop only sets it to 1.
 */
#include "objects/doors/KageDoor.h"

#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/objects/ObjectType.h"

bool KageDoor::init()
{
	if (!PrismaticMechanism::init())
		return false;
	// Set after the base init, so a value assigned there cannot replace it.
	_fastRestore = false;
	return true;
}

bool KageDoor::createView()
{
	_screech = createSound(SoundId::SLOW_GATES_SCREECH, false);
	return PrismaticMechanism::createView();
}

int KageDoor::getType()
{
	return ObjectType::KageDoor;
}

void KageDoor::screech(float progression, bool start)
{
	if (!_screech)
		return;
	_screech->setParameterValue("progression", progression);
	if (start)
		_screech->start();
}

void KageDoor::moveToUpperLimit()
{
	PrismaticMechanism::moveToUpperLimit();
	screech(0.0f, true);
}

void KageDoor::moveToLowerLimit()
{
	PrismaticMechanism::moveToLowerLimit();
	screech(0.0f, true);
}

void KageDoor::onUpperLimitReached()
{
	PrismaticMechanism::onUpperLimitReached();
	screech(1.0f, false);
}

void KageDoor::onLowerLimitReached()
{
	PrismaticMechanism::onLowerLimitReached();
	screech(1.0f, false);
}
