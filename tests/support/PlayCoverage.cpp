/*
 * Compares what the game offers with what a folder of play reports reached, and holds the
 * differences against the list of known gaps. readReports loads the reports, judge fills a verdict
 * from them, and summary and table turn that verdict into JSON and into text. Faults run both
 * ways: something not reached and not listed is one, and so is a listed entry that no longer
 * holds. Reports of naive walks are told apart by file name and kept out of the judging of
 * recordings.
 */
#include "support/PlayCoverage.h"

#include "app/services/PlayReport.h"
#include "support/PlayReportFile.h"

#include <json/reader.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>

namespace
{
const char* const kPlayCoverageMissPrefix = "content miss: ";

// The strings of one member of every report, each once, in the order first met.
std::vector<std::string> playCoverageStrings(const std::vector<PlayCoverage::Report>& reports, const char* member)
{
	std::vector<std::string> found;
	// A report without the member gives a null value, which iterates as empty. Reports holding a,
	// b and then b, c give a, b, c.
	for (const PlayCoverage::Report& report : reports)
		for (const Json::Value& value : report.document[member])
			if (value.isString() && std::find(found.begin(), found.end(), value.asString()) == found.end())
				found.push_back(value.asString());
	return found;
}

bool playCoverageHas(const std::vector<std::string>& list, const std::string& item)
{
	return std::find(list.begin(), list.end(), item) != list.end();
}

// A listed miss names its line with or without the prefix every miss line starts with.
bool playCoverageMissMatches(const std::string& listed, const std::string& line)
{
	return listed == line || std::string(kPlayCoverageMissPrefix) + listed == line;
}

std::string playCoverageObjectName(const std::string& level, const std::string& name)
{
	return "\"" + name + "\" of " + level;
}

std::string playCoverageJoin(const std::vector<std::string>& items, const char* separator)
{
	std::string text;
	// The separator is put in once there is text before it, so a and b joined with a comma give
	// "a,b" with none at the ends.
	for (const std::string& item : items)
		text += (text.empty() ? "" : separator) + item;
	return text;
}

// "member=a|b" for each member of values, in member order.
std::string playCoverageValues(const std::map<std::string, std::set<std::string>>& values)
{
	// Two members, open with 0 and 1 and side with 2, give "open=0|1 side=2".
	std::vector<std::string> parts;
	for (const auto& member : values)
		parts.push_back(member.first + "=" +
		                playCoverageJoin(std::vector<std::string>(member.second.begin(), member.second.end()), "|"));
	return playCoverageJoin(parts, " ");
}

Json::Value playCoverageValuesJson(const std::map<std::string, std::set<std::string>>& values)
{
	Json::Value out(Json::objectValue);
	for (const auto& member : values)
	{
		// Set to an array before it is filled, so a member without values is written as an empty
		// list and not as null.
		Json::Value& list = out[member.first] = Json::Value(Json::arrayValue);
		for (const std::string& value : member.second)
			list.append(value);
	}
	return out;
}

// What the recordings saw of one placed object over every recording of its level.
struct PlayCoverageObjectSeen
{
	// Taken from the last recording that names the object.
	std::string type;
	std::map<std::string, std::set<std::string>> values;
	int byPlayer = 0;
	int bySelf = 0;
	// The highest rate of any one recording, not a sum over them.
	int maxSelfPerSecond = 0;
};

// What the recordings saw of one placed creature over every recording of its level.
struct PlayCoverageCreatureSeen
{
	// Left false while the reports are read; worked out when the placed creatures are judged, from
	// an attack or a change of state.
	bool woke = false;
	bool attacked = false;
	bool hurtHero = false;
	bool wasHurt = false;
	bool died = false;
};

// Checks one section of recorded gaps: each gap fails unless listed, each listed entry that is
// no gap any more fails too. Gaps are told apart by level and name (the level empty for the
// game-wide sections).
void playCoverageSection(const std::string& section, std::vector<PlayCoverage::Verdict::Gap> gaps,
                         const KnownGaps& listed, PlayCoverage::Verdict& verdict, const std::string& hint)
{
	// The gaps are a copy of the caller's: a listed one gets its reason written in and stays in
	// the verdict, an unlisted one keeps an empty reason and becomes a fault.
	for (PlayCoverage::Verdict::Gap& gap : gaps)
	{
		const KnownGaps::Entry* entry = listed.find(section, gap.level, gap.name);
		if (entry)
			gap.why = entry->why;
		else
			verdict.faults.push_back(section + ": " +
			                         (gap.level.empty() ? gap.name : playCoverageObjectName(gap.level, gap.name)) +
			                         " " + gap.what + hint);
	}
	for (const KnownGaps::Entry& entry : listed.section(section))
		if (std::none_of(gaps.begin(), gaps.end(), [&](const PlayCoverage::Verdict::Gap& gap) {
			    // Stricter than find: an entry with a level needs a gap of that very level, while
			    // one without a level holds as long as any level has a gap of that name. Entries
			    // of the game-wide sections must therefore leave the level out, because their gaps
			    // have none and an entry with a level would be reported as out of date.
			    return gap.name == entry.key && (entry.level.empty() || gap.level == entry.level);
		    }))
			verdict.faults.push_back(section + ": " +
			                         (entry.level.empty() ? entry.key : playCoverageObjectName(entry.level, entry.key)) +
			                         " is listed but the recordings no longer leave it out");
	// Stored even when there are no gaps, so that each section checked shows up in the summary and
	// the table, if need be with 0.
	verdict.gaps[section] = std::move(gaps);
}

// The recordings judged level by level: creatures met, objects' states, damage dealt, flipping
// objects, and over the whole game the player's states, deaths and actions.
void playCoverageRecordings(const PlayCoverage::Offer& offer, const std::vector<PlayCoverage::Report>& reports,
                            const KnownGaps& listed, PlayCoverage::Verdict& verdict)
{
	using Key = std::pair<std::string, std::string>;
	using Gap = PlayCoverage::Verdict::Gap;
	const std::string hint = " (reach it in a recording, or list it in known_gaps.json with the reason)";
	std::map<Key, PlayCoverageObjectSeen> objects;
	std::map<Key, PlayCoverageCreatureSeen> creatures;
	std::map<Key, std::set<std::string>> hurtByDealer; // level, attacker -> victims "name (class)"
	std::map<std::string, std::set<std::string>> playerStates, deaths, keys; // level -> what
	std::set<std::string> allStates, allDeaths, allKeys;
	for (const PlayCoverage::Report& report : reports)
	{
		// A walk is no recording, so what it happened to reach closes no gap in the sections
		// below.
		if (PlayCoverage::isWalkerReport(report.file))
			continue;
		const Json::Value& document = report.document;
		for (const Json::Value& item : document["objectStates"])
		{
			// Recordings of the same level add up in one entry: values are united and the two
			// counts summed, while the rate keeps its maximum. Rates of 2 and 3 a second in two
			// recordings give 3, not 5.
			PlayCoverageObjectSeen& seen = objects[{item["level"].asString(), item["name"].asString()}];
			seen.type = item["class"].asString();
			for (const std::string& member : item["states"].getMemberNames())
				for (const Json::Value& value : item["states"][member])
					seen.values[member].insert(value.asString());
			seen.byPlayer += item["byPlayer"].asInt();
			seen.bySelf += item["bySelf"].asInt();
			seen.maxSelfPerSecond = std::max(seen.maxSelfPerSecond, item["maxSelfPerSecond"].asInt());
		}
		for (const Json::Value& item : document["damage"])
		{
			const std::string level = item["level"].asString();
			const std::string attacker = item["attacker"].asString();
			const std::string victim = item["victim"].asString();
			const bool hero = item["victimClass"].asString() == PlayReport::kPlayer;
			// The hero goes under one fixed name; other victims carry their class, so that the
			// summary tells what was hurt as well as which one.
			hurtByDealer[{level, attacker}].insert(hero ? std::string(PlayReport::kPlayer)
			                                            : victim + " (" + item["victimClass"].asString() + ")");
			// This reference stays good while the victim's entry is added below, since inserting
			// into a std::map does not move its other elements.
			PlayCoverageCreatureSeen& by = creatures[{level, attacker}];
			by.attacked = true;
			by.hurtHero = by.hurtHero || hero;
			if (!hero)
				creatures[{level, victim}].wasHurt = true;
		}
		for (const Json::Value& item : document["died"])
			creatures[{item["level"].asString(), item["name"].asString()}].died = true;
		// A report keeps its player states and keys without a level, so each level it names is
		// credited with all of them. A recording that passes through two levels counts fully for
		// both.
		for (const Json::Value& level : document["levels"])
		{
			for (const Json::Value& state : document["playerStates"])
				playerStates[level.asString()].insert(state.asString());
			for (const Json::Value& key : document["keys"])
				keys[level.asString()].insert(key.asString());
		}
		for (const Json::Value& item : document["deaths"])
			deaths[item["level"].asString()].insert(item["kind"].asString());
		// Gathered apart from the per-level sets, so a report that names no level still counts for
		// the whole game.
		for (const Json::Value& state : document["playerStates"])
			allStates.insert(state.asString());
		for (const Json::Value& key : document["keys"])
			allKeys.insert(key.asString());
		for (const Json::Value& item : document["deaths"])
			allDeaths.insert(item["kind"].asString());
	}
	Json::Value& levels = verdict.levels;

	// Creatures: every placed one wakes, attacks and hurts the hero in a recording of its level.
	std::set<Key> creatureNames;
	std::vector<Gap> creatureGaps;
	for (const auto& placed : offer.creatureInstances)
	{
		const std::string& level = std::get<0>(placed);
		const std::string& name = std::get<1>(placed);
		// Remembered so that the pass over the objects below can leave the creatures out, which
		// are judged here.
		creatureNames.emplace(level, name);
		// Looked up by count first, so that a creature no report mentions starts with everything
		// false and adds nothing to the map.
		PlayCoverageCreatureSeen met = creatures.count({level, name}) ? creatures[{level, name}] : PlayCoverageCreatureSeen();
		const auto object = objects.find({level, name});
		// A change of state counts as waking even without an attack. A creature with bySelf 2 and
		// no damage dealt is awake, yet still falls short with "never attacks, never hurts the
		// hero".
		met.woke = met.attacked || (object != objects.end() && object->second.byPlayer + object->second.bySelf > 0);
		Json::Value item(Json::objectValue);
		item["name"] = name;
		item["class"] = std::get<2>(placed);
		item["woke"] = met.woke;
		item["attacked"] = met.attacked;
		item["hurtHero"] = met.hurtHero;
		item["wasHurt"] = met.wasHurt;
		item["died"] = met.died;
		levels[level]["creatures"].append(item);
		std::vector<std::string> missing;
		if (!met.woke)
			missing.push_back("never wakes");
		if (!met.attacked)
			missing.push_back("never attacks");
		if (!met.hurtHero)
			missing.push_back("never hurts the hero");
		// One gap for each creature, with all it lacks in a single text, so one listed entry
		// covers the creature whatever is missing.
		if (!missing.empty())
			creatureGaps.push_back({level, name, std::string(), playCoverageJoin(missing, ", ")});
	}
	playCoverageSection("creatureInstances", creatureGaps, listed, verdict, hint);

	// Damage: every object that deals it hurts someone in a recording of its level.
	std::vector<Gap> damageGaps;
	for (const auto& dealer : offer.dealers)
	{
		const Key key(std::get<0>(dealer), std::get<1>(dealer));
		Json::Value item(Json::objectValue);
		item["name"] = key.second;
		item["class"] = std::get<2>(dealer);
		Json::Value& hurt = item["hurt"] = Json::Value(Json::arrayValue);
		const auto found = hurtByDealer.find(key);
		if (found != hurtByDealer.end())
			for (const std::string& victim : found->second)
				hurt.append(victim);
		levels[key.first]["damage"].append(item);
		// Any victim closes this gap, the hero or another; it is the creature check above that
		// asks for the hero.
		if (found == hurtByDealer.end())
			damageGaps.push_back({key.first, key.second, std::string(), "hurts no one"});
	}
	playCoverageSection("damage", damageGaps, listed, verdict, hint);

	// Objects: the judged ones are those a player meets (usable, dealing or taking damage) and
	// those of a class seen changing anywhere; an object whose saved record has no state is not.
	std::set<std::string> changingTypes;
	// One object that changed is enough to have its whole class judged, in each level: if a lever
	// moved in one level, an untouched lever of that class in another becomes a gap.
	for (const auto& seen : objects)
		if (seen.second.byPlayer + seen.second.bySelf > 0)
			changingTypes.insert(seen.second.type);
	// What a class offers in a level: the values its objects there entered, counters left out.
	std::map<Key, std::map<std::string, std::set<std::string>>> offered; // level, type
	// The choice is the union over the objects of one class in one level. If one door was seen
	// with open 0 and another with 0 and 1, the class offers 0 and 1, and the first door lacks 1.
	for (const auto& seen : objects)
		for (const auto& member : seen.second.values)
			offered[{seen.first.first, seen.second.type}][member.first].insert(member.second.begin(), member.second.end());
	// A member with more different values than the limit is taken for a counter, and no object can
	// be asked to enter all of those. The loop goes on from what erase returns, since the erased
	// iterator is no longer valid.
	for (auto& type : offered)
		for (auto member = type.second.begin(); member != type.second.end();)
			member = member->second.size() > PlayCoverage::kMostStateValues ? type.second.erase(member) : std::next(member);
	std::set<Key> dealerNames;
	for (const auto& dealer : offer.dealers)
		dealerNames.emplace(std::get<0>(dealer), std::get<1>(dealer));
	std::vector<Gap> changeGaps, stateGaps, flipGaps;
	for (const auto& seen : objects)
	{
		const Key& key = seen.first;
		const PlayCoverageObjectSeen& object = seen.second;
		if (creatureNames.count(key))
			continue;
		// Checked ahead of the judged test, so it holds for objects that are otherwise left alone.
		// A rate equal to the limit still passes.
		if (object.maxSelfPerSecond > PlayCoverage::kFlipsPerSecond)
			flipGaps.push_back({key.first, key.second, std::string(),
			                    "changes state by itself " + std::to_string(object.maxSelfPerSecond) + " times a second"});
		const bool judged = offer.objects.count(key) || dealerNames.count(key) || offer.damageable.count(key) ||
		                    changingTypes.count(object.type);
		std::map<std::string, std::set<std::string>> missing;
		// Makes an empty offer when no object of this class recorded a value in this level;
		// nothing can then be missing.
		const auto& classOffers = offered[{key.first, object.type}];
		for (const auto& member : classOffers)
		{
			// A member the object never recorded lacks each of its offered values, not just some.
			const auto entered = object.values.find(member.first);
			for (const std::string& value : member.second)
				if (entered == object.values.end() || !entered->second.count(value))
					missing[member.first].insert(value);
		}
		// The row is written before the judged test, so the summary also shows objects that are
		// not held to anything.
		Json::Value item(Json::objectValue);
		item["name"] = key.second;
		item["class"] = object.type;
		item["entered"] = playCoverageValuesJson(object.values);
		item["offered"] = playCoverageValuesJson(classOffers);
		item["byPlayer"] = object.byPlayer;
		item["bySelf"] = object.bySelf;
		item["maxSelfPerSecond"] = object.maxSelfPerSecond;
		levels[key.first]["objectStates"].append(item);
		if (!judged)
			continue;
		// An object gives a gap of one kind at most: one that never changed is reported for that
		// alone, without the list of states it also lacks.
		if (object.byPlayer + object.bySelf == 0)
			changeGaps.push_back({key.first, key.second, std::string(), "(" + object.type + ") never changes state"});
		else if (!missing.empty())
			stateGaps.push_back({key.first, key.second, std::string(),
			                     "(" + object.type + ") never enters " + playCoverageValues(missing)});
	}
	playCoverageSection("objectChanges", changeGaps, listed, verdict, hint);
	playCoverageSection("objectStates", stateGaps, listed, verdict, hint);
	// Has a hint of its own: for the other sections more play can close a gap, but here the gap is
	// something that was seen happening.
	playCoverageSection("flips", flipGaps, listed, verdict, " (a mechanism that flips while no one touches it is a fault; mend it, or list it with the reason)");

	// The player: every state, death and bound action somewhere.
	auto wholeGame = [&](const char* section, const std::set<std::string>& offers, const std::set<std::string>& met,
	                     const char* what) {
		// These gaps carry no level, which makes their faults print the bare name and their listed
		// entries go without a level.
		std::vector<Gap> gaps;
		for (const std::string& name : offers)
			if (!met.count(name))
				gaps.push_back({std::string(), name, std::string(), what});
		playCoverageSection(section, gaps, listed, verdict, hint);
	};
	wholeGame("playerStates", offer.playerStates, allStates, "is entered in no recording");
	wholeGame("deaths", offer.deaths, allDeaths, "is died in no recording");
	wholeGame("keys", offer.keys, allKeys, "is pressed in no recording");
	// Appends from sets, so the names of a level come out sorted and once each, however many
	// recordings had them.
	auto perLevel = [&](const char* member, const std::map<std::string, std::set<std::string>>& met) {
		for (const auto& level : met)
			for (const std::string& name : level.second)
				levels[level.first][member].append(name);
	};
	perLevel("playerStates", playerStates);
	perLevel("deaths", deaths);
	perLevel("keys", keys);
}
} // namespace

// Faults are added in a fixed order: achievements, objects, creatures, misses, walks, then the
// sections of the recordings. Within each of the first five, what the reports show is checked
// first and stale or unknown list entries after it.
PlayCoverage::Verdict PlayCoverage::judge(const Offer& offer, const std::vector<Report>& reports,
                                          const KnownGaps& gaps)
{
	Verdict verdict;
	verdict.reports = static_cast<int>(reports.size());
	std::vector<std::string>& faults = verdict.faults;
	const std::string listHint = " (reach it, or list it in known_gaps.json with the reason)";

	// Achievements: earned in any report of a run that had only keys (no save, karma or store
	// the test made).
	std::vector<Report> keysOnly;
	// A report without this member counts as played with keys alone, because a null value is
	// empty.
	for (const Report& report : reports)
		if (report.document[PlayReportFile::kGivenBesideKeys].empty())
			keysOnly.push_back(report);
	const std::vector<std::string> earned = playCoverageStrings(keysOnly, "achievements");
	// Each achievement ends up either earned or missing. It is a fault where list and reports
	// disagree: earned but still listed, or missing and not listed.
	for (const std::string& id : offer.achievements)
	{
		const bool listed = gaps.find("achievements", "", id) != nullptr;
		if (playCoverageHas(earned, id))
		{
			verdict.earned.push_back(id);
			if (listed)
				faults.push_back("achievements: " + id + " is listed but a report earns it now");
			continue;
		}
		verdict.missingAchievements.push_back(id);
		if (!listed)
			faults.push_back("achievements: no report earns " + id + listHint);
	}
	// The loop above goes through what the game offers, so an entry for an unknown id would pass
	// unnoticed without this one.
	for (const KnownGaps::Entry& entry : gaps.section("achievements"))
		if (!playCoverageHas(offer.achievements, entry.key))
			faults.push_back("achievements: " + entry.key + " is listed but the game has no such achievement");

	// Objects: used in any report, by level and name.
	std::set<std::pair<std::string, std::string>> used;
	// All reports count here, walks and runs that were given more than keys included, unlike for
	// the achievements.
	for (const Report& report : reports)
		for (const Json::Value& item : report.document["used"])
			used.emplace(item["level"].asString(), item["name"].asString());
	for (const auto& object : offer.objects)
	{
		const KnownGaps::Entry* listed = gaps.find("objects", object.first, object.second);
		if (used.count(object))
		{
			++verdict.usedObjects;
			if (listed)
				faults.push_back("objects: " + playCoverageObjectName(object.first, object.second) +
				                 " is listed but a report uses it now");
			continue;
		}
		// The entry type of the known gaps is used again for the result; an empty reason marks an
		// object that is not listed.
		verdict.unusedObjects.push_back({object.first, object.second, listed ? listed->why : std::string()});
		if (!listed)
			faults.push_back("objects: no report uses " + playCoverageObjectName(object.first, object.second) +
			                 listHint);
	}
	// An entry here has to name its level. The find above lets an empty level stand for any, but
	// this lookup wants the exact pair of level and name, so such an entry is reported.
	for (const KnownGaps::Entry& entry : gaps.section("objects"))
		if (!offer.objects.count({entry.level, entry.key}))
			faults.push_back("objects: " + playCoverageObjectName(entry.level, entry.key) +
			                 " is listed but is no object the player can use");

	// Creatures: hurt the player in any report.
	std::set<std::string> hurtBy;
	// Judged by class: one creature hurting the player clears its class in each level. The
	// recordings are later asked for every placed creature by name.
	for (const Report& report : reports)
		for (const Json::Value& item : report.document["hurtBy"])
			hurtBy.insert(item["class"].asString());
	for (const auto& placed : offer.creatures)
	{
		const std::string& creature = placed.first;
		const bool listed = gaps.find("creatures", "", creature) != nullptr;
		if (hurtBy.count(creature))
		{
			verdict.hurtPlayer.push_back(creature);
			if (listed)
				faults.push_back("creatures: " + creature + " is listed but hurts the player in a report now");
			continue;
		}
		verdict.neverHurtPlayer.push_back(creature);
		if (!listed)
			faults.push_back("creatures: " + creature + " hurts the player in no report" + listHint);
	}
	for (const KnownGaps::Entry& entry : gaps.section("creatures"))
		if (!offer.creatures.count(entry.key))
			faults.push_back("creatures: " + entry.key + " is listed but no shipped level places it");

	// Content misses: none but those listed.
	verdict.misses = playCoverageStrings(reports, "misses");
	// Misses are compared by line alone; a level given in an entry plays no part.
	const std::vector<KnownGaps::Entry>& listedMisses = gaps.section("misses");
	for (const std::string& line : verdict.misses)
		if (std::none_of(listedMisses.begin(), listedMisses.end(),
		                 [&](const KnownGaps::Entry& entry) { return playCoverageMissMatches(entry.key, line); }))
			faults.push_back("misses: a report holds \"" + line + "\"" + listHint);
	for (const KnownGaps::Entry& entry : listedMisses)
		if (std::none_of(verdict.misses.begin(), verdict.misses.end(),
		                 [&](const std::string& line) { return playCoverageMissMatches(entry.key, line); }))
			faults.push_back("misses: \"" + entry.key + "\" is listed but no report holds it now");

	// Walks: none finishes a level but those listed.
	std::vector<Report> walks;
	for (const Report& report : reports)
		if (isWalkerReport(report.file))
			walks.push_back(report);
	verdict.walkerFinished = playCoverageStrings(walks, "finished");
	// The level is passed twice because entries of this section are keyed by their level, so both
	// fields of an entry hold the same name.
	for (const std::string& level : verdict.walkerFinished)
		if (!gaps.find("walker", level, level))
			faults.push_back("walker: a naive walk finishes " + level +
			                 " (close the way, or list it in known_gaps.json with what the walk skips)");
	// An entry whose reason starts with the by-design words may stay listed though no walk
	// finishes the level; any other is out of date by then.
	for (const KnownGaps::Entry& entry : gaps.section("walker"))
		if (entry.why.compare(0, std::strlen(kWalkByDesign), kWalkByDesign) != 0 &&
		    !playCoverageHas(verdict.walkerFinished, entry.key))
			faults.push_back("walker: " + entry.key + " is listed but no walk finishes it now");

	playCoverageRecordings(offer, reports, gaps, verdict);
	return verdict;
}

std::vector<PlayCoverage::Report> PlayCoverage::readReports(const std::string& folder, std::vector<std::string>* faults)
{
	std::vector<Report> reports;
	std::error_code error;
	std::vector<std::filesystem::path> files;
	// With the error code given, a folder that cannot be opened yields no entries instead of
	// throwing, and the result is an empty list.
	for (const auto& entry : std::filesystem::directory_iterator(folder, error))
		if (entry.is_regular_file() && entry.path().extension() == ".json")
			files.push_back(entry.path());
	// A directory is listed in no particular order. Sorting fixes the order of the reports, and
	// with it the order of the misses and faults gathered from them.
	std::sort(files.begin(), files.end());
	Json::CharReaderBuilder builder;
	std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
	for (const std::filesystem::path& path : files)
	{
		std::ifstream file(path, std::ios::binary);
		std::stringstream text;
		text << file.rdbuf();
		const std::string content = text.str();
		Report report{path.filename().string(), Json::Value()};
		std::string errors;
		// A file that does not parse, or holds something other than an object, is named in the
		// faults and skipped; the rest are still read. Later code relies on each document being an
		// object when it looks up members.
		if (!reader->parse(content.data(), content.data() + content.size(), &report.document, &errors) ||
		    !report.document.isObject())
		{
			if (faults)
				faults->push_back("reports: " + report.file + " is no report: " + errors);
			continue;
		}
		reports.push_back(std::move(report));
	}
	return reports;
}

bool PlayCoverage::isWalkerReport(const std::string& file)
{
	// The 7 is the length of the prefix: "walker-cave.json" is a walk, "walkers.json" is not.
	return file.compare(0, 7, "walker-") == 0;
}

Json::Value PlayCoverage::summary(const Offer& offer, const Verdict& verdict)
{
	// Starts from an array, so an empty list is written as [] and a reader of the summary need not
	// handle null.
	auto list = [](const std::vector<std::string>& items) {
		Json::Value values(Json::arrayValue);
		for (const std::string& item : items)
			values.append(item);
		return values;
	};
	Json::Value out(Json::objectValue);
	out["achievements"]["earned"] = list(verdict.earned);
	out["achievements"]["missing"] = list(verdict.missingAchievements);
	out["objects"]["used"] = verdict.usedObjects;
	Json::Value& unused = out["objects"]["unused"] = Json::Value(Json::arrayValue);
	for (const KnownGaps::Entry& entry : verdict.unusedObjects)
	{
		Json::Value item(Json::objectValue);
		item["level"] = entry.level;
		item["name"] = entry.key;
		item["why"] = entry.why;
		unused.append(item);
	}
	out["creatures"]["hurtPlayer"] = list(verdict.hurtPlayer);
	out["creatures"]["neverHurtPlayer"] = list(verdict.neverHurtPlayer);
	Json::Value& placedIn = out["creatures"]["placedIn"] = Json::Value(Json::objectValue);
	// Taken from the offer and not from the verdict, which keeps the classes without the levels
	// they are placed in.
	for (const auto& placed : offer.creatures)
		placedIn[placed.first] = list(std::vector<std::string>(placed.second.begin(), placed.second.end()));
	out["misses"] = list(verdict.misses);
	out["walkerFinished"] = list(verdict.walkerFinished);
	out["levels"] = verdict.levels;
	Json::Value& gaps = out["gaps"] = Json::Value(Json::objectValue);
	for (const auto& section : verdict.gaps)
	{
		Json::Value& entries = gaps[section.first] = Json::Value(Json::arrayValue);
		for (const Verdict::Gap& gap : section.second)
		{
			Json::Value item(Json::objectValue);
			// Left out for the game-wide sections, whose gaps belong to no level.
			if (!gap.level.empty())
				item["level"] = gap.level;
			item["name"] = gap.name;
			item["what"] = gap.what;
			// Empty for a gap that is not listed, which is unambiguous because parse refuses an
			// entry without a reason.
			item["why"] = gap.why;
			entries.append(item);
		}
	}
	out["faults"] = list(verdict.faults);
	return out;
}

std::string PlayCoverage::table(const Verdict& verdict)
{
	auto names = [](const std::vector<std::string>& items) {
		std::string text;
		for (const std::string& item : items)
			text += (text.empty() ? "" : " ") + item;
		return text;
	};
	// Counts by level in a sorted map, so three unused objects in "cave" and one in "tower" print
	// as "cave 3, tower 1".
	std::map<std::string, int> unusedByLevel;
	for (const KnownGaps::Entry& entry : verdict.unusedObjects)
		++unusedByLevel[entry.level];
	std::string unusedLevels;
	for (const auto& level : unusedByLevel)
		unusedLevels += (unusedLevels.empty() ? "" : ", ") + level.first + " " + std::to_string(level.second);

	// The verdict does not keep the offer, so totals are rebuilt from the two halves that judge
	// sorts each item into: 12 earned and 3 missing print as 12/15.
	const size_t achievements = verdict.earned.size() + verdict.missingAchievements.size();
	const size_t objects = static_cast<size_t>(verdict.usedObjects) + verdict.unusedObjects.size();
	const size_t creatures = verdict.hurtPlayer.size() + verdict.neverHurtPlayer.size();
	std::ostringstream out;
	out << "play-through coverage over " << verdict.reports << " reports\n"
	    << "  achievements  earned " << verdict.earned.size() << "/" << achievements
	    << "  missing: " << names(verdict.missingAchievements) << "\n"
	    << "  objects       used " << verdict.usedObjects << "/" << objects << "  unused by level: " << unusedLevels
	    << "\n"
	    << "  creatures     hurt the player " << verdict.hurtPlayer.size() << "/" << creatures
	    << "  never: " << names(verdict.neverHurtPlayer) << "\n"
	    << "  misses        " << verdict.misses.size() << "\n"
	    << "  walks         finished: " << names(verdict.walkerFinished) << "\n";
	// Counts listed and unlisted gaps alike, so a section can show gaps here and yet add no fault
	// below.
	for (const auto& section : verdict.gaps)
		out << "  " << section.first << ": " << section.second.size() << " left out\n";
	out
	    << "  faults        " << verdict.faults.size() << "\n";
	for (const std::string& fault : verdict.faults)
		out << "    " << fault << "\n";
	return out.str();
}
