/*
 * Plays a list of timed spike commands in a loop. The constructor flattens each SpikeCommand into
 * four entries, update waits out a stay or advances a run, and runNextCommand starts the next
 * entry.
 */
#include "objects/spikes/CommandsSpikePositionValueProvider.h"

#include "objects/spikes/SpikeCommand.h"

CommandsSpikePositionValueProvider::CommandsSpikePositionValueProvider(Spike* owner,
                                                                       const std::vector<SpikeCommand>& commands)
    : SpikePositionValueProvider(owner)
{
	for (const SpikeCommand& command : commands)
	{
		_commands.emplace_back(kRunUp, command.up);
		_commands.emplace_back(kStayUp, command.upDelay);
		_commands.emplace_back(kRunDown, command.down);
		_commands.emplace_back(kStayDown, command.downDelay);
	}
}

void CommandsSpikePositionValueProvider::update(float dt)
{
	// Stays are counted here, not by the mover: a delay of 0.5 with steps of 0.2 ends on the third
	// step, at 0.6.
	if (_state == kRestUp || _state == kRestDown)
	{
		_currentDelay += dt;
		if (_totalDelay <= _currentDelay)
			runNextCommand();
		return;
	}
	if (!advance(dt))
		return;
	_state = _state == kMovingDown ? kRestDown : kRestUp;
	runNextCommand();
}

void CommandsSpikePositionValueProvider::runNextCommand()
{
	const int count = static_cast<int>(_commands.size());
	// Also keeps the modulo below from dividing by zero.
	if (count == 0)
		return;
	// A loaded index may come from an older or damaged save.
	if (_commandIndex < 0 || _commandIndex >= count)
		_commandIndex = 0;
	const auto [kind, time] = _commands[static_cast<std::size_t>(_commandIndex)];
	switch (kind)
	{
	case kRunDown:
		moveDown(time);
		break;
	case kRunUp:
		moveUp(time);
		break;
	case kStayUp:
		_totalDelay = time;
		_currentDelay = 0.0f;
		setUp();
		break;
	default:
		_totalDelay = time;
		_currentDelay = 0.0f;
		setDown();
		break;
	}
	// The index already names the following entry while this one runs; with two commands, 7 wraps
	// to 0.
	_commandIndex = (_commandIndex + 1) % count;
}
