// The coverage of the play-throughs and walks together, judged over every report they wrote.
// CTest runs this after all of them (cmake/Tests.cmake). After the reports change,
// tests/coverage/refresh_gaps.py rewrites known_gaps.json's lists from the summary written here.
#include "objects/ObjectTestSupport.h"
#include "support/KnownGaps.h"
#include "support/PlayCoverage.h"
#include "support/ShippedContent.h"

#include "content/WorldContent.h"

#include <json/reader.h>
#include <json/writer.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace coveragetest
{
std::string readText(const std::string& path)
{
	std::ifstream file(path, std::ios::binary);
	std::stringstream text;
	text << file.rdbuf();
	return text.str();
}

Json::Value parsed(const std::string& text)
{
	Json::CharReaderBuilder builder;
	std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
	Json::Value value;
	std::string errors;
	EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors << text;
	return value;
}

TEST(PlayThroughCoverage, TheReportsReachTheGameOrKnownGapsSayWhyNot)
{
	KnownGaps gaps;
	std::string error;
	ASSERT_TRUE(gaps.parse(readText(std::string(QM_RECORDINGS_DIR) + "/coverage/known_gaps.json"), &error)) << error;

	std::vector<std::string> faults;
	const PlayCoverage::Offer offer = ShippedContent::read(QM_SOURCE_DIR, &faults);
	// The store's table, and a game whose levels hold things to use and creatures to meet: an
	// empty offer would pass every check.
	EXPECT_EQ(offer.achievements.size(), 34u);
	EXPECT_FALSE(offer.objects.empty());
	EXPECT_FALSE(offer.creatures.empty());
	// Creatures meet the hero with a body; the princess waiting and her fog are drawn only.
	EXPECT_TRUE(offer.creatures.count("BossPrincess"));
	EXPECT_FALSE(offer.creatures.count("PrincessHuman"));
	EXPECT_FALSE(offer.creatures.count("PrincessFog"));

	const std::vector<PlayCoverage::Report> reports = PlayCoverage::readReports(QM_REPORTS_DIR, &faults);
	ASSERT_FALSE(reports.empty()) << "no reports in " << QM_REPORTS_DIR << ": the play-throughs and walks run first";
	PlayCoverage::Verdict verdict = PlayCoverage::judge(offer, reports, gaps);
	verdict.faults.insert(verdict.faults.begin(), faults.begin(), faults.end());

	Json::StreamWriterBuilder writer;
	writer["indentation"] = "  ";
	std::ofstream(QM_COVERAGE_SUMMARY, std::ios::binary | std::ios::trunc)
	    << Json::writeString(writer, PlayCoverage::summary(offer, verdict)) << "\n";
	const std::string table = PlayCoverage::table(verdict);
	std::printf("%s", table.c_str());
	EXPECT_TRUE(verdict.faults.empty()) << verdict.faults.size() << " faults (listed above; summary in "
	                                    << QM_COVERAGE_SUMMARY << ")";
}

// The folders hold the classes: a creature's or boss's own class counts, what their common folders
// share does not.
TEST(PlayThroughCoverage, CreatureClassesAreTheCreatureAndBossFolders)
{
	const std::set<std::string> classes = ShippedContent::creatureClasses(QM_SOURCE_DIR);
	for (const char* name : {"Dog", "Spider", "BossLarva", "BossMoon", "OtherBro"})
		EXPECT_EQ(classes.count(name), 1u) << name;
	for (const char* name : {"CreatureDamage", "BossStateMachine", "Player", "DraggableBox"})
		EXPECT_EQ(classes.count(name), 0u) << name;
}

// What the player's code can use, read from a small scene the way the game reads a level's.
TEST(PlayThroughCoverage, UsableObjectsAreWhatThePlayersCodeCanUse)
{
	SceneBuilder scene;
	int id = 1;
	// An object of the given type with one fixture; `zone` adds an applicable interaction zone.
	auto object = [&](const std::string& type, const std::string& name, const std::string& zone) {
		const int body = objecttest::addObjectBody(scene, 0, b2Vec2(3.0f * id, 1.0f), type, id, name);
		objecttest::setFixturePart(scene.addBox(body, 0.5f, 0.5f), type, id, "MainBody");
		if (!zone.empty())
			objecttest::addInteractionZone(scene, body, type, id, zone);
		++id;
		return body;
	};
	object("Lever", "LeverWithAction", R"({"Type": "Action"})");
	object("Lever", "LeverWithoutSetUp", "");
	const int unmarked = object("Lever", "LeverZoneNotApplicable", "");
	Json::Value& zone = scene.addBox(unmarked, 1.5f, 1.0f, 0.0f);
	objecttest::setFixturePart(zone, "Lever", id - 1, "Zone");
	SceneBuilder::setStringProperty(zone, "CustomProperty", R"({"InteractionObject": {"Type": "Action"}})");
	object("Bench", "BenchWithAction", R"({"Type": "Action"})");
	object("DraggableBox", "Box", "");
	const int platform = object("Object", "Platform", "");
	SceneBuilder::setBoolProperty(scene.fixture(platform, 0), "MovingPlatform", true);
	object("Object", "Stone", "");
	objecttest::addPickUpItem(scene, 40, "ItemInWorld", b2Vec2(40.0f, 1.0f), "InWorld", "CRANE_BATTERY");
	objecttest::addPickUpItem(scene, 41, "ItemHidden", b2Vec2(43.0f, 1.0f), "Hidden", "CRANE_BATTERY");

	objecttest::Level level(scene);
	const std::vector<std::pair<const char*, bool>> expected = {
	    {"LeverWithAction", true},  {"LeverWithoutSetUp", false}, {"LeverZoneNotApplicable", false},
	    {"BenchWithAction", false}, {"Box", true},                {"Platform", true},
	    {"Stone", false},           {"ItemInWorld", true},        {"ItemHidden", false},
	};
	for (const auto& entry : expected)
	{
		WorldObject* found = level.content->findObjectByName(entry.first);
		ASSERT_NE(found, nullptr) << entry.first;
		EXPECT_EQ(ShippedContent::isUsable(found), entry.second) << entry.first;
	}
}

// The judge on tiny hand-made reports.
class CoverageRules : public ::testing::Test
{
protected:
	PlayCoverage::Offer offer() const
	{
		PlayCoverage::Offer made;
		made.achievements = {"LVL1_ROSE", "GLOBAL_HARDCORE"};
		made.objects = {{"level1", "lever"}, {"level1", "box"}};
		made.creatures = {{"Dog", {"level1"}}};
		return made;
	}

	static PlayCoverage::Report report(const std::string& file, const std::string& text)
	{
		return {file, parsed(text)};
	}

	// A play-through that reaches all of the offer.
	static PlayCoverage::Report complete()
	{
		return report("level1.json", R"({"achievements": ["LVL1_ROSE", "GLOBAL_HARDCORE"],
			"used": [{"level": "level1", "name": "lever", "how": "act"},
			         {"level": "level1", "name": "box", "how": "push"}],
			"hurtBy": [{"level": "level1", "class": "Dog"}], "misses": [], "finished": ["level1"]})");
	}

	static KnownGaps gaps(const std::string& text)
	{
		KnownGaps made;
		std::string error;
		EXPECT_TRUE(made.parse(text, &error)) << error;
		return made;
	}
};

TEST_F(CoverageRules, EachGapFailsUnlessListedAndEachListedGapMustStillBeThere)
{
	const std::string miss = "content miss: level1 lever kSound CLICK";
	struct Case
	{
		const char* what;
		std::vector<PlayCoverage::Report> reports;
		std::string gaps;
		std::vector<std::string> faults; // a part of each fault line, in order
	};
	const std::vector<Case> cases = {
	    {"all reached, nothing listed", {complete()}, "{}", {}},
	    {"an achievement no report earns",
	     {report("a.json", R"({"achievements": ["LVL1_ROSE"], "used": [{"level": "level1", "name": "lever"},
	       {"level": "level1", "name": "box"}], "hurtBy": [{"class": "Dog"}]})")},
	     "{}",
	     {"no report earns GLOBAL_HARDCORE"}},
	    {"an achievement earned only in a run given more than keys",
	     {report("a.json", R"({"achievements": ["LVL1_ROSE"], "used": [{"level": "level1", "name": "lever"},
	       {"level": "level1", "name": "box"}], "hurtBy": [{"class": "Dog"}]})"),
	      report("saved.json", R"({"achievements": ["GLOBAL_HARDCORE"], "givenBesideKeys": ["a save"]})")},
	     "{}",
	     {"no report earns GLOBAL_HARDCORE"}},
	    {"the same achievement listed",
	     {report("a.json", R"({"achievements": ["LVL1_ROSE"], "used": [{"level": "level1", "name": "lever"},
	       {"level": "level1", "name": "box"}], "hurtBy": [{"class": "Dog"}]})")},
	     R"({"achievements": [{"id": "GLOBAL_HARDCORE", "why": "a whole-game run"}]})",
	     {}},
	    {"stale entries of every kind", {complete()},
	     R"({"achievements": [{"id": "LVL1_ROSE", "why": "w"}, {"id": "LVL9_NONE", "why": "w"}],
	        "objects": [{"level": "level1", "name": "box", "why": "w"}],
	        "creatures": [{"class": "Dog", "why": "w"}, {"class": "Unborn", "why": "w"}],
	        "misses": [{"level": "level1", "line": "content miss: level1 gate kSound OPEN", "why": "w"}],
	        "walker": [{"level": "level1", "why": "w"}]})",
	     {"LVL1_ROSE is listed but a report earns it", "LVL9_NONE is listed but the game has no such",
	      "\"box\" of level1 is listed but a report uses it", "Dog is listed but hurts the player",
	      "Unborn is listed but no shipped level places it", "gate kSound OPEN\" is listed but no report holds",
	      "level1 is listed but no walk finishes it"}},
	    {"an object is matched by level and name",
	     {report("a.json", R"({"achievements": ["LVL1_ROSE", "GLOBAL_HARDCORE"],
	       "used": [{"level": "level1", "name": "lever"}, {"level": "level2", "name": "box"}],
	       "hurtBy": [{"class": "Dog"}]})")},
	     "{}",
	     {"no report uses \"box\" of level1"}},
	    {"a content miss, unlisted and listed with or without its prefix",
	     {complete(), report("b.json", "{\"misses\": [\"" + miss + "\", \"content miss: level1 - kItem key\"]}")},
	     R"({"misses": [{"level": "level1", "line": "level1 - kItem key", "why": "w"}]})",
	     {"a report holds \"" + miss + "\""}},
	    {"a walk that finishes a level, and a play-through that does",
	     {complete(), report("walker-level1-right.json", R"({"finished": ["level1"]})")},
	     "{}",
	     {"a naive walk finishes level1"}},
	    {"a listed walk", {complete(), report("walker-level2-left.json", R"({"finished": ["level2"]})")},
	     R"({"walker": [{"level": "level2", "why": "the walker finishes it: no gate"}]})",
	     {}},
	    {"a walk by design may finish or not",
	     {complete(), report("walker-Hospital_1-left.json", R"({"finished": ["Hospital 1"]})")},
	     R"({"walker": [{"level": "Hospital 1", "why": "a walk by design: a ward"},
	                    {"level": "levelAuthors", "why": "a walk by design: the credits"}]})",
	     {}},
	};
	for (const Case& c : cases)
	{
		const PlayCoverage::Verdict verdict = PlayCoverage::judge(offer(), c.reports, gaps(c.gaps));
		ASSERT_EQ(verdict.faults.size(), c.faults.size()) << c.what << "\n" << PlayCoverage::table(verdict);
		for (size_t i = 0; i < c.faults.size(); ++i)
			EXPECT_NE(verdict.faults[i].find(c.faults[i]), std::string::npos)
			    << c.what << ": " << verdict.faults[i] << " lacks " << c.faults[i];
	}
}

TEST_F(CoverageRules, TheSummaryGivesWhatIsMissingWithTheListedReasons)
{
	const PlayCoverage::Report walk = report("walker-level1-left.json", R"({"finished": ["level1"],
		"used": [{"level": "level1", "name": "lever"}], "achievements": ["LVL1_ROSE"]})");
	const KnownGaps listed = gaps(R"({"objects": [{"level": "level1", "name": "box", "why": "no box yet"}],
		"walker": [{"level": "level1", "why": "a walk by design"}]})");
	const Json::Value summary = PlayCoverage::summary(offer(), PlayCoverage::judge(offer(), {walk}, listed));
	EXPECT_EQ(summary["achievements"]["earned"], parsed(R"(["LVL1_ROSE"])"));
	EXPECT_EQ(summary["achievements"]["missing"], parsed(R"(["GLOBAL_HARDCORE"])"));
	EXPECT_EQ(summary["objects"]["used"].asInt(), 1);
	EXPECT_EQ(summary["objects"]["unused"], parsed(R"([{"level": "level1", "name": "box", "why": "no box yet"}])"));
	EXPECT_EQ(summary["creatures"]["neverHurtPlayer"], parsed(R"(["Dog"])"));
	EXPECT_EQ(summary["creatures"]["placedIn"]["Dog"], parsed(R"(["level1"])"));
	EXPECT_EQ(summary["walkerFinished"], parsed(R"(["level1"])"));
	// Unlisted: the achievement and the creature.
	EXPECT_EQ(summary["faults"].size(), 2u);
}

TEST(PlayThroughReports, EveryJsonFileOfTheFolderIsAReportOrAFault)
{
	const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "coverage_reports";
	std::filesystem::remove_all(folder);
	std::filesystem::create_directories(folder);
	std::ofstream(folder / "walker-level1-left.json") << R"({"finished": []})";
	std::ofstream(folder / "level1.json") << R"({"finished": ["level1"]})";
	std::ofstream(folder / "cut.json") << R"({"finished": [)";
	std::ofstream(folder / "notes.txt") << "not a report";
	std::vector<std::string> faults;
	const std::vector<PlayCoverage::Report> reports = PlayCoverage::readReports(folder.string(), &faults);
	ASSERT_EQ(reports.size(), 2u);
	EXPECT_EQ(reports[0].file, "level1.json");
	EXPECT_FALSE(PlayCoverage::isWalkerReport(reports[0].file));
	EXPECT_TRUE(PlayCoverage::isWalkerReport(reports[1].file));
	ASSERT_EQ(faults.size(), 1u);
	EXPECT_NE(faults[0].find("cut.json"), std::string::npos);
}
} // namespace coveragetest
