#pragma once

#include "media/soundplaces/SoundCommand.h"

class BaseSoundPlaceCommand;

// A named object sound that runs the command tree built from the object's description.
class ObjectSoundCommand final : public SoundCommand
{
public:
    /// Takes the root; a null root makes a command that does nothing.
    explicit ObjectSoundCommand(BaseSoundPlaceCommand* root) : _root(root) {}
    ~ObjectSoundCommand() override;

    void update(float dt) override;
    void play() override;
    void stop() override;
    bool isPlaying() override;

    BaseSoundPlaceCommand* getRoot() const { return _root; }

private:
    BaseSoundPlaceCommand* _root;
};
