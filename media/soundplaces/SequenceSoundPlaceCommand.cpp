/*
 * Plays a list of commands in turn, one active at a time. start begins the first, and each update
 * drives the current one and moves on once it reports finished. The index returns to 0 after the
 * last command, so it stays valid between runs.
 */
#include "media/soundplaces/SequenceSoundPlaceCommand.h"

#include <cstddef>

SequenceSoundPlaceCommand::~SequenceSoundPlaceCommand()
{
    for (BaseSoundPlaceCommand* command : _commands)
        delete command;
}

void SequenceSoundPlaceCommand::addCommand(BaseSoundPlaceCommand* command)
{
    // Nulls are dropped here, so the other methods can use entries unchecked. Add a command only
    // once, as the destructor deletes each entry.
    if (command)
        _commands.push_back(command);
}

BaseSoundPlaceCommand* SequenceSoundPlaceCommand::getCurrentCommand() const
{
    if (_current < 0 || _current >= static_cast<int>(_commands.size()))
        return nullptr;
    return _commands[static_cast<std::size_t>(_current)];
}

void SequenceSoundPlaceCommand::start()
{
    _state = STATE_EXECUTING;
    _current = 0;
    if (!_commands.empty())
        _commands.front()->start();
}

void SequenceSoundPlaceCommand::update(float dt)
{
    if (_state != STATE_EXECUTING || _commands.empty())
        return;
    BaseSoundPlaceCommand* command = _commands[static_cast<std::size_t>(_current)];
    command->update(dt);
    if (command->getState() != STATE_FINISHED)
        return;
    // With two commands the index goes 0, 1, then 2, which equals the size and ends the run. A
    // command started here gets its first update on the next call.
    ++_current;
    if (_current == static_cast<int>(_commands.size()))
    {
        _current = 0;
        _state = STATE_FINISHED;
    }
    else
    {
        _commands[static_cast<std::size_t>(_current)]->start();
    }
}

void SequenceSoundPlaceCommand::stop()
{
    BaseSoundPlaceCommand* command = getCurrentCommand();
    if (command && command->getState() == STATE_EXECUTING)
        command->stop();
    _state = STATE_FINISHED;
}
