#pragma once

#include "media/soundplaces/BaseSoundPlaceCommand.h"

#include <vector>

// Runs its commands one after another and finishes after the last; owns them.
class SequenceSoundPlaceCommand final : public BaseSoundPlaceCommand
{
public:
    explicit SequenceSoundPlaceCommand(BaseWorldObject* owner) : BaseSoundPlaceCommand(owner) {}
    ~SequenceSoundPlaceCommand() override;

    void update(float dt) override;
    /// From the first command.
    void start() override;
    void stop() override;
    int getType() override { return TYPE_SEQUENCE; }

    /// Takes the command.
    void addCommand(BaseSoundPlaceCommand* command);
    std::vector<BaseSoundPlaceCommand*> getCommands() const { return _commands; }
    int getCurrentIndex() const { return _current; }
    /// The command running now, or null.
    BaseSoundPlaceCommand* getCurrentCommand() const;

private:
    std::vector<BaseSoundPlaceCommand*> _commands;
    int _current = 0;
};
