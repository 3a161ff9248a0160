/*
 * Gives each request its own silent sound, ignoring the id.
 */
#include "media/sound/EmptySoundEngine.h"

#include "media/sound/EmptySound.h"

BaseSound* EmptySoundEngine::createSound(std::string)
{
    return new EmptySound();
}
