/*
 * Checks that setting up a level creates one fright manager that knows the level's cowards and
 * stimuli, and that the manager frightens by distance on each logic step. Small test objects with
 * real physics bodies take both roles, so moving a body changes the outcome of the next step.
 * Objects join the level before the setup, which does the collecting.
 */
#include "../LevelLogicTestSupport.h"

#include "objects/cowardly/CowardlyObject.h"
#include "objects/cowardly/CowardlyStimulusObjectManager.h"
#include "player/contracts/StimulusObject.h"

#include <box2d/box2d.h>

#include <gtest/gtest.h>

using namespace leveltest;

namespace
{
/// A named object with a body of its own at a point.
class BodyObject : public NamedObject
{
public:
	BodyObject(const std::string& name, int id, PhysicsWorld* physics, float x)
		: NamedObject(name, name, id, false)
	{
		b2BodyDef def;
		def.position.Set(x, 0.0f);
		_body = physics->CreateBody(&def);
	}
	// The stimulus and the coward both take their position from this body, so moving it with
	// SetTransform moves what the manager measures.
	b2Body* getMainBody() override { return _body; }

private:
	b2Body* _body = nullptr;
};

/// Frightens from its body's origin, always, as the player does.
class Stimulus final : public BodyObject, public StimulusObject
{
public:
	using BodyObject::BodyObject;
	engine::Vec2 getStimulusPosition() override
	{
		return engine::Vec2(getMainBody()->GetPosition().x, getMainBody()->GetPosition().y);
	}
	bool isStimulating() override { return true; }
};

/// Frightened once, then calm no more.
class Coward final : public BodyObject, public CowardlyObject
{
public:
	Coward(const std::string& name, int id, PhysicsWorld* physics, float x, float radius)
		: BodyObject(name, id, physics, x)
	{
		_radius = radius;
	}
	void frighten() override { ++frights; }
	engine::Vec2 getCowardPosition() override
	{
		return engine::Vec2(getMainBody()->GetPosition().x, getMainBody()->GetPosition().y);
	}
	// After the first fright the coward refuses more, so a count of 1 stays 1 however many steps
	// follow.
	bool canBeFrightened() override { return frights == 0; }
	int frights = 0;
};

// Returns the first manager among the running handlers, or null when the setup started none.
CowardlyStimulusObjectManager* findManager(TestLevelLogic* logic)
{
	for (LogicHandler* handler : logic->getRunningHandlers())
		if (auto* manager = dynamic_cast<CowardlyStimulusObjectManager*>(handler))
			return manager;
	return nullptr;
}
} // namespace

TEST(LevelLogicCowardly, SetUpRunsOneFrightManagerOverTheLevelsCowardsAndStimuli)
{
	TestLevel level;
	PhysicsWorld* physics = level.content->getPhysicsWorld();
	// The stimulus at 1.5 is inside this coward's radius of 2, while the far one at 6 is 4.5 away
	// and out of reach.
	auto* near = level.add(new Coward("Near", 1, physics, 0.0f, 2.0f));
	auto* player = level.add(new Stimulus("Player", 2, physics, 1.5f));
	auto* far = level.add(new Coward("Far", 3, physics, 6.0f, 2.0f));
	TestLevelLogic* logic = level.makeLogic();
	logic->setupLevel();

	CowardlyStimulusObjectManager* manager = findManager(logic);
	ASSERT_NE(manager, nullptr);
	// The search above stops at the first match, so a second manager would go unnoticed without
	// this count.
	int managers = 0;
	for (LogicHandler* handler : logic->getRunningHandlers())
		managers += dynamic_cast<CowardlyStimulusObjectManager*>(handler) ? 1 : 0;
	EXPECT_EQ(managers, 1);
	EXPECT_EQ(manager->getCowards(), (std::vector<CowardlyObject*>{near, far}));
	ASSERT_EQ(manager->getStimuli().size(), 1u);
	const engine::Vec2 at = manager->getStimuli()[0]->getStimulusPosition();
	EXPECT_FLOAT_EQ(at.x, 1.5f);

	logic->updateLogicHandlers(1.0f / 60.0f);
	EXPECT_EQ(near->frights, 1);
	EXPECT_EQ(far->frights, 0);

	// The player walks up to the far one: frightened exactly at its radius.
	player->getMainBody()->SetTransform(b2Vec2(4.0f, 0.0f), 0.0f);
	// The stimulus now stands at 4, which is 6 - 4 = 2 from the far coward. That equals its
	// radius, so the limit itself counts as within reach.
	logic->updateLogicHandlers(1.0f / 60.0f);
	EXPECT_EQ(near->frights, 1);
	EXPECT_EQ(far->frights, 1);
	logic->release();
}

TEST(LevelLogicCowardly, ALevelWithoutStimuliStillGetsItsManager)
{
	TestLevel level;
	auto* coward = level.add(new Coward("Alone", 1, level.content->getPhysicsWorld(), 0.0f, 1.0f));
	TestLevelLogic* logic = level.makeLogic();
	logic->setupLevel();
	CowardlyStimulusObjectManager* manager = findManager(logic);
	ASSERT_NE(manager, nullptr);
	EXPECT_TRUE(manager->getStimuli().empty());
	// A step over an empty stimulus list must pass and frighten nobody.
	logic->updateLogicHandlers(1.0f / 60.0f);
	EXPECT_EQ(coward->frights, 0);
	logic->release();
}
