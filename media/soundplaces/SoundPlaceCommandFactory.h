#pragma once

class BaseSoundPlaceCommand;

// Builds a command tree for a sound place or a named object sound.
class SoundPlaceCommandFactory
{
public:
    SoundPlaceCommandFactory() = default;
    virtual ~SoundPlaceCommandFactory() = default;
    SoundPlaceCommandFactory(const SoundPlaceCommandFactory&) = delete;
    SoundPlaceCommandFactory& operator=(const SoundPlaceCommandFactory&) = delete;

    /// The root sequence, owned by the caller, or null when there is nothing to build.
    virtual BaseSoundPlaceCommand* create() = 0;
};
