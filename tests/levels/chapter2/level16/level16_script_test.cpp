#include "world/display/SkeletonAnimationBody.h"
#include "support/ScriptedLevelFixture.h"

#include "app/state/StateFileStorage.h"
#include "bosses/larva/BossLarva.h"
#include "bosses/larva/states/BossLarvaDeadStateController.h"
#include "bosses/larva/states/BossLarvaDiveDownStateController.h"
#include "bosses/otherbro/OtherBro.h"
#include "engine/base/RandomHelper.h"
#include "creatures/larvafly/LarvaFly.h"
#include "creatures/larvasmall/LarvaSmall.h"
#include "creatures/larvasmall/LarvaSmallEvent.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "level/controls/DefaultControllerListener.h"
#include "levels/chapter2/level16/BossLarvaHandler.h"
#include "levels/chapter2/level16/Level16Logic.h"
#include "objects/damagers/CrossingRays.h"
#include "objects/lights/LanternLight.h"
#include "objects/receivers/Candle.h"
#include "objects/scenery/Floodlight.h"
#include "objects/switches/Lever.h"
#include "level/world/effects/ContentLayer.h"
#include "view/particles/PhysicsParticles.h"
#include "objects/triggers/CheckPoint.h"
#include "world/objects/BaseWorldObject.h"
#include "objects/triggers/EventBody.h"
#include "player/Player.h"
#include "world/contacts/ContactFixtures.h"
#include "world/movement/BodyMovementController.h"
#include "world/properties/FixtureProperties.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace scriptedlevel;

namespace level16test
{
constexpr int kBossUnderGround = 4;
constexpr int kBossDiveUp = 3;

class Level16Script : public ScriptedLevelFixture<Level16Logic>
{
protected:
	Level16Script() : ScriptedLevelFixture(15, "level16.xml", "lvl16.json") {}

	bool running(Level16Logic* logic, LogicHandler* handler) const
	{
		const auto& list = logic->getRunningHandlers();
		return std::find(list.begin(), list.end(), handler) != list.end();
	}

	/// Puts the player's body where the boss's head looks, distance metres ahead (negative: behind).
	void playerBeforeHead(Level16Logic* logic, float distance)
	{
		BossLarva* boss = logic->getBoss();
		b2Body* head = boss->getHeadBody();
		const float a = head->GetAngle();
		const float sign = boss->getFacing() == 2 ? 1.0f : -1.0f;
		const b2Vec2 at = head->GetPosition() + sign * distance * b2Vec2(std::cos(a), std::sin(a));
		logic->getPlayer()->getMainBody()->SetTransform(at, a);
	}

	void load(Level16Logic* logic, bool introFinished, int musicConfig)
	{
		Json::Value value(Json::objectValue);
		value["_introFinished"] = introFinished;
		value["MusicConfig"] = musicConfig;
		ObjectState state(value, &logic->getStateKey());
		EXPECT_TRUE(logic->load(&state));
	}

	/// The level built and its opening waited out (it holds the hero in the bones for its first
	/// seconds), then the first small larva hatched, lying and facing the given side: null when any
	/// of it failed.
	LarvaSmall* lyingSmallLarva(Level16Logic*& logic, int facing)
	{
		logic = build();
		EXPECT_NE(logic, nullptr);
		if (!logic)
			return nullptr;
		_frames.stepSeconds(4.0f);
		logic->getBossHandler()->spawnSmallLarvae();
		LarvaSmall* larva = logic->getSmallLarvae().front();
		EXPECT_TRUE(larva->isEnabled());
		if (!larva->isEnabled())
			return nullptr;
		larva->setFacing(facing);
		larva->setLieState();
		_frames.stepSeconds(0.5f);
		return larva;
	}
};

TEST_F(Level16Script, TheSceneLoadsCleanAndHidesTheBroodsAndOtherBroUntilTheyAreNeeded)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	ASSERT_NE(logic->getBoss(), nullptr);
	ASSERT_NE(logic->getBossHandler(), nullptr);
	EXPECT_EQ(logic->getBoss()->getStateId(), kBossUnderGround);
	ASSERT_NE(logic->getOtherBro(), nullptr);
	EXPECT_FALSE(logic->getOtherBro()->isActive());
	EXPECT_EQ(logic->getSmallLarvae().size(), 4u);
	for (LarvaSmall* larva : logic->getSmallLarvae())
		EXPECT_FALSE(larva->isEnabled());
	EXPECT_EQ(logic->getFlyLarvae().size(), 6u);
	for (const auto& group : logic->getFloodlightGroups())
	{
		ASSERT_NE(group.crossingRays, nullptr);
		EXPECT_EQ(group.leftLever->getState(), 3);
		EXPECT_EQ(group.rightLever->getState(), 3);
		EXPECT_FALSE(group.crossingRays->isEnabled());
	}
	_frames.stepSeconds(1.0f);
	EXPECT_EQ(logic->getMusicConfig(), 0);
	EXPECT_FLOAT_EQ(logic->getMusicPhase2Value(), 0.0f);
	EXPECT_EQ(started("LEVEL_16_MUSIC"), 0) << "the music waits for the boss";
}

TEST_F(Level16Script, TheHandlerSurfacesTheBossAfterFiveSecondsAtTheNearestPlace)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	BossLarva* boss = logic->getBoss();
	logic->startBossFight();
	EXPECT_TRUE(logic->isIntroFinished());
	EXPECT_TRUE(running(logic, logic->getBossHandler()));
	_frames.stepSeconds(4.9f);
	EXPECT_EQ(boss->getStateId(), kBossUnderGround);
	_frames.stepSeconds(0.2f);
	EXPECT_EQ(boss->getStateId(), kBossDiveUp);
	// The player starts nearer the first place than any other.
	b2Body* player = logic->getPlayer()->getMainBody();
	b2Body* nearest = nullptr;
	float best = 1.0e30f;
	for (b2Body* place : boss->getPlaceBodies())
		if ((place->GetPosition() - player->GetPosition()).Length() < best)
		{
			best = (place->GetPosition() - player->GetPosition()).Length();
			nearest = place;
		}
	ASSERT_NE(nearest, nullptr);
	EXPECT_NEAR((boss->getMainBody()->GetPosition() - nearest->GetPosition()).Length(), 0.0f, 0.3f);
	EXPECT_EQ(boss->getFacing(), larvaFightSide(nearest, player->GetPosition().x, player->GetPosition().y));
}

TEST_F(Level16Script, CloseAttacksFollowTheirPatternAndOnlyThoseAdvanceIt)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	BossLarvaHandler* handler = logic->getBossHandler();
	handler->start();
	const int expected[] = {BossLarvaHandler::SmashCombo, BossLarvaHandler::BiteWait, BossLarvaHandler::CrawlBite,
	                        BossLarvaHandler::CrawlGrowl, BossLarvaHandler::SmashCombo};
	for (int want : expected)
	{
		playerBeforeHead(logic, 5.0f);
		handler->chooseAttack();
		EXPECT_EQ(handler->getState(), want);
	}
	EXPECT_EQ(handler->getAttackStep(), BossLarvaHandler::Smash);
	playerBeforeHead(logic, -5.0f);
	handler->chooseAttack();
	EXPECT_EQ(handler->getState(), BossLarvaHandler::CrawlGrowl) << "the player behind the head";
	playerBeforeHead(logic, 17.0f);
	handler->chooseAttack();
	EXPECT_EQ(handler->getState(), BossLarvaHandler::Chase) << "the player in front but far";
	EXPECT_EQ(handler->getPatternCounter(), 5);
	handler->stop();
}

TEST_F(Level16Script, PhasesRaiseTheMusicAndTheLastBringsFlyBirthsWithVariantsInTurn)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	BossLarvaHandler* handler = logic->getBossHandler();
	logic->startBossFight();
	logic->setMusicConfig(1);
	for (int config : {2, 3, 3})
	{
		handler->advancePhase();
		EXPECT_EQ(logic->getMusicConfig(), config);
		EXPECT_TRUE(handler->isRageOnRelease());
	}
	EXPECT_EQ(handler->getPhase(), 2);
	_frames.stepSeconds(2.6f);
	EXPECT_FLOAT_EQ(logic->getMusicPhase2Value(), 1.0f);
	EXPECT_FLOAT_EQ(logic->getMusicPhase3Value(), 1.0f);

	// Two bite dives go back to the pause; the third, in the last phase, gives birth.
	for (int dive = 0; dive < 2; ++dive)
	{
		handler->afterBiteDive();
		EXPECT_EQ(handler->getState(), BossLarvaHandler::BiteDivePause);
	}
	handler->afterBiteDive();
	EXPECT_EQ(handler->getState(), BossLarvaHandler::FlyBirth);
	ASSERT_EQ(handler->getFreeFlies().size(), 6u);
	std::vector<LarvaFly*> born;
	for (int i = 0; i < 3; ++i)
	{
		born.push_back(handler->getFreeFlies().back());
		handler->spawnFly();
	}
	for (int i = 0; i < 3; ++i)
		EXPECT_EQ(born[static_cast<size_t>(i)]->getBirthMode(), i);
	handler->afterBiteDive();
	ASSERT_EQ(handler->getFreeFlies().size(), 3u) << "the three born ones are taken";
	LarvaFly* fourth = handler->getFreeFlies().back();
	handler->spawnFly();
	EXPECT_EQ(fourth->getBirthMode(), 0);
	handler->spawnFly();
	handler->spawnFly();
	EXPECT_EQ(handler->getFlyCounter(), 6);
	// A "fly_birth" more than the flies taken brings nothing.
	handler->spawnFly();
	EXPECT_EQ(handler->getFlyCounter(), 6);
}

TEST_F(Level16Script, TheRaysCrossOnlyWhileBothBeamsPointAtEachOther)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	const Level16Logic::FloodlightGroup& pair = logic->getFloodlightGroups()[0];
	const std::pair<int, int> cases[] = {{7, 6}, {7, 5}, {4, 6}, {6, 7}, {2, 3}, {7, 0}, {7, 6}};
	for (const auto& states : cases)
	{
		pair.leftFloodlight->setState(states.first);
		pair.rightFloodlight->setState(states.second);
		_frames.step();
		EXPECT_EQ(pair.crossingRays->isEnabled(), states.first == 7 && states.second == 6)
		    << states.first << "/" << states.second;
	}
	// The levers: the left one goes on by hand but never off; each turns its floodlight.
	pair.leftFloodlight->setState(2);
	pair.rightFloodlight->setState(2);
	pair.leftLever->performAction();
	_frames.stepSeconds(3.0f);
	EXPECT_EQ(pair.leftLever->getState(), 1);
	EXPECT_EQ(pair.leftFloodlight->getFloodlightState(), 7);
	EXPECT_FALSE(pair.crossingRays->isEnabled()) << "one lever is not enough";
	pair.leftLever->performAction();
	_frames.stepSeconds(2.0f);
	EXPECT_EQ(pair.leftLever->getState(), 1) << "the player cannot switch the left lever off";
	pair.rightLever->performAction();
	_frames.stepSeconds(3.0f);
	EXPECT_EQ(pair.rightFloodlight->getFloodlightState(), 6);
	EXPECT_TRUE(pair.crossingRays->isEnabled());
	pair.rightLever->performAction();
	_frames.stepSeconds(3.0f);
	EXPECT_FALSE(pair.crossingRays->isEnabled());
	// A broken floodlight ignores its lever.
	pair.leftFloodlight->breakDown();
	pair.leftLever->turnOff();
	_frames.stepSeconds(2.0f);
	EXPECT_GE(pair.leftFloodlight->getFloodlightState(), 8);
}

TEST_F(Level16Script, ABrokenFloodlightsSparksFlyFromItsLanternWhereverTheCameraTurns)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	const Level16Logic::FloodlightGroup& pair = logic->getFloodlightGroups()[0];
	auto* sparks = find<PhysicsParticles>("Sparks1");
	ASSERT_NE(sparks, nullptr);
	ASSERT_NE(sparks->getMainBody(), nullptr);
	// The camera turns and zooms the content layer; the sparks live among the bodies.
	_world->getContentLayer()->setRotation(90.0f);
	_world->getContentLayer()->setScale(2.0f);
	pair.leftFloodlight->breakDown();
	const b2Vec2 light = pair.leftFloodlight->getMainBody()->GetPosition();
	const b2Vec2 at = sparks->getMainBody()->GetPosition();
	EXPECT_LT((at - light).Length(), 4.0f) << "sparks at " << at.x << ", " << at.y << ", lamp at " << light.x
	                                        << ", " << light.y;
}

TEST_F(Level16Script, TheIntroDiveDownStartsTheFightFromInsideItsOwnHookAndSaves)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	BossLarva* boss = logic->getBoss();
	logic->setupBossIntroHooks();
	boss->setState(new BossLarvaDiveDownStateController());
	_frames.stepSeconds(3.0f);
	EXPECT_TRUE(logic->isIntroFinished());
	EXPECT_TRUE(running(logic, logic->getBossHandler()));
	EXPECT_FALSE(static_cast<bool>(boss->onSmashGroundHit)) << "later smashes break nothing";
	logic->getStateStorage()->waitForWrites();
	EXPECT_TRUE(logic->getStateStorage()->fileExists());
	_frames.stepSeconds(5.0f);
	EXPECT_EQ(boss->getStateId(), kBossDiveUp) << "the handler drives the boss now";
}

TEST_F(Level16Script, ALoadBeforeTheFightReinstallsTheIntroAndAnOddMusicValueIsOnlyKept)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	BossLarva* boss = logic->getBoss();
	logic->startBossFight();
	logic->setMusicConfig(3);
	_frames.stepSeconds(1.0f);
	load(logic, false, 0);
	EXPECT_FALSE(running(logic, logic->getBossHandler()));
	EXPECT_TRUE(static_cast<bool>(boss->onSmashGroundHit)) << "the intro's smash hook is back";
	EXPECT_TRUE(static_cast<bool>(boss->onGrowlComplete));
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1);
	_frames.step();
	EXPECT_FLOAT_EQ(logic->getMusicPhase2Value(), 0.0f) << "configuration 0 zeroes the ramps";

	load(logic, true, 9);
	EXPECT_EQ(logic->getMusicConfig(), 9);
	EXPECT_TRUE(running(logic, logic->getBossHandler())) << "a fight checkpoint has its handler running";
	std::unique_ptr<ObjectState> saved(logic->save());
	EXPECT_EQ(saved->getState()["MusicConfig"].asInt(), 9);
	EXPECT_TRUE(saved->getState()["_introFinished"].asBool());
}

TEST_F(Level16Script, AContinueIntoTheFightRunsTheHandlerAndKeepsTheArrivalDone)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	logic->onEventBodyReached();
	logic->setMusicConfig(1);
	logic->startBossFight();
	// The fight is saved once the larva lies under the ground.
	for (int frame = 0; frame < 60 * 10 && !logic->getBossHandler()->isBossUnderground(); ++frame)
		_frames.step();
	_frames.step();
	logic->getStateStorage()->waitForWrites();
	ASSERT_TRUE(logic->getBossHandler()->isBossUnderground());

	_frames.runScene();
	_frames.step(2);
	EntityManager::destroyInstance();
	Level16Logic* again = build();
	ASSERT_NE(again, nullptr);
	EXPECT_TRUE(again->isIntroFinished());
	EXPECT_TRUE(running(again, again->getBossHandler()));
	EXPECT_FALSE(find<EventBody>("EventBody")->isActive()) << "the arrival is not repeated";
	_frames.stepSeconds(5.2f);
	EXPECT_EQ(again->getBoss()->getStateId(), kBossDiveUp);
}

// The level's post can be reached while the fight goes on. Its continue brings the fight back as
// it was kept: the larva up where it stood, the hatchlings and flies out, the levers, lamps and
// beams as they were, and the handler going on from there.
class Level16MidFightContinue : public Level16Script
{
protected:
	/// The fight's objects, each by the record it keeps and whether its main body is in play.
	std::map<std::string, std::string> fightAsKept(Level16Logic* logic)
	{
		std::vector<std::string> names = {"Larva"};
		for (int i = 1; i <= 4; ++i)
			names.push_back("LarvaSmall" + std::to_string(i));
		for (int i = 1; i <= 6; ++i)
			names.push_back("LarvaFly" + std::to_string(i));
		for (const char* pair : {"1", "2", "3"})
			for (const char* side : {"Left", "Right"})
			{
				names.push_back(std::string("Lever") + pair + side);
				names.push_back(std::string("Floodlight") + pair + side);
			}
		for (const char* pair : {"1", "2", "3"})
			names.push_back(std::string("CrossingRays") + pair);
		std::map<std::string, std::string> kept;
		Json::StreamWriterBuilder writer;
		writer["indentation"] = "";
		for (const std::string& name : names)
		{
			auto* object = find<BaseWorldObject>(name);
			b2Body* body = object ? object->getMainBody() : nullptr;
			kept[name] = Json::writeString(writer, saved(name)) + (body && body->IsEnabled() ? " in play" : " out");
		}
		kept["handler"] = Json::writeString(writer, saved(logic->getBossHandler()));
		kept["script"] = Json::writeString(writer, savedLogic());
		return kept;
	}

	static float distance(b2Body* a, b2Body* b) { return (a->GetPosition() - b->GetPosition()).Length(); }
};

TEST_F(Level16MidFightContinue, APostReachedMidFightContinuesTheFightAsKept)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	BossLarva* boss = logic->getBoss();
	BossLarvaHandler* handler = logic->getBossHandler();
	logic->startBossFight();
	handler->advancePhase();
	handler->advancePhase();
	// The larva comes up and goes for the hero.
	auto surfaced = [boss]() {
		const int state = boss->getStateId();
		return state == 1 || (state >= 5 && state <= 8);
	};
	for (int frame = 0; frame < 60 * 10 && !surfaced(); ++frame)
		_frames.step();
	ASSERT_TRUE(surfaced()) << "the larva never came up";
	// A brood out, three flies in the air, the first pair crossing, a lamp of the last broken.
	handler->spawnSmallLarvae();
	const std::vector<LarvaFly*>& flies = logic->getFlyLarvae();
	for (size_t i = 3; i < flies.size(); ++i)
	{
		b2Body* body = flies[i]->getMainBody();
		body->SetTransform(boss->getHeadBody()->GetPosition(), body->GetAngle());
		flies[i]->setBirthState(static_cast<int>(i) % 3, 1);
	}
	// The pair farthest from the larva crosses, so that its beams do not stun it.
	size_t lit = 0;
	for (size_t i = 1; i < 3; ++i)
		if (distance(logic->getFloodlightGroups()[i].crossingRays->getMainBody(), boss->getHeadBody()) >
		    distance(logic->getFloodlightGroups()[lit].crossingRays->getMainBody(), boss->getHeadBody()))
			lit = i;
	const Level16Logic::FloodlightGroup& crossing = logic->getFloodlightGroups()[lit];
	crossing.leftLever->setOn();
	crossing.rightLever->setOn();
	crossing.leftFloodlight->setState(7);
	crossing.rightFloodlight->setState(6);
	logic->getFloodlightGroups()[(lit + 1) % 3].leftFloodlight->breakDown();
	_frames.stepSeconds(0.5f);
	ASSERT_TRUE(surfaced()) << "the larva went under before the post was reached";
	ASSERT_TRUE(crossing.crossingRays->isEnabled());
	for (size_t i = 3; i < flies.size(); ++i)
		ASSERT_NE(flies[i]->getStateId(), 0);

	auto* post = dynamic_cast<CheckPoint*>(_world->getWorldContent()->findObjectsByType("CheckPoint").front());
	ASSERT_NE(post, nullptr);
	post->start();
	logic->getStateStorage()->waitForWrites();
	const std::map<std::string, std::string> kept = fightAsKept(logic);
	const b2Vec2 larvaAt = boss->getMainBody()->GetPosition();
	int hatchlingsOut = 0;
	for (LarvaSmall* larva : logic->getSmallLarvae())
		hatchlingsOut += larva->isEnabled() ? 1 : 0;
	ASSERT_GE(hatchlingsOut, 2);

	_frames.runScene();
	_frames.step(2);
	EntityManager::destroyInstance();
	Level16Logic* again = build();
	ASSERT_NE(again, nullptr);
	EXPECT_EQ(fightAsKept(again), kept);
	EXPECT_LT((again->getBoss()->getMainBody()->GetPosition() - larvaAt).Length(), 0.05f);

	// And the fight goes on from there: the larva and its brood act, and the crossed beams burn.
	_frames.stepSeconds(1.0f);
	EXPECT_TRUE(again->getFloodlightGroups()[lit].crossingRays->isEnabled());
	int flying = 0;
	for (LarvaFly* fly : again->getFlyLarvae())
		flying += fly->getStateId() >= 1 && fly->getStateId() <= 4 ? 1 : 0;
	EXPECT_EQ(flying, 3);
}

// What the handler kept goes on only where the larva can carry it: a stun or a birth the larva
// did not keep starts over under the ground; a birth that goes on takes the flies free now.
TEST_F(Level16Script, AHandlerLoadGoesOnOnlyFromWhatTheLarvaShows)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	BossLarvaHandler* handler = logic->getBossHandler();
	logic->startBossFight();
	ASSERT_EQ(logic->getBoss()->getStateId(), kBossUnderGround);
	auto loadHandler = [&](int state, int attackStep) {
		Json::Value value(Json::objectValue);
		value["State"] = state;
		value["Phase"] = 2;
		value["AttackStep"] = attackStep;
		value["RageOnRelease"] = true;
		value["BiteDiveCount"] = 2;
		value["FlyCounter"] = 4;
		ObjectState record(value, &handler->getStateKey());
		EXPECT_TRUE(handler->load(&record));
	};
	loadHandler(BossLarvaHandler::LightStan, BossLarvaHandler::None);
	EXPECT_EQ(handler->getState(), BossLarvaHandler::Underground) << "a stun the larva did not keep";
	loadHandler(BossLarvaHandler::CrawlBite, BossLarvaHandler::Crawl);
	EXPECT_EQ(handler->getState(), BossLarvaHandler::Underground) << "a crawl of a larva under the ground";
	loadHandler(BossLarvaHandler::FlyBirth, BossLarvaHandler::None);
	EXPECT_EQ(handler->getState(), BossLarvaHandler::FlyBirth);
	EXPECT_EQ(handler->getFreeFlies().size(), 6u);
	EXPECT_EQ(handler->getPhase(), 2);
	EXPECT_TRUE(handler->isRageOnRelease());
	EXPECT_EQ(handler->getBiteDiveCount(), 2);
	EXPECT_EQ(handler->getFlyCounter(), 4);
	std::unique_ptr<ObjectState> again(handler->save());
	EXPECT_EQ(again->getState()["FlyCounter"].asInt(), 4);
	EXPECT_EQ(again->getState()["RageOnRelease"].asBool(), true);
}

TEST_F(Level16Script, TheBossDeathSlowsTimeThenOtherBroComesAndTheLevelLeadsOn)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	logic->startBossFight();
	// The larva lies dead as a heart blow leaves it: a living one would surface under the idle hero and bite.
	logic->getBoss()->setState(new BossLarvaDeadStateController());
	logic->onBossKilled();
	_frames.step(3);
	EXPECT_LT(engine::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f);
	// The slow part runs at a fifth of the speed, so it takes a few seconds of frames.
	_frames.stepSeconds(8.0f);
	EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f);

	logic->onBossDeathFinished();
	_frames.stepSeconds(2.6f);
	EXPECT_TRUE(logic->getOtherBro()->isActive());
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	EXPECT_EQ(currentDialog(logic), "OTHER_APPEARING");
	b2Body* bro = logic->getOtherBro()->getMainBody();
	b2Body* player = logic->getPlayer()->getMainBody();
	EXPECT_NEAR(bro->GetPosition().Length(), player->GetWorldCenter().Length(), 0.3f) << "on the player's circle";
	LevelInfo* level = _row->getLevelInfo();
	for (int i = 0; i < 60 * 20 && !level->isCompleted(); ++i)
	{
		if (!currentDialog(logic).empty())
			logic->getDialogLayer()->onContinue();
		_frames.step();
	}
	EXPECT_TRUE(level->isCompleted());
	LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(next->getLevelInfo()->getName(), "Hospital 2");
	EXPECT_TRUE(next->getLevelInfo()->isOpened());
}

TEST_F(Level16Script, ALarvaWithoutPlacesLeavesTheFightUnwiredWithOneLine)
{
	Level16Logic* logic = build(sceneRenaming("\"Place\"", "\"Spot\""));
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(logic->getBossHandler(), nullptr);
	EXPECT_NE(logSinceBuild().find("no Place or head body"), std::string::npos);
	logic->startBossFight();
	_frames.stepSeconds(6.0f);
	EXPECT_EQ(logic->getBoss()->getStateId(), kBossUnderGround);
}

TEST_F(Level16Script, TheArrivalHoldsThePlayerDimsTheLightsOnceAndStartsTheMusic)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.0f); // the opening
	// The broken lanterns' flicker is random: from here on the draws are the arrival's own,
	// whatever an earlier test in the process left running.
	engine::RandomHelper::seed(16u);
	logic->onEventBodyReached();
	_frames.stepSeconds(0.6f);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	EXPECT_EQ(logic->getMusicConfig(), 1);
	EXPECT_EQ(started("LEVEL_16_MUSIC"), 1);
	EXPECT_EQ(started("BOSS_LARVA_APPEARING"), 1);
	_frames.stepSeconds(2.5f);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1);
	auto lanterns = _world->getWorldContent()->findObjectsByType("LanternLight");
	ASSERT_FALSE(lanterns.empty());
	EXPECT_EQ(dynamic_cast<LanternLight*>(lanterns.front())->getState(), 4) << "blinking";
	for (WorldObject* object : _world->getWorldContent()->findObjectsByType("Candle"))
		EXPECT_NE(dynamic_cast<Candle*>(object)->getState(), 1) << "the candles go out";
	_frames.stepSeconds(3.6f);
	for (WorldObject* object : lanterns)
		EXPECT_NE(dynamic_cast<LanternLight*>(object)->getState(), 4) << "switched off";
	logic->onEventBodyReached();
	_frames.stepSeconds(1.0f);
	EXPECT_EQ(started("BOSS_LARVA_APPEARING"), 1) << "the arrival runs once";
}

TEST_F(Level16Script, GroundHitsCalmNearFloodlightsAndTheRagesLastHitBreaksThem)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	const auto& groups = logic->getFloodlightGroups();
	const Level16Logic::FloodlightGroup& near = groups[0];
	const Level16Logic::FloodlightGroup& far = groups[2];
	near.leftFloodlight->setState(7);
	near.leftLever->setOn();
	near.rightFloodlight->setState(2);
	near.rightLever->setOn();
	far.leftFloodlight->setState(7);
	logic->onBossGroundHit();
	EXPECT_EQ(near.leftFloodlight->getFloodlightState(), 1) << "sent back from the right";
	EXPECT_EQ(near.rightFloodlight->getFloodlightState(), 2) << "a waiting floodlight keeps its state";
	EXPECT_EQ(near.leftLever->getState(), 2) << "its lever turns off all the same";
	EXPECT_EQ(near.rightLever->getState(), 2);
	EXPECT_EQ(far.leftFloodlight->getFloodlightState(), 7) << "out of reach of the head";
	logic->onRageGroundHitBreak();
	EXPECT_GE(near.leftFloodlight->getFloodlightState(), 8);
	EXPECT_GE(near.rightFloodlight->getFloodlightState(), 8);
	EXPECT_EQ(far.leftFloodlight->getFloodlightState(), 7);
}

TEST_F(Level16Script, DivesOfTheLaterPhasesBringTheFirstFreeSmallLarvaeBesideTheBoss)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	BossLarvaHandler* handler = logic->getBossHandler();
	handler->spawnSmallLarvae();
	const auto& larvae = logic->getSmallLarvae();
	int spawned = 0;
	for (LarvaSmall* larva : larvae)
		spawned += larva->isEnabled() ? 1 : 0;
	EXPECT_GE(spawned, 2);
	EXPECT_LE(spawned, 4);
	b2Body* boss = logic->getBoss()->getMainBody();
	const float bossPolar = std::atan2(boss->GetWorldCenter().y, boss->GetWorldCenter().x) * 57.29578f;
	for (size_t i = 0; i < larvae.size(); ++i)
	{
		EXPECT_EQ(larvae[i]->isEnabled(), static_cast<int>(i) < spawned) << "the first ones in content order";
		if (!larvae[i]->isEnabled())
			continue;
		const b2Vec2 at = larvae[i]->getMainBody()->GetPosition();
		EXPECT_NEAR(at.Length(), boss->GetWorldCenter().Length(), 0.01f);
		EXPECT_LE(std::fabs(std::atan2(at.y, at.x) * 57.29578f - bossPolar), 10.6f);
		EXPECT_NE(larvae[i]->getStateId(), 0) << "appearing";
	}
	// Later dives bring the rest of the pool; a larva once up is not taken again.
	handler->spawnSmallLarvae();
	handler->spawnSmallLarvae();
	int after = 0;
	for (LarvaSmall* larva : larvae)
		after += larva->isEnabled() ? 1 : 0;
	EXPECT_EQ(after, 4);
}

TEST(Level16LogicLoad, ALoadBeforeTheSetUpOnlyKeepsTheValues)
{
	Level16Logic logic(nullptr);
	Json::Value value(Json::objectValue);
	value["_introFinished"] = true;
	value["MusicConfig"] = 2;
	ObjectState state(value, &logic.getStateKey());
	EXPECT_TRUE(logic.load(&state));
	EXPECT_TRUE(logic.isIntroFinished());
	EXPECT_EQ(logic.getMusicConfig(), 2);
}
} // namespace level16test
namespace level16test
{
TEST_F(Level16Script, CrossedRaysStunTheBossUntilItsReleaseSendsTheFloodlightsBack)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	BossLarva* boss = logic->getBoss();
	const Level16Logic::FloodlightGroup& pair = logic->getFloodlightGroups()[0];
	pair.leftFloodlight->setState(7);
	pair.rightFloodlight->setState(6);
	logic->startBossFight();
	// Under the ground its head is out of the beams' reach: the stun comes once it surfaces.
	for (int i = 0; i < 60 * 10 && boss->getStateId() != 11; ++i)
		_frames.step();
	EXPECT_EQ(boss->getStateId(), 11) << "the beams meet on its head";
	EXPECT_EQ(logic->getBossHandler()->getState(), BossLarvaHandler::LightStan);
	_frames.stepSeconds(3.5f);
	EXPECT_EQ(boss->getStateId(), 13) << "no blow crossed a mark: a light release";
	_frames.stepSeconds(1.0f);
	EXPECT_FALSE(pair.crossingRays->isEnabled()) << "its ground hit sent the floodlights back";
	EXPECT_LE(pair.leftFloodlight->getFloodlightState(), 3);
	EXPECT_LE(pair.rightFloodlight->getFloodlightState(), 3);
	_frames.stepSeconds(1.0f);
	EXPECT_EQ(logic->getBossHandler()->getState(), BossLarvaHandler::Underground);
}
} // namespace level16test
namespace level16test
{
// A sensor reports only the start of a touch: a head already inside the beams when they come on,
// or when the larva turns to a state that feels light, must still be stunned.
TEST_F(Level16Script, AHeadAlreadyInsideTheBeamsIsStunnedWhenTheyComeOnOrItTurnsToFeelLight)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	BossLarva* boss = logic->getBoss();
	const Level16Logic::FloodlightGroup& pair = logic->getFloodlightGroups()[0];
	b2Body* rays = pair.crossingRays->getMainBody();
	ASSERT_NE(rays, nullptr);
	auto raysOnHead = [&](int frames) {
		for (int i = 0; i < frames; ++i)
		{
			rays->SetTransform(boss->getHeadBody()->GetPosition(), rays->GetAngle());
			rays->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
			_frames.step();
		}
	};

	boss->setStateById(1);
	raysOnHead(30);
	ASSERT_EQ(boss->getStateId(), 1) << "dark beams do nothing";
	pair.leftFloodlight->setState(7);
	pair.rightFloodlight->setState(6);
	raysOnHead(10);
	ASSERT_TRUE(pair.crossingRays->isEnabled());
	EXPECT_TRUE(boss->getStateId() == 10 || boss->getStateId() == 11) << "the beams came on over a lying head";

	// Lit beams on the head while it bites: nothing, until it crawls on inside them.
	boss->setStateById(8);
	raysOnHead(10);
	EXPECT_EQ(boss->getStateId(), 8) << "a biting larva does not feel light";
	boss->setStateById(6);
	raysOnHead(10);
	EXPECT_TRUE(boss->getStateId() == 10 || boss->getStateId() == 11) << "it turned to crawl inside lit beams";
}

// The hero's blade rides a kinematic body: the heart must be a body it can touch, even when the
// bones carry it about and nothing else moves it (a kinematic or sleeping heart is never touched).
TEST_F(Level16Script, TheHerosBladeTouchesTheLarvasHeart)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	BossLarva* boss = logic->getBoss();
	b2Body* blade = logic->getPlayer()->getShovelBody();
	ASSERT_NE(blade, nullptr);
	boss->setStateById(1);
	_frames.stepSeconds(1.0f);
	b2Body* heart = boss->getPart(boss->getFacing(), BossLarva::Heart);
	ASSERT_NE(heart, nullptr);
	// The hero's height above the planet's centre where he stands.
	const float r = logic->getPlayer()->getMainBody()->GetPosition().Length();
	bool touching = false;
	for (int i = 0; i < 10 && !touching; ++i)
	{
		// The blade hangs at the hero's side: stand the hero under the heart.
		const float a = std::atan2(heart->GetPosition().y, heart->GetPosition().x);
		logic->getPlayer()->getMainBody()->SetTransform(b2Vec2(r * std::cos(a), r * std::sin(a)), a - 1.5707963f);
		_frames.step();
		for (b2ContactEdge* edge = blade->GetContactList(); edge; edge = edge->next)
			touching = touching || (edge->other == heart && edge->contact->IsTouching());
	}
	EXPECT_TRUE(heart->IsEnabled());
	EXPECT_TRUE(touching);
}
} // namespace level16test
namespace level16test
{
// The hero can be hurt: the lit beams must stay where the floodlights cross and light only the
// larvae, and only the larva's head and jaws may bite, so that he can stand beside the stunned
// boss's body and heart. The old scene let the beams fall through the planet and made every part
// of the larva, the heart included, deal damage by touch.
TEST_F(Level16Script, TheHeroStandsUnhurtInTheLitBeamsAndBesideTheStunnedBodyAndOnlyItsJawsBite)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	BossLarva* boss = logic->getBoss();
	Player* player = logic->getPlayer();
	const Level16Logic::FloodlightGroup& pair = logic->getFloodlightGroups()[0];
	b2Body* rays = pair.crossingRays->getMainBody();
	ASSERT_NE(rays, nullptr);
	const b2Vec2 raysAt = rays->GetPosition();
	const float r = player->getMainBody()->GetPosition().Length();
	auto standAt = [&](float polar) {
		const float a = polar * 0.017453292f;
		player->getMainBody()->SetTransform(b2Vec2(r * std::cos(a), r * std::sin(a)), a - 1.5707963f);
		player->getMainBody()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	};
	auto polarOf = [](b2Body* body) {
		return std::atan2(body->GetPosition().y, body->GetPosition().x) * 57.29578f;
	};

	for (int part = 0; part < BossLarva::PartCount; ++part)
	{
		b2Body* body = boss->getPart(1, static_cast<BossLarva::Part>(part));
		ASSERT_NE(body, nullptr);
		const FixtureProperties* properties = ContactFixtures::propertiesOf(boss, body->GetFixtureList());
		ASSERT_NE(properties, nullptr);
		EXPECT_TRUE(properties->damageable) << "part " << part;
		const bool jaws = part == BossLarva::Head || part == BossLarva::TopMaxilla || part == BossLarva::BottomMaxilla;
		EXPECT_EQ(properties->damageFixture, jaws) << "part " << part;
	}

	pair.leftFloodlight->setState(7);
	pair.rightFloodlight->setState(6);
	logic->startBossFight();
	for (int i = 0; i < 60 * 10 && boss->getStateId() != 11; ++i)
		_frames.step();
	ASSERT_EQ(boss->getStateId(), 11) << "the beams meet on its head once it surfaces";
	EXPECT_LT((rays->GetPosition() - raysAt).Length(), 0.05f) << "the beams stay between their floodlights";
	ASSERT_TRUE(pair.crossingRays->isEnabled());

	// In the middle of the lit beams, then beside the heart on the tail's side.
	const float headSide = polarOf(boss->getHeadBody()) > polarOf(boss->getMainBody()) ? 1.0f : -1.0f;
	for (float polar : {polarOf(rays), polarOf(boss->getPart(1, BossLarva::Heart)) - headSide * 1.2f})
	{
		for (int i = 0; i < 30; ++i)
		{
			standAt(polar);
			_frames.step();
		}
		EXPECT_FALSE(player->isDead()) << "standing at " << polar << " deg";
	}
	EXPECT_EQ(boss->getStateId(), 11);
}
} // namespace level16test
namespace level16test
{
// The small larvae bite the hero, so his blows must be able to meet them too: their low bodies
// must be ones his blade touches (a kinematic body never touches his kinematic blade) and reach
// up to where it swings.
TEST_F(Level16Script, WeakBlowsFromJustOutsideItsBiteHurtASmallLarva)
{
	// It faces away from the hero, who comes at its back: it turns to bite, and the blows meet it
	// before its jaws do.
	Level16Logic* logic = nullptr;
	LarvaSmall* larva = lyingSmallLarva(logic, 2);
	ASSERT_NE(larva, nullptr);
	const float life = larva->getLife();
	Player* player = logic->getPlayer();
	const float r = player->getMainBody()->GetPosition().Length();
	bool hurt = false;
	for (int blow = 0; blow < 4 && !hurt; ++blow)
	{
		// Behind the larva, on its left, facing it (the larger angle lies to the left).
		const b2Vec2 at = larva->getMainBody()->GetPosition();
		const float a = std::atan2(at.y, at.x) + 1.0f * 0.017453292f;
		player->getMainBody()->SetTransform(b2Vec2(r * std::cos(a), r * std::sin(a)), a - 1.5707963f);
		player->getMovementController()->facing = 2;
		player->weakAttack();
		for (int i = 0; i < 40 && !hurt; ++i)
		{
			_frames.step();
			const int id = larva->getStateId();
			hurt = larva->getLife() < life || id == 6 || id == 7 || id == 8;
		}
		player->stopWeakAttack();
		_frames.stepSeconds(0.3f);
	}
	EXPECT_TRUE(hurt);
}
} // namespace level16test
namespace level16test
{
// Below the ground the larva's parts must lie hidden in it, where the first frame of its surfacing
// puts them: a head left standing above the ground there would feel lit beams, and on the first
// step of a surfacing the parts would pop up at the new place and kill a hero standing close by.
// The hero keeps 1.5 deg ahead of the head, on the side away from the body, until the head has
// risen ten steps into the surfacing; then the larva rises on, into the beams when they are lit.
void level16RiseBesideTheHero(Level16Logic* logic, FrameStepper& frames, bool lit)
{
	BossLarva* boss = logic->getBoss();
	Player* player = logic->getPlayer();
	ASSERT_FALSE(boss->getPlaceBodies().empty());
	const float ground = boss->getPlaceBodies().front()->GetPosition().Length();
	const float r = player->getMainBody()->GetPosition().Length();
	auto polarOf = [](b2Body* body) { return std::atan2(body->GetPosition().y, body->GetPosition().x); };
	if (lit)
	{
		logic->getFloodlightGroups()[0].leftFloodlight->setState(7);
		logic->getFloodlightGroups()[0].rightFloodlight->setState(6);
	}
	logic->startBossFight();
	ASSERT_EQ(boss->getStateId(), 4);
	int surfacingSteps = 0;
	std::string above;
	for (int i = 0; i < 60 * 10 && surfacingSteps < 10; ++i)
	{
		b2Body* head = boss->getHeadBody();
		ASSERT_NE(head, nullptr);
		const float side = polarOf(head) > polarOf(boss->getMainBody()) ? 1.0f : -1.0f;
		const float a = polarOf(head) + side * 1.5f * 0.017453292f;
		player->getMainBody()->SetTransform(b2Vec2(r * std::cos(a), r * std::sin(a)), a - 1.5707963f);
		player->getMainBody()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
		frames.step();
		const int state = boss->getStateId();
		ASSERT_TRUE(state == 4 || state == 3) << "under the ground the lit beams reach nothing: state " << state;
		for (BossLarva::Part part : {BossLarva::Head, BossLarva::TopMaxilla, BossLarva::BottomMaxilla})
			if (above.empty() && boss->getPart(boss->getFacing(), part)->GetPosition().Length() > ground - 0.5f)
				above = "part " + std::to_string(part) + " at step " + std::to_string(i) + " in state " +
				        std::to_string(state);
		surfacingSteps += state == 3 ? 1 : 0;
	}
	EXPECT_EQ(above, "") << "the head and jaws stay hidden in the ground";
	EXPECT_EQ(surfacingSteps, 10) << "the handler surfaces it";
	EXPECT_FALSE(player->isDead()) << "nothing popped up out of the ground at him";
	if (!lit)
		return;
	for (int i = 0; i < 60 * 5 && boss->getStateId() != 11; ++i)
		frames.step();
	EXPECT_EQ(boss->getStateId(), 11) << "risen, the head meets the beams";
}

TEST_F(Level16Script, UnderTheGroundItsPartsLieHiddenAndItRisesWithoutAPop)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	level16RiseBesideTheHero(logic, _frames, false);
}

TEST_F(Level16Script, UnderTheGroundTheLitBeamsMissItsHeadUntilItRises)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	level16RiseBesideTheHero(logic, _frames, true);
}

// The brood comes up facing both ways, each skeleton turned the way its larva faces.
TEST_F(Level16Script, SpawnedSmallLarvaeFaceTheSideTheyWereGiven)
{
	engine::RandomHelper::seed(playSeed());
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	// Each way is drawn: broods come until both have been seen (a seed may face a whole brood
	// one way), the dead going back to the pool between them.
	int right = 0;
	int left = 0;
	for (int round = 0; round < 8 && (right == 0 || left == 0); ++round)
	{
		for (int dive = 0; dive < 3; ++dive)
			logic->getBossHandler()->spawnSmallLarvae();
		for (LarvaSmall* larva : logic->getSmallLarvae())
		{
			ASSERT_TRUE(larva->isEnabled());
			const int facing = larva->getFacing();
			right += facing == 2 ? 1 : 0;
			left += facing == 1 ? 1 : 0;
			EXPECT_TRUE(facing == 1 || facing == 2);
			EXPECT_EQ(larva->getSkeleton()->getScaleX() < 0.0f, facing == 2) << larva->getName();
			larva->setDeathState();
		}
		const std::vector<LarvaSmall*>& brood = logic->getSmallLarvae();
		auto gone = [](LarvaSmall* larva) { return larva->getStateId() == LarvaSmallStateId::DeathFinished; };
		for (int frame = 0; frame < 600 && !std::all_of(brood.begin(), brood.end(), gone); ++frame)
			_frames.step();
	}
	EXPECT_GT(right, 0) << "none faced right";
	EXPECT_GT(left, 0) << "none faced left";
}

// OtherBro comes facing left, and the hero turns to him, however both stood before.
TEST_F(Level16Script, OtherBroComesFacingLeftAndTheHeroTurnsToHim)
{
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	logic->startBossFight();
	logic->getBoss()->setState(new BossLarvaDeadStateController());
	logic->getOtherBro()->getMovementController()->facing = 2;
	// OtherBro comes ten degrees round the planet to the hero's right: the hero first faces left.
	logic->getPlayer()->getMovementController()->facing = 1;
	logic->onBossDeathFinished();
	_frames.stepSeconds(2.6f);
	ASSERT_TRUE(logic->getOtherBro()->isActive());
	EXPECT_EQ(logic->getOtherBro()->getFacing(), 1);
	b2Body* hero = logic->getPlayer()->getMainBody();
	const b2Vec2 d = logic->getOtherBro()->getMainBody()->GetPosition() - hero->GetPosition();
	const float a = hero->GetAngle();
	const int side = d.x * std::cos(a) + d.y * std::sin(a) < 0.0f ? 1 : 2;
	EXPECT_EQ(logic->getPlayer()->getFacing(), side) << "the hero faces OtherBro";
}
} // namespace level16test
namespace level16test
{
// A small larva bites towards the side it faces, not the way it last crawled: one that turned
// after its last crawl bites the hero ahead of it at once, its lunge reaching him where the bite
// is started, and leaves one behind it alone until it has turned to him. ahead is in metres along
// the ground, to the larva's left (the side it faces) when positive.
class Level16SmallLarvaBite : public Level16Script
{
protected:
	void biteFacingLeft(float ahead, int lastCrawl, bool bites)
	{
		Level16Logic* logic = nullptr;
		LarvaSmall* larva = lyingSmallLarva(logic, 1);
		ASSERT_NE(larva, nullptr);
		Player* player = logic->getPlayer();
		const float r = player->getMainBody()->GetPosition().Length();
		const b2Vec2 at = larva->getMainBody()->GetPosition();
		// The larger angle lies to the left.
		const float a = std::atan2(at.y, at.x) + ahead / r;
		player->getMainBody()->SetTransform(b2Vec2(r * std::cos(a), r * std::sin(a)), a - 1.5707963f);
		player->getMainBody()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
		larva->getMovement()->moveDirection = lastCrawl;
		_frames.step();
		EXPECT_EQ(larva->getStateId() == LarvaSmallStateId::Bite, bites);
		if (!bites)
			return;
		for (int i = 0; i < 60 && !player->isDead(); ++i)
			_frames.step();
		EXPECT_TRUE(player->isDead()) << "the lunge fell short of the hero";
	}
};

TEST_F(Level16SmallLarvaBite, ASmallLarvaBitesTheHeroOnTheSideItFacesWhereverItLastCrawled)
{
	biteFacingLeft(2.2f, 2, true);
}

TEST_F(Level16SmallLarvaBite, ASmallLarvaLeavesTheHeroBehindItAloneThoughItLastCrawledHisWay)
{
	biteFacingLeft(-1.0f, 2, false);
}
} // namespace level16test

namespace level16test
{
// The lit beams burn a hatchling lying anywhere under the motes they draw, out to the beam's ends
// where the straight beam stands highest over the curved ground, and nothing while unlit.
TEST_F(Level16Script, AHatchlingUnderTheLitBeamsDiesThereOutToTheirEnds)
{
	Level16Logic* logic = nullptr;
	LarvaSmall* larva = lyingSmallLarva(logic, 2);
	ASSERT_NE(larva, nullptr);
	const auto& pair = logic->getFloodlightGroups()[2];
	b2Body* rays = pair.crossingRays->getMainBody();
	const float middle = std::atan2(rays->GetPosition().y, rays->GetPosition().x);
	const float r = larva->getMainBody()->GetPosition().Length();
	auto liesAt = [&](float degrees) {
		const float a = middle + degrees * 0.017453292f;
		larva->setLieState();
		larva->getMainBody()->SetTransform(b2Vec2(r * std::cos(a), r * std::sin(a)), a - 1.5707963f);
		larva->getMainBody()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	};
	auto burnt = [&]() {
		const int id = larva->getStateId();
		return id == LarvaSmallStateId::DeathRunning || id == LarvaSmallStateId::DeathFinished;
	};
	// The motes reach 7.5 m along the beam either way from its middle: 10 deg round the planet.
	for (int facing : {1, 2})
	for (float degrees : {-10.0f, -6.0f, 0.0f, 6.0f, 10.0f})
	{
		SCOPED_TRACE(std::to_string(degrees) + " deg, facing " + std::to_string(facing));
		larva->setFacing(facing);
		pair.leftFloodlight->setState(2);
		pair.rightFloodlight->setState(3);
		liesAt(degrees);
		_frames.stepSeconds(0.5f);
		ASSERT_FALSE(pair.crossingRays->isEnabled());
		EXPECT_FALSE(burnt()) << "the unlit beams burn nothing";
		pair.leftFloodlight->setState(7);
		pair.rightFloodlight->setState(6);
		for (int i = 0; i < 30 && !burnt(); ++i)
		{
			liesAt(degrees);
			_frames.step();
		}
		EXPECT_TRUE(burnt()) << "the lit beams burn a hatchling lying under them";
		// Back to the pool for the next place.
		larva->setEnabled(true);
		larva->setAppearingState();
	}
	// One born in the lit beams takes no light while it comes up, and burns once it crawls.
	liesAt(0.0f);
	larva->setAppearingState();
	for (int i = 0; i < 60 * 8 && !burnt(); ++i)
		_frames.step();
	EXPECT_TRUE(burnt()) << "a hatchling born in the lit beams burns there";
}
} // namespace level16test
