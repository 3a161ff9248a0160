#pragma once

#include <map>
#include <memory>

class SimplePlayerStateCommand;

/// The player's commands, one reused object per command id, so sending allocates only the
/// first time an id is used.
class PlayerStateCommandsPool final
{
public:
	PlayerStateCommandsPool();
	~PlayerStateCommandsPool();

	PlayerStateCommandsPool(const PlayerStateCommandsPool&) = delete;
	PlayerStateCommandsPool& operator=(const PlayerStateCommandsPool&) = delete;

	/// The pooled command of the id, made with a null argument on first use.
	SimplePlayerStateCommand* getCommand(int id);

private:
	std::map<int, std::unique_ptr<SimplePlayerStateCommand>> _commands;
};
