#pragma once

#include <vector>

class InteractionActionObject;
class Player;
class b2Fixture;

/// Finds the action objects (levers, buttons, telescopes) the player stands at when it acts.
class ActionReachHelper final
{
public:
	ActionReachHelper(Player* player, std::vector<InteractionActionObject*> actionObjects);

	ActionReachHelper(const ActionReachHelper&) = delete;
	ActionReachHelper& operator=(const ActionReachHelper&) = delete;

	/// Each object acts once for every one of its applicable fixtures in reach.
	void triggerApplicableActionObjects();

	const std::vector<InteractionActionObject*>& getActionObjects() const { return _actionObjects; }

	/// Whether the fixture overlaps the player's main fixture now.
	static bool isInReach(Player* player, b2Fixture* fixture);

private:
	Player* _player;
	std::vector<InteractionActionObject*> _actionObjects;
};
