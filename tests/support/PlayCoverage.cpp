#include "support/PlayCoverage.h"

#include "support/PlayReportFile.h"

#include <json/reader.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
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
} // namespace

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
	for (const Report& report : reports)
		if (report.document[PlayReportFile::kGivenBesideKeys].empty())
			keysOnly.push_back(report);
	const std::vector<std::string> earned = playCoverageStrings(keysOnly, "achievements");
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
	for (const KnownGaps::Entry& entry : gaps.section("achievements"))
		if (!playCoverageHas(offer.achievements, entry.key))
			faults.push_back("achievements: " + entry.key + " is listed but the game has no such achievement");

	// Objects: used in any report, by level and name.
	std::set<std::pair<std::string, std::string>> used;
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
		verdict.unusedObjects.push_back({object.first, object.second, listed ? listed->why : std::string()});
		if (!listed)
			faults.push_back("objects: no report uses " + playCoverageObjectName(object.first, object.second) +
			                 listHint);
	}
	for (const KnownGaps::Entry& entry : gaps.section("objects"))
		if (!offer.objects.count({entry.level, entry.key}))
			faults.push_back("objects: " + playCoverageObjectName(entry.level, entry.key) +
			                 " is listed but is no object the player can use");

	// Creatures: hurt the player in any report.
	std::set<std::string> hurtBy;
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
	for (const std::string& level : verdict.walkerFinished)
		if (!gaps.find("walker", level, level))
			faults.push_back("walker: a naive walk finishes " + level +
			                 " (close the way, or list it in known_gaps.json with what the walk skips)");
	for (const KnownGaps::Entry& entry : gaps.section("walker"))
		if (entry.why.compare(0, std::strlen(kWalkByDesign), kWalkByDesign) != 0 &&
		    !playCoverageHas(verdict.walkerFinished, entry.key))
			faults.push_back("walker: " + entry.key + " is listed but no walk finishes it now");
	return verdict;
}

std::vector<PlayCoverage::Report> PlayCoverage::readReports(const std::string& folder, std::vector<std::string>* faults)
{
	std::vector<Report> reports;
	std::error_code error;
	std::vector<std::filesystem::path> files;
	for (const auto& entry : std::filesystem::directory_iterator(folder, error))
		if (entry.is_regular_file() && entry.path().extension() == ".json")
			files.push_back(entry.path());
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
	return file.compare(0, 7, "walker-") == 0;
}

Json::Value PlayCoverage::summary(const Offer& offer, const Verdict& verdict)
{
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
	for (const auto& placed : offer.creatures)
		placedIn[placed.first] = list(std::vector<std::string>(placed.second.begin(), placed.second.end()));
	out["misses"] = list(verdict.misses);
	out["walkerFinished"] = list(verdict.walkerFinished);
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
	std::map<std::string, int> unusedByLevel;
	for (const KnownGaps::Entry& entry : verdict.unusedObjects)
		++unusedByLevel[entry.level];
	std::string unusedLevels;
	for (const auto& level : unusedByLevel)
		unusedLevels += (unusedLevels.empty() ? "" : ", ") + level.first + " " + std::to_string(level.second);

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
	    << "  walks         finished: " << names(verdict.walkerFinished) << "\n"
	    << "  faults        " << verdict.faults.size() << "\n";
	for (const std::string& fault : verdict.faults)
		out << "    " << fault << "\n";
	return out.str();
}
