#pragma once

#include "media/soundplaces/BaseSoundPlaceCommand.h"

#include <string>

class BaseSound;

// One positional sound of a command tree. It runs until stopped, whether or not its sound still
// plays, so a one-shot does not repeat while the listener stays.
class Sound2dPlaceCommand final : public BaseSoundPlaceCommand
{
public:
    /// The sound is handed back to the owner's removeSound when the command goes.
    Sound2dPlaceCommand(BaseWorldObject* owner, std::string name, BaseSound* sound);
    ~Sound2dPlaceCommand() override;

    void update(float dt) override;
    void start() override;
    void stop() override;
    /// Paused stops the sound; unpaused starts it again from the beginning.
    void setPaused(bool paused) override;
    int getType() override { return TYPE_SOUND_2D; }

    const std::string& getName() const { return _name; }
    BaseSound* getSound() const { return _sound; }

private:
    std::string _name;
    BaseSound* _sound;
};
