#pragma once

#include "support/PlayCoverage.h"

#include <set>
#include <string>
#include <vector>

class WorldObject;

// What the shipped levels offer a player, read the way the game reads it: the store's achievement
// table, and each level table row's scene loaded by the game's own world loader, its objects asked
// what the player's code asks of them.
class ShippedContent final
{
public:
	/// The achievements, and the usable objects and placed creatures of every row of the level
	/// table with a scene (the menu planet and the developers' playground are no rows: no report
	/// plays them). Objects are told apart by level and name, so objects sharing a name count as
	/// one. sourceDir is the source tree, where the creature classes are found. A scene that does
	/// not load is a fault.
	static PlayCoverage::Offer read(const std::string& sourceDir, std::vector<std::string>* faults);

	/// Whether the player can act on the object, use an item on it, take an item from it, pick it
	/// up, push, pull or climb it, or ride it.
	static bool isUsable(WorldObject* object);
	/// The class names of the creatures and bosses: one class per header, each creature and boss
	/// in creatures/<name>/ or bosses/<name>/ (their shared common/ folders hold none).
	static std::set<std::string> creatureClasses(const std::string& sourceDir);
	/// The player's state classes: every final controller class declared under player/states/.
	static std::set<std::string> playerStateClasses(const std::string& sourceDir);
	/// The object's own class, without namespaces.
	static std::string classOf(const WorldObject* object);
};
