#pragma once

#include "world/entities/LogicHandler.h"

#include <vector>

class Player;
class PlayerViewPoint;

/// Tells the player's state, each step, which view points hold the player and when the one it
/// looks at no longer does.
class PlayerViewPointsHandler final : public LogicHandler
{
public:
	/// The points come sorted by their order, ascending; nothing is owned.
	PlayerViewPointsHandler(std::vector<PlayerViewPoint*> viewPoints, Player* player);

	PlayerViewPointsHandler(const PlayerViewPointsHandler&) = delete;
	PlayerViewPointsHandler& operator=(const PlayerViewPointsHandler&) = delete;

	bool start() override { return true; }
	bool stop() override { return true; }
	void update(float step) override;

private:
	std::vector<PlayerViewPoint*> _viewPoints;
	Player* _player;
};
