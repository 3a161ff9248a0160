/*
 * Passes play, update and stop on to an owned command tree and reads isPlaying from its state;
 * update never restarts a tree that has finished.
 */
#include "media/soundplaces/ObjectSoundCommand.h"

#include "media/soundplaces/BaseSoundPlaceCommand.h"

ObjectSoundCommand::~ObjectSoundCommand()
{
    delete _root;
}

void ObjectSoundCommand::update(float dt)
{
    if (_root)
        _root->update(dt);
}

void ObjectSoundCommand::play()
{
    if (_root)
        _root->start();
}

void ObjectSoundCommand::stop()
{
    if (_root)
        _root->stop();
}

bool ObjectSoundCommand::isPlaying()
{
    return _root && _root->getState() == BaseSoundPlaceCommand::STATE_EXECUTING;
}
