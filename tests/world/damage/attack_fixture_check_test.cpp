/*
 * Runs the attack fixture check against one small damage dealer per table row and compares the
 * misses it reports with the ones the row expects. A row sets which of the dealer's two fixtures
 * carry the damage flag, and which parts and named fixtures the attack asks for. Misses are read
 * back from the shared play report, so each row opens its own level and keeps only what was added
 * after that.
 */
#include "../ContactTestSupport.h"

#include "app/services/ContentMiss.h"
#include "app/services/PlayReport.h"
#include "world/damage/AttackFixtureCheck.h"

#include <gtest/gtest.h>

#include <functional>

namespace attackfixturechecktest
{
using namespace contacttest;
using namespace worldtest;

/// A damage dealer of the scene type "Thing" named "Brute": its main body and an arm body, each
/// with one fixture; the flags and fixture names are the case's.
struct Brute
{
	// The world is declared before the object, so it is destroyed after it. The main properties
	// record stays with names, which deletes it.
	Brute(bool mainHurts, bool armHurts, const std::string& armFixtureName)
	{
		Flags main;
		main.damageFixture = mainHurts;
		thing.own(makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f)), false, main);
		b2Body* arm = makeBox(world.get(), b2_kinematicBody, b2Vec2(1.0f, 0.0f), 0.2f);
		thing.addBody(arm, bodyRecord("Arm", false));
		// The arm can be matched by three different names: its body's part type "Arm", the fixture
		// name passed in, and the fixture type "Fist".
		thing.addFixture(arm->GetFixtureList(),
		                 new FixtureProperties(armFixtureName, "Thing", "Fist", "", 0, 1, false, false, false, false,
		                                       armHurts, false, false, false, false, "NONE"));
		thing.setMainProperties(new WorldObjectProperties("Brute", "Thing", "MainBody", "", 0, 1, ""));
		names.reset(thing.getMainProperties());
	}

	std::unique_ptr<PhysicsWorld> world = makeWorld();
	Thing thing;
	std::unique_ptr<WorldObjectProperties> names;
};

std::vector<std::string> missesOf(const std::function<void()>& check)
{
	// Each case is a level of its own, so an earlier case's miss does not hide this one's.
	static int level = 0;
	PlayReport::get().beginLevel("attackcheck" + std::to_string(++level));
	const size_t before = PlayReport::get().getMisses().size();
	check();
	const std::vector<std::string> all = PlayReport::get().getMisses();
	return std::vector<std::string>(all.begin() + static_cast<long>(before), all.end());
}
} // namespace attackfixturechecktest

using namespace attackfixturechecktest;

TEST(AttackFixtureCheckTest, OneMissForEachShortfallAndNoneWhenTheAttackCanHurt)
{
	struct Case
	{
		const char* what;
		bool mainHurts;
		bool armHurts;
		std::vector<std::string> parts;
		std::vector<std::string> named;
		std::vector<std::pair<const char*, const char*>> misses; // kind, name
	};
	// With no parts asked for, any flagged fixture is enough and a flag miss names the object,
	// "Brute". With parts, only their fixtures count, and several failing parts share one miss,
	// joined as "Arm,Tail".
	const Case cases[] = {
		{"any flagged fixture will do", true, false, {}, {}, {}},
		{"nothing flagged", false, false, {}, {}, {{ContentMiss::kFixtureFlag, "Brute"}}},
		{"the arm, found by its body's part type", false, true, {"Arm"}, {}, {}},
		{"the arm, found by its fixture's name", false, true, {"Knuckles"}, {}, {}},
		{"the arm, found by its fixture's type", false, true, {"Fist"}, {}, {}},
		{"only the body hurts, not the arm", true, false, {"Arm"}, {}, {{ContentMiss::kFixtureFlag, "Arm"}}},
		{"neither arm hurts", true, false, {"Arm", "Tail"}, {}, {{ContentMiss::kFixtureFlag, "Arm,Tail"}}},
		{"the named fixture is there", false, true, {"Arm"}, {"Knuckles"}, {}},
		{"a named fixture is not", false, true, {"Arm"}, {"Knuckles", "GroundFixture"},
		 {{ContentMiss::kFixture, "GroundFixture"}}},
		{"both kinds at once", false, false, {}, {"GroundFixture"},
		 {{ContentMiss::kFixture, "GroundFixture"}, {ContentMiss::kFixtureFlag, "Brute"}}},
	};
	for (const Case& c : cases)
	{
		Brute brute(c.mainHurts, c.armHurts, "Knuckles");
		bool passed = false;
		const std::vector<std::string> misses =
		    missesOf([&] { passed = AttackFixtureCheck::check(brute.thing, c.parts, c.named); });
		std::vector<std::string> expected;
		for (const auto& miss : c.misses)
			expected.push_back(ContentMiss::format("Thing", miss.first, miss.second));
		// Whole vectors are compared, so order counts: the missing fixture is reported before the
		// missing flag.
		EXPECT_EQ(misses, expected) << c.what;
		EXPECT_EQ(passed, c.misses.empty()) << c.what;
	}
}
