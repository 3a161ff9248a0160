/*
 * Runs setupLevel on small levels and checks what it has wired up: state storage, physics
 * stepping, music faders, gravity handlers, processing groups and the karma callback. Some tests
 * then step the finished level and follow the order of handlers, world step and entity passes
 * within an update. The fixture drops the shared EntityManager around each test, and tests that
 * build two logics drop it in between as well. Each test releases its logic itself, since the
 * fixture keeps no pointer to it.
 */
#include "../LevelLogicTestSupport.h"

#include "app/state/StateFileStorage.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "level/logic/ThirdChapterPlanetLevelLogic.h"
#include "media/music/MusicFader.h"
#include "media/music/MusicFadersManager.h"
#include "objects/GravityPoint.h"
#include "support/FrameStepper.h"
#include "content/statistics/GameStatistics.h"
#include "world/entities/EntityManager.h"
#include "world/entities/LogicEntity.h"
#include "world/entities/ProcessingObjectsManager.h"
#include "level/handlers/GravityHandler.h"
#include "world/physics/PhysicsHandler.h"
#include "world/properties/BodyProperties.h"

#include <box2d/box2d.h>

#include <gtest/gtest.h>

#include <deque>

using namespace leveltest;

namespace levellogicsetuptest
{
constexpr float kLevelLogicSetupStep = 1.0f / 60.0f;

struct LevelLogicSetupFader final : MusicFader
{
	explicit LevelLogicSetupFader(WorldObjectProperties* properties) { setMainProperties(properties); }
};

// Set-up goes by the type in the record and not by this class: an instance made from a Box record
// gets no gravity handler.
struct Gravity final : GravityPoint
{
	explicit Gravity(WorldObjectProperties* properties) { setMainProperties(properties); }
};

/// Records what the dynamic body's height was in each pass of the fixed step.
struct PassRecorder final : LogicEntity
{
	b2Body* body = nullptr;
	std::vector<std::pair<std::string, float>>* log = nullptr;
	// Leaves no entry, so the log holds only the handler, post-step and interpolation passes.
	void fixedUpdate(float) override {}
	void postStepUpdate(float) override { log->emplace_back("post", body->GetPosition().y); }
	void interpolationUpdate(float) override { log->emplace_back("interp", body->GetPosition().y); }
};

// Logs the height the handler sees, and keeps the last step length to show whether it gets the
// frame time or the fixed step.
struct BodyHandler final : LogicHandler
{
	b2Body* body = nullptr;
	std::vector<std::pair<std::string, float>>* log = nullptr;
	float dt = 0.0f;
	bool start() override { return true; }
	bool stop() override { return true; }
	void update(float step) override
	{
		dt = step;
		log->emplace_back("handler", body->GetPosition().y);
	}
};

/// Updated every frame at the default priority, like the level world.
class FrameProbe final : public engine::Node
{
public:
	explicit FrameProbe(std::vector<std::string>* log) : _log(log) {}
	void update(float) override { _log->push_back("node"); }

private:
	std::vector<std::string>* _log;
};

struct LevelLogicSetup : ::testing::Test
{
	FrameStepper frames;
	/// Records the objects point at; they outlive the level.
	std::deque<WorldObjectProperties> records;
	TestLevel level;

	// Hands out a pointer into the deque. Appending leaves earlier elements in place, so pointers
	// given out before stay valid, which a vector would not promise.
	WorldObjectProperties* record(const std::string& name, const std::string& type, int id)
	{
		records.emplace_back(name, type, "MainBody", "", 0, id, "");
		return &records.back();
	}

	void SetUp() override { EntityManager::destroyInstance(); }
	void TearDown() override { EntityManager::destroyInstance(); }
};

TEST_F(LevelLogicSetup, RegistersSavedObjectsAndDrivesPhysics)
{
	NamedObject* saved = level.add(new NamedObject("Crate", "Box", 1, true));
	level.add(new NamedObject("Decor", "Picture", 2, false));
	TestLevelLogic* logic = level.makeLogic();
	logic->setupLevel();

	// The key is also the stem of the file name checked below, so building it differently would
	// leave existing checkpoint files unfound.
	EXPECT_EQ(logic->getStateKey(), "TestLevel_3");
	ASSERT_NE(logic->getStateStorage(), nullptr);
	EXPECT_TRUE(logic->isStateSaved());
	const std::string path = logic->getStateStorage()->getFilePath();
	EXPECT_NE(path.find("TestLevel_3.lv_cp"), std::string::npos) << path;
	ASSERT_NE(logic->getPhysicsStepper(), nullptr);
	// The logic is an entity itself, registered during set-up.
	EXPECT_TRUE(EntityManager::getInstance()->contains(logic));

	// Only objects that save are in the checkpoint: the crate, and the input listener's mode.
	std::vector<ObjectState*> states = logic->getStateStorage()->collectStates();
	EXPECT_EQ(states.size(), 2u);
	// The collected states belong to the caller.
	for (ObjectState* state : states)
		delete state;
	(void)saved;
	logic->release();
}

TEST_F(LevelLogicSetup, FixedStepFrameRunsHandlersBeforeThePhysicsStep)
{
	TestLevelLogic* logic = level.makeLogic();
	b2BodyDef def;
	// Only a dynamic body falls, and its changing height tells whether a pass ran before or after
	// the world step.
	def.type = b2_dynamicBody;
	def.position.Set(0.0f, 10.0f);
	b2Body* body = level.content->getPhysicsWorld()->CreateBody(&def);
	b2CircleShape circle;
	circle.m_radius = 0.5f;
	body->CreateFixture(&circle, 1.0f);
	logic->setupLevel();

	std::vector<std::pair<std::string, float>> log;
	auto* handler = new BodyHandler();
	handler->body = body;
	handler->log = &log;
	logic->addLogicHandler(handler);
	PassRecorder recorder;
	recorder.body = body;
	recorder.log = &log;
	EntityManager::getInstance()->add(&recorder);

	// A frame of 1/30 s holds two steps of 1/60 s. Each gives a handler and a post entry, and one
	// interpolation entry closes the frame, which makes five.
	logic->update(1.0f / 30.0f);
	ASSERT_EQ(log.size(), 5u);
	EXPECT_EQ(log[0].first, "handler");
	EXPECT_FLOAT_EQ(log[0].second, 10.0f) << "the handler steps before the world does";
	EXPECT_EQ(log[1].first, "post");
	// The world step between the two entries has let the body fall.
	EXPECT_LT(log[1].second, 10.0f);
	EXPECT_EQ(log[2].first, "handler");
	// Nothing moves the body between the end of one step and the handler pass of the next.
	EXPECT_FLOAT_EQ(log[2].second, log[1].second);
	EXPECT_EQ(log[3].first, "post");
	EXPECT_EQ(log[4].first, "interp");
	// The handler gets the fixed step of 1/60 s, not the frame time of 1/30 s.
	EXPECT_FLOAT_EQ(handler->dt, kLevelLogicSetupStep);

	// More than five whole steps of time: five run, the rest is dropped.
	log.clear();
	// 0.2 s would be about twelve steps of 1/60 s.
	logic->update(0.2f);
	int handlerSteps = 0;
	for (const auto& entry : log)
		handlerSteps += entry.first == "handler" ? 1 : 0;
	EXPECT_EQ(handlerSteps, 5);
	// The recorder lives on the stack, so it has to leave the manager before the test returns. The
	// handler needs no such step because the logic owns it.
	EntityManager::getInstance()->remove(&recorder);
	logic->release();
}

TEST_F(LevelLogicSetup, LevelUpdateRunsAfterOtherNodesOfTheFrame)
{
	std::vector<std::string> log;
	engine::Scene* scene = frames.runScene();
	scene->addChild(level.world);
	auto* probe = new FrameProbe(&log);
	scene->addChild(probe);
	probe->scheduleUpdate();
	// The scene holds the probe from here on.
	probe->release();
	TestLevelLogic* logic = level.makeLogic();
	level.world->addChild(logic);
	level.world->setContentUser(logic);
	// The world keeps its child alive, so the test gives up its own reference here and must not
	// release the logic again at the end.
	logic->release();
	logic->setupLevel();
	auto* handler = new RecordingHandler(&log, "handler");
	logic->addLogicHandler(handler);

	// Drops what set-up may have logged, so that the first and last entries belong to the frame
	// below.
	log.clear();
	frames.step(1);
	ASSERT_FALSE(log.empty());
	EXPECT_EQ(log.front(), "node");
	// The level has to come after nodes of default priority; at the same priority its place would
	// depend on the order of registration.
	EXPECT_EQ(log.back(), "handler");
	frames.step(3);
	// A lower bound only, as a frame need not yield exactly one fixed step.
	EXPECT_GE(handler->updates, 3);
}

TEST_F(LevelLogicSetup, CheckpointFileIsNotLoadedWithoutCheckpointObjects)
{
	NamedObject* crate = level.add(new NamedObject("Crate", "Box", 1, true));
	{
		TestLevelLogic* logic = level.makeLogic();
		logic->setupLevel();
		crate->value = 42;
		logic->getStateStorage()->save();
		logic->getStateStorage()->waitForWrites();
		EXPECT_TRUE(logic->hasCheckpointSave());
		logic->release();
	}
	// Stands for a fresh start of the level: with the crate back at 0, a 42 can only come from the
	// file.
	EntityManager::destroyInstance();
	crate->value = 0;
	TestLevelLogic* logic = level.makeLogic();
	logic->setupLevel();
	EXPECT_EQ(crate->loads, 0) << "a level without checkpoint objects starts from its scene";
	EXPECT_EQ(crate->value, 0);

	// The checkpoint reload goes through the same storage.
	EXPECT_TRUE(logic->getStateStorage()->load());
	EXPECT_EQ(crate->loads, 1);
	EXPECT_EQ(crate->value, 42);
	// Removed so that no later run of a level with this key finds it.
	logic->getStateStorage()->removeFile();
	logic->release();
}

TEST_F(LevelLogicSetup, MusicFadersAreManagedOnlyWhenTheLevelHasThem)
{
	{
		TestLevelLogic* logic = level.makeLogic();
		logic->setupLevel();
		// No manager is made for a level without faders, so users of getMusicFaders have to expect
		// null.
		EXPECT_EQ(logic->getMusicFaders(), nullptr);
		logic->release();
	}
	EntityManager::destroyInstance();
	LevelLogicSetupFader* fader = level.add(new LevelLogicSetupFader(record("Fader", "MusicFader", 1)));
	TestLevelLogic* logic = level.makeLogic();
	logic->setupLevel();
	MusicFadersManager* manager = logic->getMusicFaders();
	ASSERT_NE(manager, nullptr);
	// Set-up also links each fader back to the manager; here the single fader is checked.
	EXPECT_EQ(fader->getMusicFadersManager(), manager);
	// The fader and the manager are both in the checkpoint, beside the input listener's mode.
	std::vector<ObjectState*> states = logic->getStateStorage()->collectStates();
	EXPECT_EQ(states.size(), 3u);
	bool managerSaved = false;
	for (ObjectState* state : states)
	{
		// The manager's state is recognised by a key it writes, so renaming that key fails here.
		managerSaved = managerSaved || state->getState().isMember("_musicVolumeValue");
		delete state;
	}
	EXPECT_TRUE(managerSaved);

	// A fade runs as a level handler to its end; a second one is cut short by the level ending.
	// The manager owns its fades, so neither may be deleted twice.
	const size_t wired = logic->getRunningHandlers().size();
	manager->fadeMusic(0.1f, 1.0f, 0.0f);
	EXPECT_EQ(logic->getRunningHandlers().size(), wired + 1);
	// The fade goes from 1 to 0 in 0.1 s, about six steps of 1/60 s; ten passes leave a margin for
	// rounding.
	for (int i = 0; i < 10; ++i)
		logic->updateLogicHandlers(kLevelLogicSetupStep);
	EXPECT_FLOAT_EQ(manager->getMusicFactor(), 0.0f);
	EXPECT_EQ(logic->getRunningHandlers().size(), wired);
	// One step into a fade of one second, the release below finds it still running.
	manager->fadeMusic(1.0f, 0.0f, 1.0f);
	logic->updateLogicHandlers(kLevelLogicSetupStep);
	logic->release();
}

TEST_F(LevelLogicSetup, KarmaCallbackLivesOnlyWithTheLevel)
{
	TestLevelLogic* logic = level.makeLogic();
	logic->setupLevel();
	EXPECT_TRUE(static_cast<bool>(GameStatistics::getInstance()->karmaChangedCallback));
	logic->release();
	EXPECT_FALSE(static_cast<bool>(GameStatistics::getInstance()->karmaChangedCallback));
	// The statistics outlive the level. A callback left in place would be called here, after its
	// logic is gone.
	GameStatistics::getInstance()->addKarma("LevelLogicSetupTag", 1);
}

TEST_F(LevelLogicSetup, EveryGravityPointGetsItsOwnHandler)
{
	level.add(new Gravity(record("PointA", "Gravity", 1)));
	level.add(new Gravity(record("PointB", "Gravity", 2)));
	// Has the class and the name of a gravity point but the type Box, so two handlers are expected
	// for three objects.
	level.add(new Gravity(record("Gravity", "Box", 3)));
	TestLevelLogic* logic = level.makeLogic();
	logic->setupLevel();
	int gravityHandlers = 0;
	// Counts by class, because set-up adds other handlers to the same list.
	for (LogicHandler* handler : logic->getRunningHandlers())
		gravityHandlers += dynamic_cast<GravityHandler*>(handler) ? 1 : 0;
	EXPECT_EQ(gravityHandlers, 2);
	EXPECT_EQ(logic->getVideoScene(), nullptr) << "platformer levels make their own";
	logic->release();
}

TEST_F(LevelLogicSetup, ThirdChapterLevelWithoutAuraSetsUpWithoutIt)
{
	// makeLogic builds a TestLevelLogic, so this class is created by hand and given the level info
	// before setupLevel.
	auto* logic = new ThirdChapterPlanetLevelLogic(level.world);
	logic->setLevelInfo(level.info.get());
	logic->setupLevel();
	EXPECT_NE(logic->getVideoScene(), nullptr) << "planet levels get their video scene";
	EXPECT_EQ(logic->getLightAura(), nullptr);
	int hooked = 0;
	logic->lightFlashHook = [&]() { ++hooked; };
	logic->onLightFlash();
	// Without an aura the flash ends before it reaches the hook, and must not fail on the null
	// aura.
	EXPECT_EQ(hooked, 0);
	logic->release();
}

TEST_F(LevelLogicSetup, ProcessingGroupsTagObjectsByWhereTheyLie)
{
	// Adds an object with one body at the given position. The bodies have to exist before
	// setupLevel, which sorts the objects by where they lie; a null group leaves the object
	// untagged.
	auto addAt = [&](const std::string& name, const b2Vec2& position, const char* group) {
		auto* object = level.add(new NamedObject(name, "Box", 1, false));
		b2BodyDef def;
		def.position = position;
		object->addBody(level.content->getPhysicsWorld()->CreateBody(&def),
		                new BodyProperties(name, "Box", "MainBody", "", 0, 1, false, false, "", "", "", ""));
		if (group)
			object->addProcessingGroup(group);
		return object;
	};
	NamedObject* far = addAt("Far", b2Vec2(40.0f, 0.0f), nullptr);
	NamedObject* near = addAt("Near", b2Vec2(1.0f, 0.0f), nullptr);
	// Lies at the same place as Far, so only the tag can account for the different result: set-up
	// leaves the object's groups as they were.
	NamedObject* excluded = addAt("Excluded", b2Vec2(40.0f, 0.0f), "NOT_PROCESS");
	TestLevelLogic* logic = level.makeLogic();
	logic->setupLevel();
	ASSERT_NE(logic->getProcessingManager(), nullptr);
	EXPECT_FALSE(far->getProcessingGroups().empty()) << "a far object lies in a sector";
	EXPECT_TRUE(near->getProcessingGroups().empty()) << "nothing close to the origin is switched";
	EXPECT_EQ(excluded->getProcessingGroups(), std::set<std::string>{"NOT_PROCESS"});
	// The names put on objects and those the manager lists have to agree.
	for (const std::string& group : far->getProcessingGroups())
		EXPECT_TRUE(logic->getProcessingManager()->getAllGroups().count(group)) << group;
	logic->release();
}
} // namespace levellogicsetuptest
