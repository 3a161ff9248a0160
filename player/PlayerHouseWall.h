#pragma once

#include "world/objects/DefaultWorldObject.h"

/// The front wall of the player's house: it fades away the first time the player walks into it.
class PlayerHouseWall final : public DefaultWorldObject
{
public:
	PlayerHouseWall() = default;
	~PlayerHouseWall() override = default;

	PlayerHouseWall(const PlayerHouseWall&) = delete;
	PlayerHouseWall& operator=(const PlayerHouseWall&) = delete;

	int getType() override;
	/// Waits half a second, then fades out; only the first call does anything.
	void fadeOut();
	bool isFadePending() const { return _fadePending; }

private:
	bool _fadePending = true;
};
