#pragma once

class BodyMovementController;
class b2Fixture;

/// What the ground states ask of the movement controller's probes.
class PlayerGroundTests final
{
public:
	PlayerGroundTests() = delete;

	/// Off the ground, and no ground probe within a metre.
	static bool groundLost(const BodyMovementController& movement);
	/// The ground ends on that side (1 left, 2 right) under the feet.
	static bool edge(const BodyMovementController& movement, int side);
	/// Room above for at least the lowest jump.
	static bool jumpHeadroom(const BodyMovementController& movement);
	/// The running jump only minds the middle and the forward ceiling probes.
	static bool runningHeadroom(const BodyMovementController& movement);
	/// The first pushable fixture beside the facing side that lets itself be grabbed, or null.
	static b2Fixture* grabbableAhead(const BodyMovementController& movement);
	/// 2 for 1 and 1 for 2; any other value stays.
	static int opposite(int facing);
};
