#include "../ContactTestSupport.h"

#include "world/contacts/OneSidePlatformObjectContactManager.h"
#include "world/contacts/OneSidePlatformInfo.h"
#include "world/entities/EntityMessageKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace contacttest;

namespace
{
/// A platform at `position`, its solid side facing away along the body's +y, the sensor zone
/// under it (body axes).
struct Platform
{
	Thing owner;
	b2Body* body = nullptr;
	b2Fixture* main = nullptr;
	b2Fixture* sensor = nullptr;

	Platform(b2World* world, b2Vec2 position, float angle, const std::string& mainType = "OneSidePlatformMainFixture")
	{
		body = makeBody(world, b2_staticBody, position, angle);
		main = addBoxFixture(body, 3.0f, 0.2f, b2Vec2(0.0f, 0.0f));
		sensor = addBoxFixture(body, 3.0f, 1.0f, b2Vec2(0.0f, -1.2f), true);
		setGroup(body);
		Flags flags;
		flags.oneSided = true;
		owner.ownBody(body, false);
		owner.ownFixture(main, mainType, 4, flags);
		owner.ownFixture(sensor, "OneSidePlatformSensorFixture", 4, flags);
		owner.init();
	}

	size_t landings() const
	{
		return static_cast<size_t>(std::count(owner.received.begin(), owner.received.end(),
		                                      std::string(EntityMessageKind::ONE_SIDE_PLATFORM_CONTACT)));
	}
};

struct Crate
{
	Thing owner;
	b2Body* body;
	Crate(b2World* world, b2Vec2 position, b2Vec2 velocity)
	{
		body = owner.own(worldtest::makeBox(world, b2_dynamicBody, position), true);
		body->SetLinearVelocity(velocity);
		setGroup(body);
		owner.init();
	}
};
} // namespace

TEST(OneSidePlatform, RisingBodyPassesAndFallingBodyLands)
{
	Level level;
	Platform platform(level.world.get(), b2Vec2(0.0f, 5.0f), 0.0f);
	Crate riser(level.world.get(), b2Vec2(0.0f, 2.0f), b2Vec2(0.0f, 12.0f));
	float highest = riser.body->GetPosition().y;
	for (int i = 0; i < 180; ++i)
	{
		level.steps(1);
		highest = std::max(highest, riser.body->GetPosition().y);
	}
	EXPECT_GT(highest, 6.0f);
	// Came back down onto the top and stays there.
	EXPECT_NEAR(riser.body->GetPosition().y, 5.7f, 0.05f);
	EXPECT_GT(platform.landings(), 0u);

	Level again;
	Platform other(again.world.get(), b2Vec2(0.0f, 5.0f), 0.0f);
	Crate faller(again.world.get(), b2Vec2(0.0f, 8.0f), b2Vec2(0.0f, 0.0f));
	// Asleep, it would get no pre-solve (and the platform no message).
	faller.body->SetSleepingAllowed(false);
	again.steps(120);
	EXPECT_NEAR(faller.body->GetPosition().y, 5.7f, 0.05f);
	const size_t landed = other.landings();
	EXPECT_GT(landed, 0u);
	// Resting on it: one landing message per step.
	again.steps(10);
	EXPECT_EQ(other.landings(), landed + 10);
	ASSERT_NE(other.owner.getOneSidePlatform(other.main), nullptr);
	EXPECT_FALSE(other.owner.getOneSidePlatform(other.main)->isPassing(&faller.owner));
}

TEST(OneSidePlatform, OnARadialPlanetUpIsAwayFromTheGravityPoint)
{
	// The platform under the gravity point, turned over: its solid side faces away from the point.
	Level level(b2Vec2(0.0f, 0.0f), true, -10.0f);
	Platform platform(level.world.get(), b2Vec2(0.0f, -5.0f), b2_pi);
	Crate faller(level.world.get(), b2Vec2(0.0f, -8.0f), b2Vec2(0.0f, 0.0f));
	Crate riser(level.world.get(), b2Vec2(2.0f, -2.5f), b2Vec2(0.0f, -11.0f));
	float farthest = 0.0f;
	for (int i = 0; i < 180; ++i)
	{
		level.steps(1);
		farthest = std::min(farthest, riser.body->GetPosition().y);
	}
	EXPECT_NEAR(faller.body->GetPosition().y, -5.7f, 0.05f);
	EXPECT_LT(farthest, -6.0f);
	EXPECT_NEAR(riser.body->GetPosition().y, -5.7f, 0.05f);
}

TEST(OneSidePlatform, RegisteredFixturePassesUntilItLeavesTheSensor)
{
	Level level;
	Platform platform(level.world.get(), b2Vec2(0.0f, 5.0f), 0.0f);
	Crate crate(level.world.get(), b2Vec2(0.0f, 8.0f), b2Vec2(0.0f, 0.0f));
	level.steps(120);
	ASSERT_NEAR(crate.body->GetPosition().y, 5.7f, 0.05f);
	OneSidePlatformInfo* record = platform.owner.getOneSidePlatform(platform.main);
	OneSidePlatformObjectContactManager::registerContactObject(record, crate.body->GetFixtureList());
	EXPECT_TRUE(crate.body->IsAwake());
	EXPECT_TRUE(record->isPassing(&crate.owner));
	// Drops through, passes the sensor zone and is gone from the record.
	level.steps(90);
	EXPECT_LT(crate.body->GetPosition().y, 2.0f);
	EXPECT_FALSE(record->isPassing(&crate.owner));
	EXPECT_TRUE(record->contacts.empty());
}

TEST(OneSidePlatform, FlaggedFixtureWithoutARecordIsAnOrdinaryFixture)
{
	Level level;
	Platform platform(level.world.get(), b2Vec2(0.0f, 5.0f), 0.0f, "Plank");
	ASSERT_EQ(platform.owner.getOneSidePlatform(platform.main), nullptr);
	// From below it blocks, as any solid fixture does, and nobody is told.
	Crate riser(level.world.get(), b2Vec2(0.0f, 4.0f), b2Vec2(0.0f, 0.0f));
	level.steps(60);
	EXPECT_LT(riser.body->GetPosition().y, 4.31f);
	Crate faller(level.world.get(), b2Vec2(2.5f, 8.0f), b2Vec2(0.0f, 0.0f));
	level.steps(120);
	EXPECT_NEAR(faller.body->GetPosition().y, 5.7f, 0.05f);
	EXPECT_EQ(platform.landings(), 0u);
}

// The owner forgets its body before destroying it, so no end event reaches the platform; a body
// made afterwards (most likely in the freed memory) must not inherit the passing.
TEST(OneSidePlatform, PassingBodyDestroyedWithoutItsEndEventIsForgotten)
{
	for (bool sameOwner : {true, false})
	{
		Level level;
		Platform platform(level.world.get(), b2Vec2(0.0f, 5.0f), 0.0f);
		Crate ghost(level.world.get(), b2Vec2(0.0f, 3.5f), b2Vec2(0.0f, 0.0f));
		ghost.body->SetGravityScale(0.0f);
		level.steps(2);
		OneSidePlatformInfo* record = platform.owner.getOneSidePlatform(platform.main);
		ASSERT_TRUE(record->isPassing(&ghost.owner));

		ghost.owner.destroyBodies();
		EXPECT_FALSE(record->isPassing(&ghost.owner)) << sameOwner;
		EXPECT_TRUE(record->contacts.empty()) << sameOwner;

		Crate other(level.world.get(), b2Vec2(0.0f, 8.0f), b2Vec2(0.0f, 0.0f));
		Thing* owner = &other.owner;
		b2Body* faller = other.body;
		if (sameOwner)
		{
			// The ghost's object takes a new body of its own.
			faller = ghost.owner.own(worldtest::makeBox(level.world.get(), b2_dynamicBody, b2Vec2(2.0f, 8.0f)), true);
			setGroup(faller);
			ghost.owner.init();
			owner = &ghost.owner;
		}
		level.steps(120);
		EXPECT_NEAR(faller->GetPosition().y, 5.7f, 0.05f) << sameOwner;
		EXPECT_FALSE(record->isPassing(owner)) << sameOwner;
	}
}

TEST(OneSidePlatform, PassingEntriesArePerObjectAndNeverEmpty)
{
	OneSidePlatformInfo record;
	Thing a, b;
	auto* one = reinterpret_cast<b2Fixture*>(0x10);
	auto* two = reinterpret_cast<b2Fixture*>(0x20);
	record.addPassingFixture(&a, one);
	record.addPassingFixture(&a, two);
	EXPECT_TRUE(record.hasPassingFixture(&a, one));
	// Asking about another object creates nothing.
	EXPECT_FALSE(record.hasPassingFixture(&b, one));
	EXPECT_EQ(record.contacts.size(), 1u);

	record.removePassingFixture(&a, one);
	EXPECT_TRUE(record.isPassing(&a));
	record.removePassingFixture(&a, two);
	EXPECT_FALSE(record.isPassing(&a));
	EXPECT_TRUE(record.contacts.empty());

	// A destroyed fixture leaves every record it was in, and takes an emptied entry with it.
	record.addPassingFixture(&b, one);
	DestroyedFixtureListener::forgetFixtureEverywhere(one);
	EXPECT_TRUE(record.contacts.empty());
}
