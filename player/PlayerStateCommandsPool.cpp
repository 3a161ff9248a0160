/*
 * Makes a command the first time its id is looked up and returns the same object afterwards, with
 * the map keeping ownership.
 */
#include "player/PlayerStateCommandsPool.h"

#include "player/SimplePlayerStateCommand.h"

PlayerStateCommandsPool::PlayerStateCommandsPool() = default;

PlayerStateCommandsPool::~PlayerStateCommandsPool() = default;

SimplePlayerStateCommand* PlayerStateCommandsPool::getCommand(int id)
{
	std::unique_ptr<SimplePlayerStateCommand>& command = _commands[id];
	if (!command)
		command = std::make_unique<SimplePlayerStateCommand>(id);
	return command.get();
}
