#pragma once

#include "media/soundplaces/SoundCommand.h"

// What an object plays for a sound name it has no description for: nothing (the object reported
// the name as a content miss when it asked).
class EmptySoundCommand final : public SoundCommand
{
public:
    using SoundCommand::SoundCommand;

    void update(float) override {}
    void play() override {}
    void stop() override {}
    bool isPlaying() override { return false; }
};
