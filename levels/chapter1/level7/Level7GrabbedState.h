#pragma once

class BossMoon;
class CustomStateController;
class Player;

/// The player held in the moon's right hand during the final grab: touches nothing, is carried
/// by the arm, and gets its own collision filter back when the grab lets go.
class Level7GrabbedState final
{
public:
	Level7GrabbedState() = delete;

	/// A new state for player.setState (the player owns it); null when either is missing.
	static CustomStateController* create(Player* player, BossMoon* boss);
};
