// The world layer reaches the level world, the contact rules and the fall zones only through
// hooks the game installs; without them it must stay quiet rather than crash.
#include "../WorldTestSupport.h"

#include "contacts/ContactManagerTable.h"
#include "objects/triggers/FallBody.h"
#include "world/contacts/DefaultPreContactSimmetricManager.h"
#include "world/contacts/ObjectPhysicsSimmetricContactHelper.h"
#include "world/objects/LevelObjectServices.h"
#include "world/objects/ObjectType.h"
#include "world/physics/FallZoneHooks.h"

#include <box2d/box2d.h>

#include <gtest/gtest.h>

namespace worldhookstest
{
/// Takes the installed hooks away for one test and puts the game's back after it.
class WorldWithoutHooks : public ::testing::Test
{
protected:
	// Only the services pointer is read back and kept. The rules installer and the fall zone hooks
	// are cleared without being saved, so TearDown has to name their functions again.
	void SetUp() override
	{
		_services = LevelObjectServices::get();
		LevelObjectServices::install(nullptr);
		ObjectPhysicsSimmetricContactHelper::setRulesInstaller(nullptr);
		FallZoneHooks::install(nullptr, nullptr);
	}
	// The hooks are set through static calls and outlive the fixture, so leaving them empty would
	// carry over into later tests of the same process. gtest runs this even after a failed
	// assertion in the test body.
	void TearDown() override
	{
		LevelObjectServices::install(_services);
		ObjectPhysicsSimmetricContactHelper::setRulesInstaller(&ContactManagerTable::install);
		FallZoneHooks::install(&FallBody::captureOverlappingFixtures, &FallBody::acceptsGroundHit);
	}

private:
	LevelObjectServices* _services = nullptr;
};

// Calls that would hand out a sound, a vibration or the acts handler must give null here. The two
// void calls at the end pass simply by returning.
TEST_F(WorldWithoutHooks, ObjectHasNoSoundsVibrationsOrActs)
{
	auto world = worldtest::makeWorld();
	worldtest::TestObject object;
	b2Body* body = worldtest::makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	object.addBody(body, nullptr);
	ASSERT_TRUE(object.init());

	EXPECT_EQ(object.getActsHandler(), nullptr);
	EXPECT_EQ(object.playSound("any", true), nullptr);
	EXPECT_EQ(object.createSoundOnBody(body, "any", false), nullptr);
	EXPECT_EQ(object.playSoundAt(b2Vec2(1.0f, 1.0f), "any", true), nullptr);
	EXPECT_EQ(object.vibrateAt(b2Vec2(1.0f, 1.0f), 0.5f, true, 1.0f, 0.5f, 1.0f, 0.5f), nullptr);
	EXPECT_EQ(object.playSoundCommand("any"), nullptr);
	object.runAct(nullptr);
	object.addViewToLayer();
}

TEST_F(WorldWithoutHooks, NoZonesMeansEveryGroundHitCounts)
{
	b2Filter hit;
	b2Filter moving;
	EXPECT_TRUE(FallZoneHooks::acceptsGroundHit(b2Vec2(0.0f, 0.0f), hit, moving));
}

// The order matters: bare is made and registered while the installer is null and ends up with no
// managers for the pair, while game is made and registered after the installer is set and has
// some.
TEST_F(WorldWithoutHooks, ContactRulesComeOnlyFromTheInstaller)
{
	ObjectPhysicsSimmetricContactHelper bare;
	bare.registerDefaultManagers();
	EXPECT_TRUE(bare.getDefaultManager()->managersFor(ObjectType::Player, ObjectType::Planet).empty());

	// TearDown installs the same function again, so setting it here leaves nothing behind.
	ObjectPhysicsSimmetricContactHelper::setRulesInstaller(&ContactManagerTable::install);
	ObjectPhysicsSimmetricContactHelper game;
	game.registerDefaultManagers();
	EXPECT_FALSE(game.getDefaultManager()->managersFor(ObjectType::Player, ObjectType::Planet).empty());
}
} // namespace worldhookstest
