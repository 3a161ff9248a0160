/*
 * Checks the spider and its handler on a small planet: the route through its barriers, speeds,
 * alarms, waiting, checkpoints, and contacts with the player. The spider keeps the current barrier
 * and its own state, while the handler moves between Patrol, RouteBarrierActions and AlarmRun and
 * steers it. The fixture loads the level from a scene; tests that need a handler create it
 * afterwards and call start before running frames. Spider states are compared as plain numbers: 0
 * is biting, 1 waking, 3 moving fast, 4 asleep after SleepUp and 6 waiting.
 */
#include "../CreatureSceneSupport.h"

#include "creatures/spider/Spider.h"
#include "creatures/spider/SpiderBarrierInfo.h"
#include "creatures/spider/SpiderHandler.h"
#include "creatures/spider/SpiderMovementGroup.h"
#include "creatures/spider/SpiderStateController.h"
#include "player/states/deaths/PlayerDeathStateController.h"
#include "contacts/creatures/SpiderSpiderBarrierContactManager.h"
#include "world/damage/DamageType.h"
#include "world/damage/TypedDamageInfo.h"
#include "world/movement/BodyMovementController.h"

using namespace creaturescene;

namespace
{
// The ids are out of numeric order so that list order can be told from sorted order, and 9 matches
// none of the markers in routeMarkers. Porch has a single barrier, for the case where the next one
// is the same again.
const char* const kRoute = R"({"State": "Wait", "MovementGroups": [{"Name": "Yard", "BarriersId": [3, 1, 2, 9]},
	{"Name": "Porch", "BarriersId": [2]}], "StartGroupName": "Yard"})";

/// A spider on top of the planet and its markers; the player far round the other side.
struct SpiderFixture
{
	// Markers must be added before the level is created, because the level is loaded from the
	// finished scene. If no spider is found the pointer stays null, so tests assert on it before
	// use.
	explicit SpiderFixture(const std::string& properties, const std::function<void(CreatureScene&)>& markers = {},
	                       float playerAngle = 3.0f)
	{
		CreatureScene scene(playerAngle);
		scene.addSpider("Spider1", 1, 0.0f, properties);
		if (markers)
			markers(scene);
		level = std::make_unique<CreatureLevel>(scene.scene);
		spider = level->find<Spider>("Spider1");
		if (spider)
			level->follow(spider->getSkeleton());
	}

	/// Frames with the handler's update first, as the level logic runs it.
	bool until(const std::function<bool()>& done, int limit)
	{
		// The handler is looked up on each frame, so a test may assign it after the fixture is
		// built, or never. A condition that always returns false turns this into a plain run of
		// limit frames.
		return level->until(done, limit, [this] {
			if (handler)
				handler->update(kStep);
		});
	}

	// The handler is declared last and so destroyed first, while the level and the spider it
	// points to are still there.
	std::unique_ptr<CreatureLevel> level;
	Spider* spider = nullptr;
	std::unique_ptr<SpiderHandler> handler;
};

void routeMarkers(CreatureScene& scene)
{
	// The fourth argument is the id that BarriersId refers to, and the leading 1 matches the
	// number given to addSpider. Gate is of another kind, is found by name and starts inactive.
	scene.addMarker(1, "SpiderBarrier", "One", 1, 0.4f);
	scene.addMarker(1, "SpiderBarrier", "Two", 2, 0.8f);
	scene.addMarker(1, "SpiderBarrier", "Three", 3, -0.4f);
	scene.addMarker(1, "SpiderBarrierAlarmAborting", "Gate", 7, 1.2f, R"({"Active": false})");
}
} // namespace

TEST(Spider, LoopsItsGroupInListOrderAndChecksEveryLookup)
{
	SpiderFixture f(kRoute, routeMarkers);
	ASSERT_NE(f.spider, nullptr);
	EXPECT_EQ(f.spider->getType(), 162);
	EXPECT_EQ(f.spider->getStateId(), 6);
	ASSERT_NE(f.spider->getCurrentBarrier(), nullptr);
	// The route begins at the first listed id, 3, and three steps give 1, 2 and 3 again. If the
	// unknown 9 had kept a place in the loop, the last step would not be back at 3.
	std::vector<int> route = {f.spider->getCurrentBarrier()->objectId};
	for (int i = 0; i < 3; ++i)
		route.push_back(f.spider->nextBarrier()->objectId);
	EXPECT_EQ(route, (std::vector<int>{3, 1, 2, 3})) << "an id that names no barrier adds nothing";

	f.spider->setMovementGroup("Nowhere");
	EXPECT_EQ(f.spider->getMovementGroupName(), "Yard") << "an unknown group leaves the spider on its trail";
	f.spider->setMovementGroup("Porch");
	EXPECT_EQ(f.spider->getCurrentBarrier()->name, "Two");
	EXPECT_EQ(f.spider->nextBarrier()->name, "Two") << "a group of one stays there";

	EXPECT_EQ(f.spider->findAlarmAbortingBarrier("Nope"), nullptr);
	SpiderBarrierInfo* gate = f.spider->findAlarmAbortingBarrier("Gate");
	ASSERT_NE(gate, nullptr);
	EXPECT_FALSE(gate->active);
	EXPECT_EQ(f.spider->findTouchedAlarmAbortingBarrier(), nullptr);

	// Even a hit of strength 5 leaves it waiting.
	TypedDamageInfo trap(DamageType::TrapDamageInfo, 5.0f);
	f.spider->takeDamage(&trap);
	EXPECT_EQ(f.spider->getStateId(), 6) << "nothing hurts it";
}

TEST(Spider, StartStatesAndSpeedsFollowTheStateName)
{
	SpiderFixture fast(R"({"State": "MoveFast"})");
	ASSERT_NE(fast.spider, nullptr);
	EXPECT_EQ(fast.spider->getStateId(), 3);
	EXPECT_FLOAT_EQ(fast.spider->getMovement()->moveSpeed, 9.0f) << "1.8 times the default 5";

	SpiderFixture asleep(R"({"State": "SleepUp", "Speed": 2.0})");
	ASSERT_NE(asleep.spider, nullptr);
	EXPECT_EQ(asleep.spider->getStateId(), 4);
	// The run speed is 1.8 times the configured speed: 2.0 gives 3.6, just as the default 5 gives
	// 9 above.
	EXPECT_FLOAT_EQ(asleep.spider->getRunSpeed(), 3.6f);
	// The event takes its speed through a pointer, so the value needs a variable that lives
	// through the call.
	int walk = SpiderSpeed::Walk;
	asleep.spider->handleEvent(SpiderEvent::MoveRight, &walk);
	asleep.spider->handleEvent(SpiderEvent::Attack, nullptr);
	EXPECT_EQ(asleep.spider->getStateId(), 4) << "asleep until woken";
	asleep.spider->handleEvent(SpiderEvent::WakeUp, nullptr);
	EXPECT_EQ(asleep.spider->getStateId(), 1);
	EXPECT_TRUE(asleep.until([&] { return asleep.spider->getStateId() == 6; }, 120)) << "awake, it waits";

	// The lower-case name matches no state, so the spider loads without one and the check is on
	// the state pointer, not on an id.
	SpiderFixture none(R"({"State": "sleepup"})");
	ASSERT_NE(none.spider, nullptr);
	EXPECT_EQ(none.spider->getCurrentState(), nullptr) << "names are matched exactly";
}

TEST(Spider, AnswersAnAlarmExactlyAtItsRadius)
{
	SpiderFixture f(R"({"State": "SleepUp", "AlarmRadius": 30.0})", [](CreatureScene& scene) {
		scene.addMarker(1, "AlarmBarrier", "Alarm", 0, 2.0f, R"({"Action": "Attack", "ActionCount": 1})");
	});
	ASSERT_NE(f.spider, nullptr);
	ASSERT_NE(f.spider->getAlarmBarrier(), nullptr);
	f.handler = std::make_unique<SpiderHandler>(f.spider);
	f.handler->start();
	b2Body* body = f.spider->getMainBody();
	// At height 11 with a radius of 30 the limit lies at 41. An alarm at 41.5 is 30.5 m away and
	// ignored; one at 41.0 is exactly 30 m away and heard. These values are exact as floats, so
	// the edge can be tested without a tolerance.
	body->SetTransform(b2Vec2(0.0f, 11.0f), 0.0f);
	const b2Vec2 markerAt = f.spider->getAlarmBarrier()->body->GetPosition();

	f.spider->raiseAlarm(0.0f, 41.5f);
	EXPECT_EQ(f.handler->getState(), SpiderHandler::Patrol) << "just beyond the radius";
	EXPECT_EQ(f.spider->getAlarmBarrier()->body->GetPosition(), markerAt);
	EXPECT_EQ(f.spider->getStateId(), 4);

	f.spider->raiseAlarm(0.0f, 41.0f);
	EXPECT_EQ(f.handler->getState(), SpiderHandler::AlarmRun) << "exactly at the radius";
	// The marker is moved to the place of the alarm, which gives the run its target. No frame has
	// passed, so handler, marker and spider all change within the raiseAlarm call itself.
	EXPECT_EQ(f.spider->getAlarmBarrier()->body->GetPosition(), b2Vec2(0.0f, 41.0f));
	EXPECT_EQ(f.spider->getStateId(), 1) << "woken by the alarm";

	// A stopped or deleted handler leaves no live hook behind.
	f.handler->stop();
	f.spider->raiseAlarm(0.0f, 41.0f);
	f.handler.reset();
	f.spider->raiseAlarm(0.0f, 41.0f);
	// The callback is still set after the handler is deleted, so calling it must not reach into
	// the deleted object.
	ASSERT_TRUE(f.spider->waitCycleCallback);
	f.spider->waitCycleCallback();
}

namespace
{
/// A route of two barriers: the first asks for three waits, the second for nothing.
void waitingRoute(CreatureScene& scene)
{
	// The barriers lie on either side of the spider, which starts at 0. Rest, listed first, makes
	// it walk right and wait there before it turns to Back.
	scene.addMarker(1, "SpiderBarrier", "Rest", 1, 0.35f, R"({"Action": "Wait", "ActionCount": 3})");
	scene.addMarker(1, "SpiderBarrier", "Back", 2, -0.35f);
}

const char* const kWaiting = R"({"State": "Wait", "Speed": 3.0, "MovementGroups": [{"Name": "Loop",
	"BarriersId": [1, 2]}], "StartGroupName": "Loop"})";
} // namespace

TEST(SpiderHandler, WalksIntoItsBarrierWaitsActionCountCyclesThenWalksOn)
{
	SpiderFixture f(kWaiting, waitingRoute);
	ASSERT_NE(f.spider, nullptr);
	f.handler = std::make_unique<SpiderHandler>(f.spider);
	EXPECT_EQ(f.handler->getStateKey(), "SpiderHandler" + f.spider->getStateKey());
	f.handler->start();
	int cycles = 0;
	// The handler's own callback is copied once the handler has started, because the assignment
	// below replaces it. The wrapper must pass each cycle on, or the handler would not learn that
	// a wait has ended.
	auto counted = f.spider->waitCycleCallback;
	f.spider->waitCycleCallback = [&cycles, counted] {
		++cycles;
		counted();
	};

	ASSERT_TRUE(f.until([&] { return f.handler->getState() == SpiderHandler::RouteBarrierActions; }, 600))
		<< "walks to the barrier on its right, through its solid marker";
	EXPECT_EQ(f.spider->getFacing(), 2) << "turned round first";
	EXPECT_EQ(f.spider->getCurrentBarrier()->name, "Rest");
	f.until([] { return false; }, 5);
	EXPECT_EQ(f.spider->getStateId(), 6) << "stopped at the barrier";
	// Counting starts once the spider has settled at the barrier, which leaves out cycles from
	// before. The difference then has to equal the ActionCount of 3.
	const int first = cycles;
	ASSERT_TRUE(f.until([&] { return f.handler->getState() == SpiderHandler::Patrol; }, 600));
	EXPECT_EQ(cycles - first, 3) << "three full cycles of waiting";
	EXPECT_EQ(f.spider->getCurrentBarrier()->name, "Back");
	f.until([] { return false; }, 60);
	EXPECT_NE(f.spider->getStateId(), 6) << "on its way again";
}

TEST(SpiderHandler, ACheckpointMidWaitPicksUpTheCountAndAnAlarmedSleeperWakes)
{
	SpiderFixture f(kWaiting, waitingRoute);
	ASSERT_NE(f.spider, nullptr);
	f.handler = std::make_unique<SpiderHandler>(f.spider);
	f.handler->start();
	// Stops in the middle of the barrier's work, with one of three waits done, so that both saved
	// records hold something a fresh start would not.
	ASSERT_TRUE(f.until([&] { return f.handler->getCurrentActionsCount() == 1; }, 900)) << "one wait done";
	const Json::Value spiderState = savedState(f.spider);
	const Json::Value handlerState = savedState(f.handler.get());
	EXPECT_EQ(spiderState["LastGroup"], "Loop");
	EXPECT_EQ(spiderState["LastBarrier"], "Rest");
	EXPECT_EQ(spiderState["_direction"], 2);
	EXPECT_EQ(spiderState["State"], 6);
	EXPECT_EQ(handlerState["State"], SpiderHandler::RouteBarrierActions);

	SpiderFixture again(kWaiting, waitingRoute);
	ASSERT_NE(again.spider, nullptr);
	again.handler = std::make_unique<SpiderHandler>(again.spider);
	again.handler->start();
	// The second spider is put where the first one stood before the records are loaded, so that it
	// resumes at its barrier and not at its starting place.
	again.spider->getMainBody()->SetTransform(f.spider->getMainBody()->GetPosition(),
	                                          f.spider->getMainBody()->GetAngle());
	loadState(again.spider, spiderState);
	loadState(again.handler.get(), handlerState);
	EXPECT_EQ(again.spider->getCurrentBarrier()->name, "Rest");
	EXPECT_EQ(again.spider->getFacing(), 2);
	EXPECT_EQ(again.handler->getCurrentActionsCount(), 1);
	// The count resumes at 1, so two more waits complete the three and the route moves on to Back.
	ASSERT_TRUE(again.until([&] { return again.handler->getState() == SpiderHandler::Patrol; }, 600));
	EXPECT_EQ(again.spider->getCurrentBarrier()->name, "Back") << "two more waits finished the barrier";

	// A spider that sleeps from its start, loaded while it was running to an alarm.
	SpiderFixture sleeper(R"({"State": "SleepUp"})", [](CreatureScene& scene) {
		scene.addMarker(1, "AlarmBarrier", "Alarm", 0, 0.5f);
	});
	ASSERT_NE(sleeper.spider, nullptr);
	sleeper.handler = std::make_unique<SpiderHandler>(sleeper.spider);
	sleeper.handler->start();
	// A record with nothing but the state has to be enough; the other entries are absent on
	// purpose.
	Json::Value running(Json::objectValue);
	running["State"] = SpiderHandler::AlarmRun;
	loadState(sleeper.handler.get(), running);
	// One frame is enough: the handler finds its spider asleep during an alarm run and wakes it.
	sleeper.until([] { return false; }, 1);
	EXPECT_EQ(sleeper.spider->getStateId(), 1) << "woken to finish its run";

	// Without an alarm barrier the run has nowhere to go: back to the route.
	SpiderFixture lost(R"({"State": "Wait"})");
	ASSERT_NE(lost.spider, nullptr);
	lost.handler = std::make_unique<SpiderHandler>(lost.spider);
	lost.handler->start();
	loadState(lost.handler.get(), running);
	lost.until([] { return false; }, 2);
	EXPECT_EQ(lost.handler->getState(), SpiderHandler::Patrol);
}

TEST(SpiderContacts, SpidersPassThroughEachOtherAndBiteAPlayerWhoTouchesTheirJaws)
{
	// The angle of 0 puts the player where the spider stands, so they touch without any walking.
	SpiderFixture f(R"({"State": "Wait"})", {}, 0.0f);
	ASSERT_NE(f.spider, nullptr);
	Player* player = f.level->player;
	EXPECT_TRUE(f.level->until([&] { return f.spider->getStateId() == 0; }, 120)) << "bitten once it stands";
	b2Contact* contact = nullptr;
	// Box2D also lists contacts whose bounding boxes merely overlap, so IsTouching is checked too.
	// The pointer stays valid below because the world is not stepped again.
	for (b2ContactEdge* edge = f.spider->getAttackBody()->GetContactList(); edge; edge = edge->next)
		if (edge->other == player->getMainBody() && edge->contact->IsTouching())
			contact = edge->contact;
	ASSERT_NE(contact, nullptr) << "the player stands in the spider's jaws";

	SpiderSpiderBarrierContactManager manager;
	// The base type is needed for the conditional expressions below, since Spider and Player
	// pointers have no common type of their own.
	BaseWorldObject* spider = f.spider;
	for (bool spiderFirst : {true, false})
	{
		// The previous pass left the spider biting, so it goes back to waiting and the contact is
		// enabled again. Both orders are tried because the manager may receive the pair either way
		// round.
		f.spider->setWaitingState();
		contact->SetEnabled(true);
		manager.preSolve(spiderFirst ? spider : player, spiderFirst ? player : spider, contact, nullptr);
		EXPECT_EQ(f.spider->getStateId(), 0) << (spiderFirst ? "spider first" : "player first");
		EXPECT_TRUE(contact->IsEnabled());
	}

	f.spider->setWaitingState();
	player->setState(PlayerDeathStateController::create(PlayerDeathKind::Simple));
	manager.preSolve(spider, player, contact, nullptr);
	EXPECT_FALSE(contact->IsEnabled()) << "the dead are not bitten";
	EXPECT_EQ(f.spider->getStateId(), 6);

	contact->SetEnabled(true);
	// One spider stands in for both sides, which is enough for the manager to see a pair of
	// spiders.
	manager.preSolve(spider, spider, contact, nullptr);
	EXPECT_FALSE(contact->IsEnabled()) << "two spiders never meet";
}

TEST(SpiderHandler, ASpiderWithoutItsPartsOrRouteDoesNothingAndNeverCrashes)
{
	CreatureScene scene(3.0f);
	// Built by hand because the fixture adds a complete spider. This one has a main body only,
	// with no skeleton, attack body or markers. Its start group does not exist, and MovementGroups
	// is a number where a list belongs, so loading must cope with the wrong type as well.
	const int body = scene.scene.addBody(2, onPlanet(0.0f, 0.3f), "Spider1");
	Json::Value& box = scene.scene.addBox(body, 0.5f, 0.3f, 1.0f);
	box["filter-groupIndex"] = 1;
	SceneBuilder::setPart(scene.scene.body(body), "Spider", 1, "MainBody", "Spider1_main");
	SceneBuilder::setStringProperty(scene.scene.body(body), "CustomProperty",
	                                R"({"State": "Wait", "StartGroupName": "Missing", "MovementGroups": 4})");
	CreatureLevel level(scene.scene);
	auto* spider = level.find<Spider>("Spider1");
	ASSERT_NE(spider, nullptr);
	EXPECT_EQ(spider->getCurrentBarrier(), nullptr);
	EXPECT_EQ(spider->getAttackBody(), nullptr);
	SpiderHandler handler(spider);
	handler.start();
	spider->raiseAlarm(0.0f, 0.0f);
	EXPECT_EQ(handler.getState(), SpiderHandler::Patrol) << "no alarm barrier, no alarm";
	// Half a second of updates with no barrier to walk to must leave the handler in Patrol.
	level.frames(30, [&handler] { handler.update(kStep); });
	EXPECT_EQ(handler.getState(), SpiderHandler::Patrol);
	EXPECT_EQ(spider->nextBarrier(), nullptr);
	spider->attackOnContact();
	EXPECT_EQ(spider->getStateId(), 0) << "the bite itself needs no skeleton";
}
