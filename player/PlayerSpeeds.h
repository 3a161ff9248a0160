#pragma once

/// The player's speed table in metres per second; the movement states read it.
struct PlayerSpeeds
{
	float walk = 5.0f;
	float realWalk = 1.2f;
	float slowWalk = 2.5f;
	float creep = 1.0f;
	float run = 9.0f;
	/// Air drive at half strength.
	float walkAir = 4.0f;
	/// Air drive at full strength.
	float runAir = 8.0f;
	float pushing = 3.0f;
	float pulling = 2.0f;
	float crawl = 1.3f;
	float dodgeBack = 12.5f;
};
