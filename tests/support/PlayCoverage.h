#pragma once

#include "support/KnownGaps.h"

#include <json/value.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Judges the play-through reports against what the shipped game holds and what the reviewed list
// of known gaps excuses: every achievement earned, every usable object used, every placed creature
// hurting the player, no content miss and no finished walk but those listed, and no listed gap
// that the reports no longer show (so the list only shrinks).
class PlayCoverage final
{
public:
	/// What the shipped game offers a player to reach.
	struct Offer
	{
		/// The store's achievement ids.
		std::vector<std::string> achievements;
		/// Level name and object name of every object the player can use.
		std::set<std::pair<std::string, std::string>> objects;
		/// Registered scene types of the creatures and bosses placed in a level, with the levels
		/// that place each.
		std::map<std::string, std::set<std::string>> creatures;
		/// Level, name and registered type of every named creature and boss placed.
		std::set<std::tuple<std::string, std::string, std::string>> creatureInstances;
		/// Level, name and type of every named object (no creature) with a fixture that deals damage.
		std::set<std::tuple<std::string, std::string, std::string>> dealers;
		/// Level and name of every named object (no creature) with a fixture that takes damage.
		std::set<std::pair<std::string, std::string>> damageable;
		/// The player's states (the class names of his state controllers), his deaths by kind and
		/// the bound actions.
		std::set<std::string> playerStates;
		std::set<std::string> deaths;
		std::set<std::string> keys;
	};

	/// One report as written: its file name (without folder) and its JSON.
	struct Report
	{
		std::string file;
		Json::Value document;
	};

	struct Verdict
	{
		int reports = 0;
		std::vector<std::string> earned;
		std::vector<std::string> missingAchievements;
		int usedObjects = 0;
		/// Level, object name and the listed reason (empty when the object is not listed).
		std::vector<KnownGaps::Entry> unusedObjects;
		std::vector<std::string> hurtPlayer;
		std::vector<std::string> neverHurtPlayer;
		/// Every content miss any report holds, once.
		std::vector<std::string> misses;
		/// Levels a walker report finished.
		std::vector<std::string> walkerFinished;
		/// What the recordings leave out, by known-gaps section ("creatureInstances",
		/// "objectChanges", "objectStates", "damage", "flips", "playerStates", "deaths", "keys"):
		/// level, name, the listed reason, and what is missing.
		struct Gap
		{
			std::string level;
			std::string name;
			std::string why;
			std::string what;
		};
		std::map<std::string, std::vector<Gap>> gaps;
		/// Per level: creatures, objectStates, damage, playerStates, deaths, keys as met.
		Json::Value levels = Json::Value(Json::objectValue);
		/// What fails the coverage test, one line each.
		std::vector<std::string> faults;
	};

	static Verdict judge(const Offer& offer, const std::vector<Report>& reports, const KnownGaps& gaps);
	/// Self changes a second above this make an object a flipping one.
	static constexpr int kFlipsPerSecond = 3;
	/// A member taking more values than this within a level's class is a counter, no state.
	static constexpr size_t kMostStateValues = 8;

	/// Every *.json file of the folder that reads as a report, by file name; a file that does not
	/// read is a fault of its own.
	static std::vector<Report> readReports(const std::string& folder, std::vector<std::string>* faults);
	/// Walks write "walker-<level>_<direction>_<beat>.json" (the beat in frames between taps).
	static bool isWalkerReport(const std::string& file);
	/// How the reason of a "walker" entry begins when the level is a walk by design (the
	/// hospital wards, the credits): such an entry is no gap, and the walk may or may not finish.
	static constexpr const char* kWalkByDesign = "a walk by design";

	/// {achievements: {earned, missing}, objects: {used, unused}, creatures: {hurtPlayer,
	/// neverHurtPlayer, placedIn}, misses, walkerFinished, levels, gaps, faults}; placedIn names
	/// the levels that place each creature; levels holds what the recordings met per level, gaps
	/// what they leave out per section.
	static Json::Value summary(const Offer& offer, const Verdict& verdict);
	/// The summary as a few lines to read in a test log.
	static std::string table(const Verdict& verdict);
};
