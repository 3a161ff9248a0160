#pragma once

#include "world/entities/LogicHandler.h"

class BossMoon;
class Player;

/// The moon's fight mind in level 7: turns the flying moon toward the player, picks a close attack
/// at the moment it turns, and shoots a comet every few seconds of flight.
class BossMoonHandler final : public LogicHandler
{
public:
	/// Neither is owned.
	BossMoonHandler(BossMoon* boss, Player* player);
	~BossMoonHandler() override = default;
	BossMoonHandler(const BossMoonHandler&) = delete;
	BossMoonHandler& operator=(const BossMoonHandler&) = delete;

	/// The shot timer starts from naught when the level adds the handler.
	bool start() override
	{
		_shotTimer = 0.0f;
		return true;
	}
	bool stop() override { return true; }
	void update(float dt) override;

	float getShotTimer() const { return _shotTimer; }

	/// Seconds of flight between two comets.
	static constexpr float kShotPeriod = 3.0f;
	/// The farthest the player may be for a close attack.
	static constexpr float kCloseDistance = 25.0f;

private:
	/// 2 when the player is on the boss body's positive local x side (level counts), else 1.
	int playerSide() const;
	void flyStep(int side, int facing, float distance, float dt);

	BossMoon* _boss;
	Player* _player;
	float _shotTimer = 0.0f;
};
