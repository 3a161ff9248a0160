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
// A file that cannot be opened gives an empty string and no error here, so a missing file shows up
// only in what the caller makes of the empty text.
std::string readText(const std::string& path)
{
	std::ifstream file(path, std::ios::binary);
	std::stringstream text;
	text << file.rdbuf();
	return text.str();
}

// Used both for hand-made reports and for the values that summaries are compared with. Gtest's
// ASSERT macros need a function returning void, so this one uses EXPECT: bad JSON fails the test
// with the parser's errors and the text, and the test then runs on with whatever value was left.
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
	// Nothing below can be judged without the listed gaps, so a list that does not parse ends the
	// test here, before the summary is written.
	ASSERT_TRUE(gaps.parse(readText(std::string(QM_RECORDINGS_DIR) + "/coverage/known_gaps.json"), &error)) << error;

	// One list for both readers, of the shipped content and of the reports. It is merged into the
	// verdict further down, so a problem while reading fails the test just as a gap does.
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
	// Stopping here also leaves the summary of an earlier run as it was, because the file is
	// truncated only further down.
	ASSERT_FALSE(reports.empty()) << "no reports in " << QM_REPORTS_DIR << ": the play-throughs and walks run first";
	PlayCoverage::Verdict verdict = PlayCoverage::judge(offer, reports, gaps);
	// The reading faults go in front of the judge's own. This has to happen before the summary and
	// the table are made, as both are built from the verdict and would otherwise lack them.
	verdict.faults.insert(verdict.faults.begin(), faults.begin(), faults.end());

	Json::StreamWriterBuilder writer;
	writer["indentation"] = "  ";
	// Written before the final check, so a failing run still leaves a summary to refresh the gap
	// lists from. The stream is a temporary: it is flushed and closed at the end of this
	// statement.
	std::ofstream(QM_COVERAGE_SUMMARY, std::ios::binary | std::ios::trunc)
	    << Json::writeString(writer, PlayCoverage::summary(offer, verdict)) << "\n";
	const std::string table = PlayCoverage::table(verdict);
	// The table goes through "%s" because it holds object names and report lines; a percent sign
	// in one of them would otherwise be taken as a format.
	std::printf("%s", table.c_str());
	// The judge only collects faults. This single check turns them into a failure, after the
	// summary and the table are out.
	EXPECT_TRUE(verdict.faults.empty()) << verdict.faults.size() << " faults (listed above; summary in "
	                                    << QM_COVERAGE_SUMMARY << ")";
}

// The folders hold the classes: a creature's or boss's own class counts, what their common folders
// share does not.
TEST(PlayThroughCoverage, CreatureClassesAreTheCreatureAndBossFolders)
{
	// The result is a set of names, so count gives 1 for a class that is in it and 0 for one that
	// is not. The names below are samples from each side, not the full list.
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
	// Shared by all calls of the lambda below, which captures it by reference. It serves as the
	// object's id and also sets its place.
	int id = 1;
	// An object of the given type with one fixture; `zone` adds an applicable interaction zone.
	auto object = [&](const std::string& type, const std::string& name, const std::string& zone) {
		// The id spaces the objects 3 units apart, so their boxes of size 0.5 do not touch: the
		// first stands at x = 3, the seventh and last at x = 21. The pick-up items at 40 and 43
		// are clear of them.
		const int body = objecttest::addObjectBody(scene, 0, b2Vec2(3.0f * id, 1.0f), type, id, name);
		objecttest::setFixturePart(scene.addBox(body, 0.5f, 0.5f), type, id, "MainBody");
		if (!zone.empty())
			objecttest::addInteractionZone(scene, body, type, id, zone);
		// Raised only after the body, fixture and zone have all used the same id. After a call,
		// the object just made therefore has the id "id - 1".
		++id;
		return body;
	};
	object("Lever", "LeverWithAction", R"({"Type": "Action"})");
	object("Lever", "LeverWithoutSetUp", "");
	// Made without a zone, so that the lines below can add one by hand. It asks for the same
	// Action as the usable lever but does not go through the helper that makes a zone applicable.
	const int unmarked = object("Lever", "LeverZoneNotApplicable", "");
	Json::Value& zone = scene.addBox(unmarked, 1.5f, 1.0f, 0.0f);
	// "id - 1" is the lever made just above, as the lambda has already moved the counter on. With
	// plain "id" the zone would carry the number of the next object, the bench.
	objecttest::setFixturePart(zone, "Lever", id - 1, "Zone");
	SceneBuilder::setStringProperty(zone, "CustomProperty", R"({"InteractionObject": {"Type": "Action"}})");
	// The same zone text as the first lever, yet expected not to be usable: a zone alone is not
	// enough, the object's type counts too.
	object("Bench", "BenchWithAction", R"({"Type": "Action"})");
	object("DraggableBox", "Box", "");
	const int platform = object("Object", "Platform", "");
	// The property sits on the body's first fixture. Platform and Stone are otherwise built alike,
	// so this flag alone accounts for their different results.
	SceneBuilder::setBoolProperty(scene.fixture(platform, 0), "MovingPlatform", true);
	object("Object", "Stone", "");
	// The two items have the same type of content and differ in their state, InWorld or Hidden;
	// only the one in the world may count as usable.
	objecttest::addPickUpItem(scene, 40, "ItemInWorld", b2Vec2(40.0f, 1.0f), "InWorld", "CRANE_BATTERY");
	objecttest::addPickUpItem(scene, 41, "ItemHidden", b2Vec2(43.0f, 1.0f), "Hidden", "CRANE_BATTERY");

	// Built once the scene has all its objects, since the level is made from the scene as it
	// stands at this point.
	objecttest::Level level(scene);
	const std::vector<std::pair<const char*, bool>> expected = {
	    {"LeverWithAction", true},  {"LeverWithoutSetUp", false}, {"LeverZoneNotApplicable", false},
	    {"BenchWithAction", false}, {"Box", true},                {"Platform", true},
	    {"Stone", false},           {"ItemInWorld", true},        {"ItemHidden", false},
	};
	for (const auto& entry : expected)
	{
		WorldObject* found = level.content->findObjectByName(entry.first);
		// Ends the test at a name that was not found, before the null pointer could reach
		// isUsable.
		ASSERT_NE(found, nullptr) << entry.first;
		EXPECT_EQ(ShippedContent::isUsable(found), entry.second) << entry.first;
	}
}

// The judge on tiny hand-made reports.
class CoverageRules : public ::testing::Test
{
protected:
	// The lists not set here stay empty, so these cases test only achievements, used objects,
	// creature classes, misses and walks. The box and the lever are both of level1, which lets a
	// case use the right name in the wrong level.
	PlayCoverage::Offer offer() const
	{
		PlayCoverage::Offer made;
		made.achievements = {"LVL1_ROSE", "GLOBAL_HARDCORE"};
		made.objects = {{"level1", "lever"}, {"level1", "box"}};
		made.creatures = {{"Dog", {"level1"}}};
		return made;
	}

	// The file name is part of the test data: a name such as "walker-level1_right_30.json" makes
	// the report a walk, while "level1.json" makes it a play-through.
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

	// Takes text in the form of known_gaps.json; "{}" lists nothing. A text that does not parse
	// fails the test with the parser's error.
	static KnownGaps gaps(const std::string& text)
	{
		KnownGaps made;
		std::string error;
		EXPECT_TRUE(made.parse(text, &error)) << error;
		return made;
	}

	struct RuleCase
	{
		// Names the case in failure messages, since many cases run inside one test.
		const char* what;
		std::vector<PlayCoverage::Report> reports;
		std::string gaps;
		std::vector<std::string> faults; // a part of each fault line, in order
	};

	// Judges each case and matches its faults in order; faults starting with a skipped prefix
	// belong to another table.
	static void expectFaults(const PlayCoverage::Offer& offered, const std::vector<RuleCase>& cases,
	                         const std::string& skippedPrefix = "")
	{
		// Each case gets its own judge call and its own gap list, so nothing carries over from one
		// case to the next.
		for (const RuleCase& c : cases)
		{
			const PlayCoverage::Verdict verdict = PlayCoverage::judge(offered, c.reports, gaps(c.gaps));
			std::vector<std::string> faults;
			// The compare asks whether the fault starts with the prefix. The empty prefix needs
			// its own test: comparing zero characters always gives 0, so without it every fault
			// would be dropped when no prefix is given.
			for (const std::string& fault : verdict.faults)
				if (skippedPrefix.empty() || fault.compare(0, skippedPrefix.size(), skippedPrefix) != 0)
					faults.push_back(fault);
			// Guards the indexing below. A wrong count leaves this function at once, so the cases
			// after it are not judged in that run; the printed table shows what the judge found.
			ASSERT_EQ(faults.size(), c.faults.size()) << c.what << "\n" << PlayCoverage::table(verdict);
			// Compared by position, so the order in which the judge reports faults is part of what
			// is tested. Each expected text needs to be only a part of its line.
			for (size_t i = 0; i < c.faults.size(); ++i)
				EXPECT_NE(faults[i].find(c.faults[i]), std::string::npos)
				    << c.what << ": " << faults[i] << " lacks " << c.faults[i];
		}
	}
};

TEST_F(CoverageRules, EachGapFailsUnlessListedAndEachListedGapMustStillBeThere)
{
	// The full line as a report holds it. In its case this one is unlisted and must be a fault,
	// while the kItem line is listed without the "content miss: " prefix and must still match.
	const std::string miss = "content miss: level1 lever kSound CLICK";
	// Each case changes one thing. GLOBAL_HARDCORE earned only in saved.json still counts as
	// missing, because that report names a save under givenBesideKeys. A "walker" entry is stale
	// when no walk finishes its level, as for level1 with the reason "w", but levelAuthors gives
	// no fault unfinished, because its reason begins "a walk by design".
	const std::vector<RuleCase> cases = {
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
	     {complete(), report("walker-level1_right_30.json", R"({"finished": ["level1"]})")},
	     "{}",
	     {"a naive walk finishes level1"}},
	    {"a listed walk", {complete(), report("walker-level2_left_102.json", R"({"finished": ["level2"]})")},
	     R"({"walker": [{"level": "level2", "why": "the walker finishes it: no gate"}]})",
	     {}},
	    {"a walk by design may finish or not",
	     {complete(), report("walker-Hospital_1_left_54.json", R"({"finished": ["Hospital 1"]})")},
	     R"({"walker": [{"level": "Hospital 1", "why": "a walk by design: a ward"},
	                    {"level": "levelAuthors", "why": "a walk by design: the credits"}]})",
	     {}},
	};
	// No prefix is skipped, so each fault the judge gives must be one the case expects.
	expectFaults(offer(), cases);
}

TEST_F(CoverageRules, TheSummaryGivesWhatIsMissingWithTheListedReasons)
{
	// A walk adds to the coverage like a play-through: its lever and its achievement are expected
	// below as used and earned.
	const PlayCoverage::Report walk = report("walker-level1_left_66.json", R"({"finished": ["level1"],
		"used": [{"level": "level1", "name": "lever"}], "achievements": ["LVL1_ROSE"]})");
	// The box and the walk are listed, while GLOBAL_HARDCORE and the Dog are left out on purpose.
	// Those two make up the two faults expected at the end.
	const KnownGaps listed = gaps(R"({"objects": [{"level": "level1", "name": "box", "why": "no box yet"}],
		"walker": [{"level": "level1", "why": "a walk by design"}]})");
	const Json::Value summary = PlayCoverage::summary(offer(), PlayCoverage::judge(offer(), {walk}, listed));
	EXPECT_EQ(summary["achievements"]["earned"], parsed(R"(["LVL1_ROSE"])"));
	// With no listed reason the entry is the bare id; the unused box below has one and becomes an
	// object with a "why".
	EXPECT_EQ(summary["achievements"]["missing"], parsed(R"(["GLOBAL_HARDCORE"])"));
	EXPECT_EQ(summary["objects"]["used"].asInt(), 1);
	EXPECT_EQ(summary["objects"]["unused"], parsed(R"([{"level": "level1", "name": "box", "why": "no box yet"}])"));
	EXPECT_EQ(summary["creatures"]["neverHurtPlayer"], parsed(R"(["Dog"])"));
	EXPECT_EQ(summary["creatures"]["placedIn"]["Dog"], parsed(R"(["level1"])"));
	// A listed walk is no fault but is still shown as having finished the level.
	EXPECT_EQ(summary["walkerFinished"], parsed(R"(["level1"])"));
	// Unlisted: the achievement and the creature.
	EXPECT_EQ(summary["faults"].size(), 2u);
}

// What the recordings met, judged per level: one dog, one saw, three gates and a flapping shutter.
class RecordingRules : public CoverageRules
{
protected:
	// Sets the lists that are judged against recordings. Gate is also a usable object and these
	// recordings carry no "used" list, so the usable-object rule speaks up as well; the cases skip
	// its faults by their "objects:" prefix.
	static PlayCoverage::Offer recorded()
	{
		PlayCoverage::Offer made;
		made.creatureInstances = {{"level1", "Rex", "Dog"}};
		made.dealers = {{"level1", "Saw", "CaveSaw"}};
		made.objects = {{"level1", "Gate"}};
		made.playerStates = {"StandingStateController", "PlayerDodgeBackStateController"};
		made.deaths = {"Simple", "Spikes"};
		made.keys = {"Jump", "DodgeBack"};
		return made;
	}

	// A recording of level1 (or the given level) that meets all of it, in a file of the given name.
	static PlayCoverage::Report met(const std::string& file = "level1--Play.json", const std::string& level = "level1")
	{
		// "L" stands for the level and is filled in below. Both gates enter states 0 and 1, so
		// neither lacks a state that its sibling shows, and Lamp, which keeps a single state, is
		// not in the offer.
		std::string text = R"({"levels": ["L"],
			"objectStates": [
				{"level": "L", "name": "Rex", "class": "Dog", "states": {"State": ["0", "3"]}, "byPlayer": 0, "bySelf": 2, "maxSelfPerSecond": 1},
				{"level": "L", "name": "Gate", "class": "Gate", "states": {"State": ["0", "1"]}, "byPlayer": 1, "bySelf": 0, "maxSelfPerSecond": 0},
				{"level": "L", "name": "Gate2", "class": "Gate", "states": {"State": ["0", "1"]}, "byPlayer": 0, "bySelf": 1, "maxSelfPerSecond": 1},
				{"level": "L", "name": "Lamp", "class": "Lamp", "states": {"Lit": ["true"]}, "byPlayer": 0, "bySelf": 0, "maxSelfPerSecond": 0}],
			"damage": [{"level": "L", "attacker": "Rex", "attackerClass": "Dog", "victim": "Player", "victimClass": "Player"},
			           {"level": "L", "attacker": "Saw", "attackerClass": "CaveSaw", "victim": "Rex", "victimClass": "Dog"}],
			"died": [{"level": "L", "name": "Rex", "class": "Dog"}],
			"deaths": [{"level": "L", "kind": "Simple"}, {"level": "L", "kind": "Spikes"}],
			"playerStates": ["StandingStateController", "PlayerDodgeBackStateController"],
			"keys": ["Jump", "DodgeBack"]})";
		// The quotes are part of the search, so "Lamp" and "Lit" stay untouched. Searching on from
		// the same place works because the text put in, such as "level1", no longer matches.
		for (size_t at = text.find("\"L\""); at != std::string::npos; at = text.find("\"L\"", at))
			text.replace(at, 3, "\"" + level + "\"");
		return report(file, text);
	}

	// A recording of level1 that leaves out one of each: the dog sleeps, the saw hurts no one, the
	// gate stays shut while its sibling opens, a third gate never opens, the shutter flaps.
	static PlayCoverage::Report short_()
	{
		// The gates together enter State 0, 1 and 2, so Gate2 lacks 2 and Gate3 lacks 1. Gate
		// never leaves 0 and is reported once as unchanging, not for each state it lacks. Gate2's
		// Count runs through nine values and is treated as a counter. Shutter is faulted for 7
		// changes in one second; Gate2's 2 in a second pass.
		return report("level1--Short.json", R"({"levels": ["level1"],
			"objectStates": [
				{"level": "level1", "name": "Rex", "class": "Dog", "states": {"State": ["0"]}, "byPlayer": 0, "bySelf": 0, "maxSelfPerSecond": 0},
				{"level": "level1", "name": "Gate", "class": "Gate", "states": {"State": ["0"]}, "byPlayer": 0, "bySelf": 0, "maxSelfPerSecond": 0},
				{"level": "level1", "name": "Gate2", "class": "Gate", "states": {"State": ["0", "1"], "Count": ["1", "2", "3", "4", "5", "6", "7", "8", "9"]}, "byPlayer": 0, "bySelf": 9, "maxSelfPerSecond": 2},
				{"level": "level1", "name": "Gate3", "class": "Gate", "states": {"State": ["0", "2"]}, "byPlayer": 0, "bySelf": 1, "maxSelfPerSecond": 1},
				{"level": "level1", "name": "Shutter", "class": "Shutter", "states": {"Open": ["false", "true"]}, "byPlayer": 0, "bySelf": 300, "maxSelfPerSecond": 7}],
			"deaths": [{"level": "level1", "kind": "Simple"}],
			"playerStates": ["StandingStateController"], "keys": ["Jump"]})");
	}

	// One entry for each of the nine faults that short_() gives. With short_() it silences them
	// all; with met() each entry is stale and becomes a fault itself. A new gap in short_() needs
	// its entry here too.
	static std::string allListed()
	{
		// Gate3 stands before Gate2 on purpose or not, the expected stale faults follow this
		// order, while the gaps found in a recording come with Gate2 first. Things placed in a
		// level are keyed by level and name, the last three lists by name alone.
		return R"({"creatureInstances": [{"level": "level1", "name": "Rex", "why": "w"}],
			"damage": [{"level": "level1", "name": "Saw", "why": "w"}],
			"objectChanges": [{"level": "level1", "name": "Gate", "why": "w"}],
			"objectStates": [{"level": "level1", "name": "Gate3", "why": "w"}, {"level": "level1", "name": "Gate2", "why": "w"}],
			"flips": [{"level": "level1", "name": "Shutter", "why": "w"}],
			"playerStates": [{"name": "PlayerDodgeBackStateController", "why": "w"}],
			"deaths": [{"name": "Spikes", "why": "w"}],
			"keys": [{"name": "DodgeBack", "why": "w"}]})";
	}
};

TEST_F(RecordingRules, EachPlacedThingIsMetInARecordingOfItsLevelOrListed)
{
	// The same content under a walker file name counts as no recording, so even
	// StandingStateController, Simple and Jump become gaps. A recording of level2 leaves Rex and
	// Saw of level1 unmet, but its player states, deaths and keys count, as those are not judged
	// per level.
	const std::vector<RuleCase> cases = {
	    {"all met", {met()}, "{}", {}},
	    {"one of each left out",
	     {short_()},
	     "{}",
	     {"creatureInstances: \"Rex\" of level1 never wakes, never attacks, never hurts the hero",
	      "damage: \"Saw\" of level1 hurts no one", "objectChanges: \"Gate\" of level1 (Gate) never changes state",
	      // Siblings offer 0, 1 and 2; the counter is no state.
	      "objectStates: \"Gate2\" of level1 (Gate) never enters State=2",
	      "objectStates: \"Gate3\" of level1 (Gate) never enters State=1",
	      "flips: \"Shutter\" of level1 changes state by itself 7 times a second",
	      "playerStates: PlayerDodgeBackStateController is entered in no recording",
	      "deaths: Spikes is died in no recording", "keys: DodgeBack is pressed in no recording"}},
	    {"the same, listed", {short_()}, allListed(), {}},
	    {"listed but met now",
	     {met()},
	     allListed(),
	     {"creatureInstances: \"Rex\" of level1 is listed but", "damage: \"Saw\" of level1 is listed",
	      "objectChanges: \"Gate\" of level1 is listed", "objectStates: \"Gate3\" of level1 is listed",
	      "objectStates: \"Gate2\" of level1 is listed", "flips: \"Shutter\" of level1 is listed",
	      "playerStates: PlayerDodgeBackStateController is listed", "deaths: Spikes is listed",
	      "keys: DodgeBack is listed"}},
	    // A usable object that no recording saw is not judged: it may keep no state.
	    {"a walk meets nothing", {met("walker-level1-right.json")}, allListed(),
	     {"objectChanges: \"Gate\" of level1 is listed", "objectStates: \"Gate3\" of level1 is listed",
	      "objectStates: \"Gate2\" of level1 is listed", "flips: \"Shutter\" of level1 is listed",
	      "playerStates: StandingStateController is entered in no", "deaths: Simple is died in no",
	      "keys: Jump is pressed in no"}},
	    {"another level's recording meets nothing of level1",
	     {met("level2--Play.json", "level2")},
	     R"({"creatureInstances": [{"level": "level1", "name": "Rex", "why": "w"}],
	        "damage": [{"level": "level1", "name": "Saw", "why": "w"}]})",
	     {}},
	};
	// The class-wide and usable-object checks are the other table's.
	expectFaults(recorded(), cases, "objects:");
}

TEST_F(RecordingRules, TheSummaryGivesEachLevelWhatItsRecordingsMet)
{
	// One full and one partial recording of the same level, to show that the summary joins them:
	// what either one met counts as met.
	const Json::Value summary =
	    PlayCoverage::summary(recorded(), PlayCoverage::judge(recorded(), {met(), short_()}, gaps(allListed())));
	const Json::Value& level = summary["levels"]["level1"];
	// Guards the access to the first element below.
	ASSERT_EQ(level["creatures"].size(), 1u);
	// All true although the dog sleeps through short_(), because met() supplies each of them. The
	// saw's hit on Rex gives wasHurt, and Rex's hit on the player gives hurtHero.
	EXPECT_EQ(level["creatures"][0], parsed(R"({"name": "Rex", "class": "Dog", "woke": true, "attacked": true,
		"hurtHero": true, "wasHurt": true, "died": true})"));
	// The raw string needs its own delimiter j: the text holds a bracket followed by a quote,
	// after Dog, which would end a plain raw string early.
	EXPECT_EQ(level["damage"], parsed(R"j([{"name": "Saw", "class": "CaveSaw", "hurt": ["Rex (Dog)"]}])j"));
	// Without this flag the test would pass when the summary has no Gate at all, as the checks
	// inside the loop would never run.
	bool gateSeen = false;
	for (const Json::Value& object : level["objectStates"])
		if (object["name"].asString() == "Gate")
		{
			gateSeen = true;
			EXPECT_EQ(object["entered"], parsed(R"({"State": ["0", "1"]})"));
			// What is offered comes from all gates of the level: Gate itself entered 0 and 1, and
			// the 2 is from Gate3 in short_().
			EXPECT_EQ(object["offered"], parsed(R"({"State": ["0", "1", "2"]})"));
		}
	EXPECT_TRUE(gateSeen);
	// In alphabetical order and without repeats, though the recordings name Jump first and both of
	// them hold it.
	EXPECT_EQ(level["keys"], parsed(R"(["DodgeBack", "Jump"])"));
	EXPECT_EQ(level["deaths"], parsed(R"(["Simple", "Spikes"])"));
	// The reasons ride along with what is left out.
	EXPECT_EQ(summary["gaps"]["flips"], parsed(R"([{"level": "level1", "name": "Shutter",
		"what": "changes state by itself 7 times a second", "why": "w"}])"));
}

TEST(PlayThroughReports, EveryJsonFileOfTheFolderIsAReportOrAFault)
{
	const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "coverage_reports";
	// Clears what an earlier run left, as a stray JSON file would change the counts below. A
	// folder that does not exist yet is no error.
	std::filesystem::remove_all(folder);
	std::filesystem::create_directories(folder);
	// Each stream is a temporary that closes at the end of its line, so the files are complete
	// before they are read.
	std::ofstream(folder / "walker-level1_left_42.json") << R"({"finished": []})";
	std::ofstream(folder / "level1.json") << R"({"finished": ["level1"]})";
	// Cut off in the middle of the list, so it does not parse: it must become a fault and not a
	// report. notes.txt must become neither, as it is not a JSON file.
	std::ofstream(folder / "cut.json") << R"({"finished": [)";
	std::ofstream(folder / "notes.txt") << "not a report";
	std::vector<std::string> faults;
	const std::vector<PlayCoverage::Report> reports = PlayCoverage::readReports(folder.string(), &faults);
	ASSERT_EQ(reports.size(), 2u);
	// The walk was written first but is expected second: the reports come in order of file name,
	// and "file" holds the name without its folder.
	EXPECT_EQ(reports[0].file, "level1.json");
	EXPECT_FALSE(PlayCoverage::isWalkerReport(reports[0].file));
	EXPECT_TRUE(PlayCoverage::isWalkerReport(reports[1].file));
	ASSERT_EQ(faults.size(), 1u);
	EXPECT_NE(faults[0].find("cut.json"), std::string::npos);
}
} // namespace coveragetest
