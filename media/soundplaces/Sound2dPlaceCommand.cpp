/*
 * Wraps one sound of the owner as a command whose state follows start and stop, not the sound's
 * own playback.
 */
#include "media/soundplaces/Sound2dPlaceCommand.h"

#include "media/sound/BaseSound.h"
#include "world/objects/BaseWorldObject.h"

#include <utility>

Sound2dPlaceCommand::Sound2dPlaceCommand(BaseWorldObject* owner, std::string name, BaseSound* sound)
    : BaseSoundPlaceCommand(owner), _name(std::move(name)), _sound(sound)
{
}

Sound2dPlaceCommand::~Sound2dPlaceCommand()
{
    // The owner must still be alive here, so a tree has to be deleted before its owner.
    if (_sound && _owner)
        _owner->removeSound(_sound);
}

void Sound2dPlaceCommand::update(float)
{
    // Does not start the sound, so call start first, as the sequence does.
    _state = STATE_EXECUTING;
}

void Sound2dPlaceCommand::start()
{
    _state = STATE_EXECUTING;
    if (_sound)
        _sound->start();
}

void Sound2dPlaceCommand::stop()
{
    if (_sound)
        _sound->stop();
    _state = STATE_FINISHED;
}

void Sound2dPlaceCommand::setPaused(bool paused)
{
    _paused = paused;
    if (paused)
        stop();
    else
        start();
}
