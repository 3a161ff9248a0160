/*
 * Creates the bell and glass sounds on the main body without starting them; lacking a body, both
 * getters return null.
 */
#include "objects/ruins/BrokenChurch.h"

#include "media/sound/SoundIds.h"
#include "world/objects/ObjectType.h"

bool BrokenChurch::createView()
{
	DefaultWorldObject::createView();
	if (b2Body* body = getMainBody())
	{
		_bellSound = createSoundOnBody(body, SoundId::BROKEN_CHURCH_BELL, false);
		_glassSound = createSoundOnBody(body, SoundId::CHURCH_GLASS_BREAK, false);
	}
	return true;
}

int BrokenChurch::getType()
{
	return ObjectType::BrokenChurch;
}
