/*
 * Hands out a new silent sound for whatever id is asked.
 */
#include "media/EmptySoundEngine.h"

#include "media/EmptySound.h"

BaseSound* EmptySoundEngine::createSound(std::string)
{
    return new EmptySound();
}
