#include "../LevelLogicTestSupport.h"

#include "app/services/PlayReport.h"
#include "level/logic/ObjectStateWatch.h"

#include <json/value.h>

#include <gtest/gtest.h>

using namespace leveltest;

namespace objectstatewatchtest
{
/// A saved object whose record holds a state, a measure and a text.
class Gadget final : public NamedObject
{
public:
	explicit Gadget(const std::string& name, bool saved = true) : NamedObject(name, "Gadget", 1, saved) {}
	ObjectState* save() override
	{
		Json::Value state(Json::objectValue);
		state["State"] = value;
		state["Heat"] = heat;
		state["Mode"] = mode;
		state["Box2dJson"] = Json::Value(Json::objectValue);
		return new ObjectState(state, &getStateKey());
	}
	float heat = 0.0f;
	std::string mode = "idle";
};

struct ObjectStateWatching : ::testing::Test
{
	WorldContent content;
	Gadget* flipper = new Gadget("Flipper");
	Gadget* lever = new Gadget("Lever");
	Gadget* still = new Gadget("Still");
	Gadget* unsaved = new Gadget("Unsaved", false);
	ObjectStateWatch watch;

	void SetUp() override
	{
		for (Gadget* gadget : {flipper, lever, still, unsaved})
			content.addObject(gadget);
		PlayReport::get().clear();
		PlayReport::get().beginLevel("watch");
		PlayReport::get().setRecording(true);
	}
	void TearDown() override { PlayReport::get().clear(); }

	/// The report's entry of the named object, or null.
	static Json::Value entry(const std::string& name)
	{
		Json::Value report;
		PlayReport::get().toJson(report);
		for (const Json::Value& item : report["objectStates"])
			if (item["name"].asString() == name)
				return item;
		return Json::Value();
	}
};

// Over two seconds: the flipper changes every sixth step by itself, the lever once right after
// the player used it and once long after, the measures of all of them every step.
TEST_F(ObjectStateWatching, ChangesAreThePlayersAfterAUseAndFlippingIsCountedPerSecond)
{
	for (int step = 0; step < 120; ++step)
	{
		if (step > 0 && step % 6 == 0)
			flipper->value = 1 - flipper->value;
		if (step == 30)
		{
			PlayReport::get().noteUsed("Lever", PlayReport::kActed);
			lever->value = 1;
		}
		if (step == 33)
			lever->mode = "pulled";
		for (Gadget* gadget : {flipper, lever, still, unsaved})
			gadget->heat += 0.1f;
		watch.step(&content, nullptr, 1.0f / 60.0f);
	}
	// Long after the use, the lever goes back by itself.
	for (int step = 0; step < 200; ++step)
	{
		if (step == 190)
			lever->value = 0;
		watch.step(&content, nullptr, 1.0f / 60.0f);
	}

	const Json::Value flip = entry("Flipper");
	EXPECT_EQ(flip["class"].asString(), "Gadget");
	EXPECT_EQ(flip["byPlayer"].asInt(), 0);
	EXPECT_GE(flip["bySelf"].asInt(), 15);
	EXPECT_GT(flip["maxSelfPerSecond"].asInt(), 3);
	// The measure and the physics are no state; the text is.
	EXPECT_FALSE(flip["states"].isMember("Heat"));
	EXPECT_FALSE(flip["states"].isMember("Box2dJson"));
	EXPECT_EQ(flip["states"]["Mode"].size(), 1u);

	const Json::Value pulled = entry("Lever");
	EXPECT_EQ(pulled["byPlayer"].asInt(), 2) << pulled.toStyledString();
	EXPECT_EQ(pulled["bySelf"].asInt(), 1);
	EXPECT_EQ(pulled["maxSelfPerSecond"].asInt(), 1);
	EXPECT_EQ(pulled["states"]["State"].size(), 2u);
	EXPECT_EQ(pulled["states"]["Mode"].size(), 2u);

	const Json::Value quiet = entry("Still");
	EXPECT_EQ(quiet["byPlayer"].asInt() + quiet["bySelf"].asInt(), 0);
	EXPECT_EQ(quiet["states"]["State"].size(), 1u);
	EXPECT_TRUE(entry("Unsaved").isNull());
}

// A run that does not record keeps none of it, and the report leaves the sections out.
TEST_F(ObjectStateWatching, NothingIsKeptWhenTheReportDoesNotRecord)
{
	PlayReport::get().setRecording(false);
	Json::Value report;
	PlayReport::get().toJson(report);
	EXPECT_FALSE(report.isMember("objectStates"));
	EXPECT_FALSE(report.isMember("keys"));
	PlayReport::get().setRecording(true);
	PlayReport::get().noteKey("DodgeBack");
	PlayReport::get().noteDamage("Saw", "CaveSaw", "Player", "Player");
	PlayReport::get().clear();
	EXPECT_FALSE(PlayReport::get().isRecording());
	PlayReport::get().toJson(report);
	EXPECT_FALSE(report.isMember("keys"));
	EXPECT_FALSE(report.isMember("damage"));
}
} // namespace objectstatewatchtest
