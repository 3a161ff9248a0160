#pragma once

#include "support/KnownGaps.h"

#include <json/value.h>

#include <map>
#include <set>
#include <string>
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
		/// What fails the coverage test, one line each.
		std::vector<std::string> faults;
	};

	static Verdict judge(const Offer& offer, const std::vector<Report>& reports, const KnownGaps& gaps);

	/// Every *.json file of the folder that reads as a report, by file name; a file that does not
	/// read is a fault of its own.
	static std::vector<Report> readReports(const std::string& folder, std::vector<std::string>* faults);
	/// Walks write "walker-<level>_<direction>_<beat>.json" (the beat in frames between taps).
	static bool isWalkerReport(const std::string& file);
	/// How the reason of a "walker" entry begins when the level is a walk by design (the
	/// hospital wards, the credits): such an entry is no gap, and the walk may or may not finish.
	static constexpr const char* kWalkByDesign = "a walk by design";

	/// {achievements: {earned, missing}, objects: {used, unused}, creatures: {hurtPlayer,
	/// neverHurtPlayer, placedIn}, misses, walkerFinished, faults}; placedIn names the levels that
	/// place each creature.
	static Json::Value summary(const Offer& offer, const Verdict& verdict);
	/// The summary as a few lines to read in a test log.
	static std::string table(const Verdict& verdict);
};
