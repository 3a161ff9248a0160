/*
 * Runs small generated Box2D scenes to check the trigger zones: event, action, custom, checkpoint,
 * dialog and fall bodies. The scene builders write JSON with a zone at the origin and a player or
 * crates above it. A Level made from that JSON is then stepped so gravity carries the bodies
 * through the zone, while counting hooks record what the zone reported. Edits to the JSON
 * therefore have to come before the Level is constructed, and hooks have to be set before the
 * steps they should see. Saved states are taken from one zone and loaded into another to check
 * what survives a reload.
 */
#include "../ObjectTestSupport.h"

#include "app/state/StateFileStorage.h"
#include "objects/triggers/ActionEventBody.h"
#include "objects/triggers/CheckPoint.h"
#include "objects/triggers/CustomEventBody.h"
#include "objects/triggers/DialogEventBody.h"
#include "objects/triggers/EventBody.h"
#include "objects/triggers/FallBody.h"
#include "player/Player.h"
#include "player/states/StandingStateController.h"
#include "player/states/deaths/SimpleDeathStateController.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/IAction.h"

#include <map>

using namespace objecttest;

namespace triggerstest
{
/// A linked object that counts how it is switched.
class SwitchDouble final : public DefaultWorldObject, public IAction
{
public:
	// The key is what links this object to the checkpoint: it has to equal the ObjectGUID written
	// into the checkpoint's CustomProperty.
	explicit SwitchDouble(const std::string& key) { _stateKey = key; }
	bool isStateSaved() override { return false; }
	bool start() override
	{
		++starts;
		return true;
	}
	bool stop() override
	{
		++stops;
		return true;
	}
	int starts = 0;
	int stops = 0;
};

/// The content with a linked object under the key the checkpoint names.
void addSwitch(WorldContent* content)
{
	// The same text stands as ObjectGUID in CheckPointTest::scene; change one without the other
	// and the checkpoint finds no target, so starts stays 0.
	content->addObject(new SwitchDouble("TestSwitchDouble_5"));
}

/// Puts the player at rest at a point above the zone.
void dropPlayerFrom(Level& level, const b2Vec2& at)
{
	b2Body* player = level.body("Player");
	player->SetTransform(at, 0.0f);
	// SetTransform keeps the velocity, so without this the player would begin the new drop with
	// the speed gained in the last one.
	player->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	// Box2D does not wake a body on SetTransform, and a sleeping body would hang in the air
	// instead of falling.
	player->SetAwake(true);
}

/// A zone of the given key: a 2 x 1 m static box at the origin, its one fixture of the given
/// part type (sensor or not).
Json::Value& addZone(SceneBuilder& scene, const std::string& key, const std::string& fixtureType, bool sensor,
                     const b2Vec2& at = b2Vec2(0.0f, 0.0f))
{
	const int zone = addObjectBody(scene, 0, at, key, 7, "Zone");
	// The sizes are half extents, so the zone spans x -1 to 1 and y -0.5 to 0.5 around its
	// position.
	Json::Value& fixture = scene.addBox(zone, 1.0f, 0.5f);
	fixture["filter-groupIndex"] = 1;
	fixture["sensor"] = sensor;
	setFixturePart(fixture, key, 7, fixtureType, "ZoneFixture");
	return scene.body(zone);
}

// The player starts 3 m above the zone's centre with nothing else below, so a fall of enough steps
// gives exactly one entry and one exit.
SceneBuilder zoneScene(const std::string& key, const std::string& fixtureType, bool sensor)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addZone(scene, key, fixtureType, sensor);
	addPlayer(scene, b2Vec2(0.0f, 3.0f));
	return scene;
}

// The zone's fixture is solid, not a sensor, so this also checks that a solid zone reports the
// contact without stopping the body. The three drops share one counter: 1 after the first, still 1
// while inactive, 2 after the zone is switched on again.
TEST(EventBodyTest, HookRunsOncePerEntryWhileActiveAndThePlayerPassesThrough)
{
	SceneBuilder scene = zoneScene("EventBody", "Zone", false);
	// A second player fixture (feet) must not trigger the zone.
	Level level(scene);
	auto* zone = level.find<EventBody>("Zone");
	ASSERT_NE(zone, nullptr);
	EXPECT_EQ(zone->getType(), 8);
	int entered = 0;
	zone->enterHook = [&entered]() { ++entered; };

	level.steps(90);
	EXPECT_EQ(entered, 1);
	// The zone's bottom edge is at -0.5, so a player resting on or in it could not get down to -2.
	EXPECT_LT(level.body("Player")->GetPosition().y, -2.0f) << "the zone never holds the player up";

	zone->setActive(false);
	dropPlayerFrom(level, b2Vec2(0.0f, 3.0f));
	level.steps(90);
	EXPECT_EQ(entered, 1) << "an inactive zone runs nothing";
	EXPECT_LT(level.body("Player")->GetPosition().y, -2.0f);

	// Switching the zone on runs nothing by itself; the count rises only with the new entry below,
	// which shows that the hook is once per entry and not once per level.
	zone->setActive(true);
	dropPlayerFrom(level, b2Vec2(0.0f, 3.0f));
	level.steps(90);
	EXPECT_EQ(entered, 2);
}

TEST(EventBodyTest, OtherPlayerFixturesDoNotTriggerAndActiveFlagIsSaved)
{
	SceneBuilder scene = zoneScene("EventBody", "Zone", false);
	// Rename the player's fixture: it is no longer the main body fixture.
	for (Json::Value& body : scene.world()["body"])
		if (body["name"].asString() == "Player")
			body["fixture"][0]["name"] = "FeetFixture";
	// Built only after the rename above, because the Level takes its fixtures from the JSON as it
	// stands now.
	Level level(scene);
	auto* zone = level.find<EventBody>("Zone");
	int entered = 0;
	zone->enterHook = [&entered]() { ++entered; };
	level.steps(90);
	EXPECT_EQ(entered, 0);

	zone->setActive(false);
	EXPECT_EQ(savedState(zone)["IsActiv"], Json::Value(false));
	// The flag was switched off just before, so a loader that fell back to "on" for a missing
	// member would show up here.
	loadState(zone, Json::Value(Json::objectValue));
	EXPECT_FALSE(zone->isActive()) << "a state without the member leaves the flag";
	Json::Value on(Json::objectValue);
	on["IsActiv"] = true;
	loadState(zone, on);
	EXPECT_TRUE(zone->isActive());
	Json::Value wrong(Json::objectValue);
	// JsonCpp throws when a string is read as a bool, so the loader has to look at the type before
	// converting.
	wrong["IsActiv"] = "yes";
	loadState(zone, wrong);
	EXPECT_TRUE(zone->isActive()) << "a wrong value type changes nothing";
}

TEST(ActionEventBodyTest, MadeFromTheSceneAndLeftToTheScript)
{
	SceneBuilder scene = zoneScene("ActionEventBody", "Zone", true);
	Level level(scene);
	const auto found = level.content->findObjectsByType("ActionEventBody");
	ASSERT_EQ(found.size(), 1u);
	auto* spot = dynamic_cast<ActionEventBody*>(found.front());
	ASSERT_NE(spot, nullptr) << "made by the registry, not left a placeholder";
	EXPECT_EQ(spot->getType(), 75);
	EXPECT_FALSE(spot->isStateSaved());

	// The player's action and items reach the hooks the level script installs.
	int actions = 0;
	// Called once with no action installed: that must do nothing, which is why the count below is
	// 1 and not 2.
	spot->onPlayerAction();
	spot->action = [&actions]() { ++actions; };
	spot->onPlayerAction();
	EXPECT_EQ(actions, 1);
	EXPECT_TRUE(spot->onItemUse()) << "takes any item without a hook";
	// Once a condition is installed, its answer decides whether the item is taken.
	spot->acceptCondition = []() { return false; };
	EXPECT_FALSE(spot->onItemUse());
}

// Both crates fall through the same zone, and the id in the zone's property is what tells them
// apart: Crate3 is the target, Crate4 must go unreported.
TEST(CustomEventBodyTest, ReportsContactsWithItsTargetOnly)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	Json::Value& zoneBody = addZone(scene, "CustomEventBody", "Zone", true);
	SceneBuilder::setStringProperty(zoneBody, "CustomProperty", "{\"BaseTypeName\": \"Object\", \"BaseObjectId\": 3}");
	for (int id : {3, 4})
	{
		// With half width 0.2, the crates at x -0.5 and 0.5 both fit between the zone's edges at
		// -1 and 1, and the 0.6 m gap keeps them from touching each other.
		const int crate = addObjectBody(scene, 2, b2Vec2(id == 3 ? -0.5f : 0.5f, 2.0f), "Object", id,
		                                "Crate" + std::to_string(id));
		scene.addBox(crate, 0.2f, 0.2f)["filter-groupIndex"] = 1;
	}
	Level level(scene);
	auto* zone = level.find<CustomEventBody>("Zone");
	ASSERT_NE(zone, nullptr);
	std::vector<b2Fixture*> begun;
	std::vector<b2Fixture*> ended;
	zone->beginContactHook = [&begun](b2Fixture* f) { begun.push_back(f); };
	zone->endContactHook = [&ended](b2Fixture* f) { ended.push_back(f); };
	level.steps(120);
	b2Body* target = level.body("Crate3");
	// Asserted rather than expected, since the next line indexes the vector and would read past an
	// empty one.
	ASSERT_EQ(begun.size(), 1u);
	EXPECT_EQ(begun[0]->GetBody(), target);
	ASSERT_EQ(ended.size(), 1u);
	EXPECT_EQ(ended[0]->GetBody(), target);
}

// Shares one checkpoint scene between the tests, with helpers that read back the linked switch and
// the animation now playing. In these tests isActive() means still waiting to be reached; it turns
// false once the checkpoint has been reached.
struct CheckPointTest : ::testing::Test
{
	/// The post (a sensor or solid) and, when asked, a thin solid plate at its foot, as the
	/// scenes lay one under a sensor post.
	static SceneBuilder scene(bool sensor = false, bool plate = false)
	{
		SceneBuilder scene;
		scene.setGravity(b2Vec2(0.0f, -10.0f));
		// Type "CheckPoint" and id 7 give the key CheckPoint_7 under which the state file lists
		// this object.
		Json::Value& post = addZone(scene, "CheckPoint", "Post", sensor);
		if (plate)
		{
			// The post is the last body at this moment, so size minus one is its index. Adding the
			// player earlier would put the plate on the player instead.
			const int body = static_cast<int>(scene.world()["body"].size()) - 1;
			// Centred at -0.55 with half height 0.05, the plate spans -0.6 to -0.5 and so begins
			// exactly where the post's box ends.
			scene.addBox(body, 1.0f, 0.05f, 1.0f, b2Vec2(0.0f, -0.55f))["filter-groupIndex"] = 1;
		}
		SceneBuilder::setStringProperty(post, "CustomProperty",
		                                "{\"ActionInfo\": {\"Objects\": [{\"ObjectGUID\": \"TestSwitchDouble_5\"}]}}");
		Json::Value& image = scene.addImage(0, "", 1.0f, "CheckPoint0");
		SceneBuilder::setPart(image, "CheckPoint", 7, "Image");
		// The three names are the ones the checkpoint switches between, and animationOf compares
		// against them.
		SceneBuilder::setStringProperty(image, "AnimationFile",
		                                writeSkeleton("CheckPoint", {"Wait", "Activate", "Active"}, 0.5f));
		addPlayer(scene, b2Vec2(0.0f, 2.0f));
		return scene;
	}

	static SwitchDouble* gateOf(const Level& level)
	{
		// Searches by type, not by key, and gives null when the level was built without addSwitch.
		for (WorldObject* object : level.content->getObjects())
			if (auto* gate = dynamic_cast<SwitchDouble*>(object))
				return gate;
		return nullptr;
	}

	static std::string animationOf(CheckPoint* post)
	{
		auto* skeleton = post->findSkeletonAnimation("CheckPoint0");
		// A missing skeleton or an empty track ends as an empty string, so a comparison fails with
		// a message instead of a crash.
		skeleton::TrackEntry* track = skeleton ? skeleton->getCurrent(0) : nullptr;
		return track ? track->getAnimationName() : std::string();
	}
};

// Two levels are used one after the other: the first is reached by touch and saved, the second
// gets only the saved state. Its switch and hook counters begin at zero, so whatever they show
// comes from the load.
TEST_F(CheckPointTest, TouchStartsTargetsSavesOnceAndReloadShowsActiveWithoutEffects)
{
	std::map<std::string, Json::Value> written;
	{
		Level level(scene(), addSwitch);
		auto* post = level.find<CheckPoint>("Zone");
		auto* gate = gateOf(level);
		ASSERT_NE(post, nullptr);
		ASSERT_NE(gate, nullptr);
		EXPECT_EQ(post->getType(), 104);
		StateFileStorage storage(post);
		storage.addObject(post);
		int reached = 0;
		post->reachedHook = [&](CheckPoint*) {
			++reached;
			// Saving from inside the hook needs the checkpoint to have cleared its flag before it
			// calls the hook; otherwise the file could record it as still waiting.
			storage.save();
		};

		level.steps(60);
		EXPECT_EQ(reached, 1) << "the player resting on it touches it every step";
		EXPECT_EQ(gate->starts, 1);
		EXPECT_EQ(level.started("CHECK_POINT"), 1);
		EXPECT_FALSE(post->isActive());
		// State 4 goes with the "Activate" animation and state 3, checked below, with "Active".
		EXPECT_EQ(post->getState(), 4);
		EXPECT_EQ(animationOf(post), "Activate");
		EXPECT_EQ(savedState(post), member("IsActiv", false));

		// One full "Activate" cycle, then "Active".
		for (int i = 0; i < 40 && post->getState() == 4; ++i)
			post->findSkeletonAnimation("CheckPoint0")->update(1.0f / 60.0f);
		// The loop above advances the skeleton by hand, for at most 40 / 60 = 0.67 s. That is
		// longer than the 0.5 s animation, so a state still at 4 here means its end went
		// unnoticed.
		EXPECT_EQ(post->getState(), 3);
		EXPECT_EQ(animationOf(post), "Active");

		// The file is read back next, so pending writes have to be finished first.
		storage.waitForWrites();
		for (auto& entry : storage.readStates(storage.getFilePath()))
		{
			written[entry.first] = entry.second->getState();
			// The states read back belong to the caller; the JSON is copied out above before its
			// holder is deleted.
			delete entry.second;
		}
		storage.removeFile();
	}
	ASSERT_EQ(written.count("CheckPoint_7"), 1u);
	// The count is asserted first because operator[] on the map would quietly insert a null entry
	// for a missing key.
	EXPECT_EQ(written["CheckPoint_7"]["IsActiv"], Json::Value(false));

	Level again(scene(), addSwitch);
	auto* post = again.find<CheckPoint>("Zone");
	auto* gate = gateOf(again);
	int reached = 0;
	post->reachedHook = [&reached](CheckPoint*) { ++reached; };
	loadState(post, written["CheckPoint_7"]);
	EXPECT_EQ(post->getState(), 3);
	EXPECT_EQ(animationOf(post), "Active");
	// This switch is new, so its single start comes from loading a reached state, without the hook
	// or the sound.
	EXPECT_EQ(gate->starts, 1) << "the linked objects are put back on";
	again.steps(60);
	EXPECT_EQ(reached, 0) << "a reached checkpoint is not reached again";
	EXPECT_EQ(again.started("CHECK_POINT"), 0) << "a load plays no sound";

	// A waiting state switches the targets off and shows "Wait".
	loadState(post, member("IsActiv", true));
	EXPECT_EQ(gate->stops, 1);
	EXPECT_EQ(animationOf(post), "Wait");
	EXPECT_TRUE(post->isActive());
}

// The physics solves no sensor: a post of sensors alone is never reached by the player falling
// through it, only by a script's start; the same post over a solid plate is reached by the
// player landing on the plate, once however long he stands there.
TEST_F(CheckPointTest, OnlyASolidFixtureTellsTheTouchOfAPostThatIsASensor)
{
	struct Case
	{
		const char* what;
		bool plate;
		int reached;
	};
	for (const Case& c : {Case{"a post of sensors alone", false, 0}, Case{"a sensor post over a solid plate", true, 1}})
	{
		SCOPED_TRACE(c.what);
		Level level(scene(true, c.plate), addSwitch);
		auto* post = level.find<CheckPoint>("Zone");
		ASSERT_NE(post, nullptr);
		int reached = 0;
		post->reachedHook = [&reached](CheckPoint*) { ++reached; };
		b2Body* hero = level.body("Player");
		ASSERT_NE(hero, nullptr);
		// Taken before stepping, so the fall is measured against the real starting height of 2 and
		// has to end below -1, under the place where a plate would lie.
		const float startHeight = hero->GetPosition().y;
		level.steps(90);
		if (c.plate)
			EXPECT_GT(hero->GetPosition().y, -0.6f) << "the plate did not hold the player";
		else
			ASSERT_LT(hero->GetPosition().y, startHeight - 3.0f) << "the player never fell through the post";
		EXPECT_EQ(reached, c.reached);
		EXPECT_EQ(gateOf(level)->starts, c.reached);
		// The flag is the opposite of reached: untouched posts stay active.
		EXPECT_EQ(post->isActive(), c.reached == 0);
		if (c.plate)
			continue;

		// A script's start has to give the same results as a touch: the hook runs, the target
		// starts and the flag goes off.
		EXPECT_TRUE(post->start());
		EXPECT_EQ(reached, 1);
		EXPECT_EQ(gateOf(level)->starts, 1);
		EXPECT_FALSE(post->isActive());
	}
}

SceneBuilder dialogScene(const std::string& properties)
{
	SceneBuilder scene = zoneScene("DialogEventBody", "EventFixture", true);
	// The body is looked up by name because zoneScene has already added the player to the same
	// array.
	for (Json::Value& body : scene.world()["body"])
		if (body["name"].asString() == "Zone")
			SceneBuilder::setStringProperty(body, "CustomProperty", properties);
	return scene;
}

// A dialog zone with recording hooks and a player to send through it. The hooks capture this
// object's address, so a DialogRun has to stay where it was constructed.
struct DialogRun
{
	explicit DialogRun(const std::string& properties) : level(dialogScene(properties))
	{
		zone = level.find<DialogEventBody>("Zone");
		zone->playHook = [this](DialogEventBody* body) {
			played.push_back(body->getDialogId());
			return true;
		};
		zone->contactEndHook = [this](DialogEventBody*) { ++ended; };
	}
	void passThrough()
	{
		// Puts the player back above the zone, so each call is one complete entry and exit.
		dropPlayerFrom(level, b2Vec2(0.0f, 3.0f));
		level.steps(90);
	}
	Level level;
	DialogEventBody* zone = nullptr;
	std::vector<std::string> played;
	int ended = 0;
};

TEST(DialogEventBodyTest, OnceZonePlaysOnceAlsoAfterAReload)
{
	Json::Value saved;
	{
		DialogRun run("{\"DialogID\": \"lvl3_hello\", \"DialogType\": \"Once\"}");
		ASSERT_NE(run.zone, nullptr);
		EXPECT_EQ(run.zone->getType(), 94);
		run.passThrough();
		run.passThrough();
		// Two passes, one dialog: the second entry finds it already played, while the contact-end
		// hook still counts both exits.
		EXPECT_EQ(run.played, std::vector<std::string>({"lvl3_hello"}));
		EXPECT_EQ(run.ended, 2) << "leaving runs the contact-end hook each time";
		saved = savedState(run.zone);
	}
	EXPECT_EQ(saved["DialogPlayed"], Json::Value(true));
	EXPECT_EQ(saved["IsActiv"], Json::Value(true));
	// The player has left the zone by the time the state is taken, so the contact flag is off
	// again.
	EXPECT_EQ(saved["IsPlayerContacted"], Json::Value(false));

	// Here the properties name no DialogType, so the silence rests on the loaded DialogPlayed flag
	// together with the default type.
	DialogRun reloaded("{\"DialogID\": \"lvl3_hello\"}");
	loadState(reloaded.zone, saved);
	reloaded.passThrough();
	EXPECT_TRUE(reloaded.played.empty());
}

TEST(DialogEventBodyTest, RepeatConditionAndUnknownTexts)
{
	DialogRun repeat("{\"DialogID\": \"again\", \"DialogType\": \"Repeat\", \"OnEndContact\": \"End\"}");
	repeat.passThrough();
	repeat.passThrough();
	EXPECT_EQ(repeat.played.size(), 2u);
	EXPECT_EQ(repeat.zone->getEndContactMode(), 1);

	DialogRun guarded("{\"DialogID\": \"guarded\"}");
	bool allowed = false;
	// The hook reads the variable by reference, so changing it later opens the zone without
	// installing a new hook.
	guarded.zone->conditionHook = [&allowed]() { return allowed; };
	guarded.passThrough();
	EXPECT_TRUE(guarded.played.empty());
	EXPECT_EQ(guarded.ended, 0) << "a refused entry leaves the zone untouched";
	allowed = true;
	guarded.passThrough();
	// The refused entry was not recorded as a played dialog, so the next allowed one still plays.
	EXPECT_EQ(guarded.played.size(), 1u);

	// Texts not in their tables, and values of the wrong type, read as the defaults.
	DialogRun odd("{\"DialogType\": \"Twice\", \"ControllerType\": 3, \"OnEndContact\": \"Later\", \"Active\": 1}");
	EXPECT_EQ(odd.zone->getDialogType(), 0);
	EXPECT_EQ(odd.zone->getControlMode(), 0);
	EXPECT_EQ(odd.zone->getEndContactMode(), 0);
	EXPECT_TRUE(odd.zone->isActive());
}

/// A zone kind the hero starts something in: what it is made of, and how its run is counted.
struct HeroZone
{
	const char* key;
	const char* fixtureType;
	bool sensor;
};

// A bite or a blast can throw the hero's dead body through a zone: it saves, starts or says
// nothing there. Up again, he starts the zone as before.
TEST(DeadHeroZonesTest, ADeadHerosBodyStartsNoZoneAndALivingHeroDoes)
{
	// One solid zone and one sensor zone, so both ways of noticing the hero are covered.
	for (const HeroZone& kind : {HeroZone{"EventBody", "Zone", false}, HeroZone{"DialogEventBody", "EventFixture", true}})
	{
		SceneBuilder scene = zoneScene(kind.key, kind.fixtureType, kind.sensor);
		Level level(scene);
		auto* hero = level.find<Player>("Player");
		ASSERT_NE(hero, nullptr) << "the game's own hero";
		int runs = 0;
		if (auto* zone = level.find<EventBody>("Zone"))
			zone->enterHook = [&runs]() { ++runs; };
		if (auto* zone = level.find<DialogEventBody>("Zone"))
			zone->playHook = [&runs](DialogEventBody*) {
				++runs;
				return true;
			};

		hero->setState(new SimpleDeathStateController(false));
		// Without this precondition a zero count below would say nothing about dead heroes.
		ASSERT_TRUE(hero->isDead());
		level.steps(90);
		// Shows that the body really crossed the zone, so the zero count is not due to a miss.
		EXPECT_LT(level.body("Player")->GetPosition().y, -2.0f) << kind.key << ": the body never fell through";
		EXPECT_EQ(runs, 0) << kind.key << " started by the dead hero's body";

		hero->setState(new StandingStateController());
		dropPlayerFrom(level, b2Vec2(0.0f, 3.0f));
		level.steps(90);
		// The counter is not reset between the two falls: the dead one added 0, so 1 is the living
		// hero's entry alone.
		EXPECT_EQ(runs, 1) << kind.key << " not started by the living hero";
	}
}

/// A floor (group 1) with a fall zone over its middle that takes group 2; crates that
/// gravity pulls.
SceneBuilder fallScene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const int floor = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Object", 1, "Floor");
	// The floor's top is at 0.5 and its bottom at -0.5. Crates share its group 1, and in Box2D
	// fixtures with the same positive group always collide.
	scene.addBox(floor, 10.0f, 0.5f)["filter-groupIndex"] = 1;
	const int zone = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "FallBody", 2, "Hole");
	// Spanning y -2 to 2 and x -1 to 1, the zone reaches 1.5 m above and below the floor, so a
	// crate changes group before it lands and keeps that group until it is clear of the underside.
	Json::Value& fall = scene.addBox(zone, 1.0f, 2.0f);
	fall["filter-groupIndex"] = 3;
	fall["sensor"] = true;
	setFixturePart(fall, "FallBody", 2, "FixtureFallBody");
	// This is the group a captured fixture is given; the zone's own fixture has group 3.
	SceneBuilder::setStringProperty(scene.body(zone), "CustomProperty", "{\"GroupIndex\": 2}");
	int id = 10;
	// The first crate falls into the zone. The second starts at 0.8, just above its resting height
	// of 0.5 + 0.25 = 0.75, and well outside the zone's edge at x 1.
	for (const b2Vec2& at : {b2Vec2(0.0f, 3.0f), b2Vec2(5.0f, 0.8f)})
	{
		const int crate = addObjectBody(scene, 2, at, "Object", id, "Crate" + std::to_string(id));
		scene.addBox(crate, 0.25f, 0.25f)["filter-groupIndex"] = 1;
		SceneBuilder::setBoolProperty(scene.body(crate), "IsGravityApplicable", true);
		++id;
	}
	return scene;
}

int16 groupOf(b2Body* body)
{
	// Looks at the first fixture only, which is enough for crates made with a single box.
	return body->GetFixtureList()->GetFilterData().groupIndex;
}

TEST(FallBodyTest, CapturedFixtureTakesTheZoneGroupAndGetsItsOwnBack)
{
	Level level(fallScene());
	auto* hole = level.find<FallBody>("Hole");
	ASSERT_NE(hole, nullptr);
	EXPECT_EQ(hole->getType(), 16);
	b2Body* crate = level.body("Crate10");
	bool sawCapture = false;
	for (int i = 0; i < 120 && crate->GetPosition().y > -3.0f; ++i)
	{
		// One step at a time, because the borrowed group is visible only while the crate is
		// inside.
		level.steps(1);
		sawCapture = sawCapture || groupOf(crate) == 2;
	}
	EXPECT_TRUE(sawCapture);
	EXPECT_LT(crate->GetPosition().y, -3.0f) << "it fell through the floor inside the zone";
	level.steps(10);
	// The loop stops with the crate's top near -2.75, already below the zone's bottom at -2; the
	// extra steps leave time for the release.
	EXPECT_EQ(groupOf(crate), 1) << "out of the zone it has its own group again";
	EXPECT_FALSE(hole->isHolding(crate->GetFixtureList()));

	// The crate resting beside the hole is not touched.
	EXPECT_EQ(groupOf(level.body("Crate11")), 1);
	EXPECT_GT(level.body("Crate11")->GetPosition().y, 0.5f);
}

TEST(FallBodyTest, TeleportIntoTheZoneIsCapturedBeforeTheNextStep)
{
	Level level(fallScene());
	level.steps(30);
	auto* crate = level.find<BaseWorldObject>("Crate11");
	// At 0.6 the crate's lower edge is at 0.35, 0.15 m deep in the floor. If the capture waited
	// for a step, the floor could push it back up.
	crate->teleport(b2Vec2(0.0f, 0.6f), 0.0f);
	// Checked with no step in between, so the capture has to happen during teleport itself.
	EXPECT_EQ(groupOf(crate->getMainBody()), 2);
	level.steps(60);
	EXPECT_LT(crate->getMainBody()->GetPosition().y, 0.0f) << "it does not stand on the floor the zone cuts";
}

TEST(FallBodyTest, RepeatedCapturesKeepTheFirstGroupAndAnOverlappingFixtureStaysHeld)
{
	Level level(fallScene());
	auto* hole = level.find<FallBody>("Hole");
	b2Body* crate = level.body("Crate11");
	b2Fixture* fixture = crate->GetFixtureList();
	// Moves the raw body instead of using teleport, so that the capture and release calls can be
	// made by hand.
	crate->SetTransform(b2Vec2(0.0f, 0.0f), 0.0f);
	hole->captureFixture(fixture);
	// The fixture already carries group 2 here. Recording its group again would replace the
	// remembered 1, and the last check would then find 2.
	hole->captureFixture(fixture);
	EXPECT_EQ(groupOf(crate), 2);
	// A release is refused while the shapes still overlap; the one after the move to x 5 goes
	// through.
	hole->releaseFixture(fixture);
	EXPECT_TRUE(hole->isHolding(fixture)) << "still inside the zone";
	crate->SetTransform(b2Vec2(5.0f, 3.0f), 0.0f);
	hole->releaseFixture(fixture);
	EXPECT_FALSE(hole->isHolding(fixture));
	EXPECT_EQ(groupOf(crate), 1) << "its own group, not the zone's";
}

TEST(FallBodyTest, HeldFixtureOfADestroyedBodyIsForgotten)
{
	Level level(fallScene());
	auto* hole = level.find<FallBody>("Hole");
	auto* crate = level.find<BaseWorldObject>("Crate11");
	crate->teleport(b2Vec2(0.0f, 0.0f), 0.0f);
	b2Fixture* fixture = crate->getMainBody()->GetFixtureList();
	ASSERT_TRUE(hole->isHolding(fixture));
	// The fixture goes with its body, so from here on the pointer is only a value to ask about and
	// must not be dereferenced.
	crate->destroyBodies();
	EXPECT_FALSE(hole->isHolding(fixture));
	// Stepping on checks that the zone no longer works with the destroyed fixture.
	level.steps(2);

	// Point queries: a floor point inside the zone is no ground for group 1 walkers.
	b2Filter floor;
	floor.groupIndex = 1;
	b2Filter walker;
	walker.groupIndex = 1;
	// Called on the class, not on the hole, so the zone has to be found from the point. Both
	// points lie on the floor's top face with equal filters, and only x 0 is within the zone.
	EXPECT_FALSE(FallBody::acceptsGroundHit(b2Vec2(0.0f, 0.5f), floor, walker));
	EXPECT_TRUE(FallBody::acceptsGroundHit(b2Vec2(5.0f, 0.5f), floor, walker));
}
} // namespace triggerstest
