#pragma once

#include "level/logic/PlanetLevelLogic.h"

#include <string>
#include <vector>

class ControllerKeyEvent;

// The script of the developers' playground "lvlTest": the whole planet in view, its boxes, and
// one of each walking creature to fight under "-dl" (a headless, a dog, an armour monster and a
// fly monster), each far from the others and from where the player starts.
class TestLevelLogic final : public PlanetLevelLogic
{
public:
	explicit TestLevelLogic(BaseLevelWorld* world);
	~TestLevelLogic() override;

	TestLevelLogic(const TestLevelLogic&) = delete;
	TestLevelLogic& operator=(const TestLevelLogic&) = delete;

	void setupLevel() override;
	/// The level is leaving the screen: F4 goes with it.
	void onExitTransitionDidStart() override;

	/// The creatures the F4 key visits, in order.
	static const std::vector<std::string>& creatureNames();
	/// Puts the player on the ground a few metres beside the named object, standing still;
	/// false (with a log line) when there is no such object or no player.
	bool placePlayerBeside(const std::string& name);
	/// Under "-dl" F4 takes the player to the next creature; the creature after the last is the first.
	bool onDeveloperKey(ControllerKeyEvent* event);

private:
	void setupCreatures();
	void removeDeveloperKey();
	/// A still camera over every body of the level, as the level previews show it.
	void frameWholeLevel();

	long _keyCallbackId = -1;
	size_t _nextCreature = 0;
};
