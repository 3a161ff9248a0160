#include "../ContactTestSupport.h"

#include "world/contacts/DamageDamageableContactManager.h"
#include "world/damage/DamageableEntity.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/entities/EntityMessageKind.h"
#include "world/entities/EntityQueueManager.h"

#include <gtest/gtest.h>

using namespace contacttest;

namespace
{
struct SpikeInfo final : DamageInfo
{
	int getType() const override { return DamageType::SpikeDamageInfo; }
};

/// Deals and takes damage, and remembers how.
class Fighter final : public Thing, public DamageEntity, public DamageableEntity
{
public:
	explicit Fighter(b2World* world) : _world(world) {}

	DamageInfo* getDamageInfo(DamageItem* item) override
	{
		++asked;
		if (!answers)
			return nullptr;
		auto* info = new SpikeInfo();
		info->damage = 3.0f;
		// Deliberately wrong: the contact fills in the truth.
		info->damagedFixture = nullptr;
		info->damagingFixture = static_cast<DamageFixtureItem*>(item)->damagedFixture;
		return info;
	}

	void takeDamage(DamageInfo* info) override
	{
		Hit hit;
		hit.type = info->getType();
		hit.damage = info->getDamage();
		hit.damaged = info->damagedFixture;
		hit.damaging = info->damagingFixture;
		hit.points = info->getContactPoints().size();
		hit.insideStep = _world->IsLocked();
		hits.push_back(hit);
	}

	struct Hit
	{
		int type;
		float damage;
		b2Fixture* damaged;
		b2Fixture* damaging;
		size_t points;
		bool insideStep;
	};
	std::vector<Hit> hits;
	int asked = 0;
	bool answers = true;

private:
	b2World* _world;
};

Flags dealer()
{
	Flags f;
	f.damageFixture = true;
	return f;
}

Flags taker()
{
	Flags f;
	f.damageable = true;
	return f;
}
} // namespace

// A dealer box resting on a taker; the creation order decides which fixture is A. The level's
// driver brings the contact rules itself (nothing installed by hand), each of them once.
TEST(DamageContact, HitIsQueuedAndTakenAfterTheStepInBothFixtureOrders)
{
	for (bool dealerFirst : {true, false})
	{
		Level level;
		Fighter spike(level.world.get());
		Fighter victim(level.world.get());
		b2Body* spikeBody = nullptr;
		b2Body* victimBody = nullptr;
		auto makeSpike = [&] {
			spikeBody = spike.own(worldtest::makeBox(level.world.get(), b2_dynamicBody, b2Vec2(0.0f, 1.0f)), false,
			                      dealer());
		};
		auto makeVictim = [&] {
			victimBody = victim.own(worldtest::makeBox(level.world.get(), b2_staticBody, b2Vec2(0.0f, 0.0f)), false,
			                        taker());
		};
		if (dealerFirst)
		{
			makeSpike();
			makeVictim();
		}
		else
		{
			makeVictim();
			makeSpike();
		}
		setGroup(spikeBody);
		setGroup(victimBody);
		spike.init();
		victim.init();

		level.steps(1);
		ASSERT_NE(level.world->GetContactList(), nullptr);
		EXPECT_EQ(level.world->GetContactList()->GetFixtureA()->GetBody() == spikeBody, dealerFirst);
		// Begin and the touching pre-solve of the same step: two questions, two hits.
		ASSERT_EQ(victim.hits.size(), 2u) << dealerFirst;
		for (const Fighter::Hit& hit : victim.hits)
		{
			EXPECT_FALSE(hit.insideStep);
			EXPECT_EQ(hit.type, DamageType::SpikeDamageInfo);
			EXPECT_FLOAT_EQ(hit.damage, 3.0f);
			EXPECT_EQ(hit.damaged, victimBody->GetFixtureList());
			EXPECT_EQ(hit.damaging, spikeBody->GetFixtureList());
			EXPECT_GT(hit.points, 0u);
		}
		EXPECT_TRUE(spike.hits.empty());
		EXPECT_EQ(victim.received, (std::vector<std::string>{EntityMessageKind::DAMAGE_EVENT,
		                                                     EntityMessageKind::DAMAGE_EVENT}));
	}
}

TEST(DamageContact, RulesForNullAnswersSameObjectAndMutualHits)
{
	Level level;
	Flags both;
	both.damageable = both.damageFixture = true;
	Fighter a(level.world.get());
	Fighter b(level.world.get());
	b2Body* bodyA = a.own(worldtest::makeBox(level.world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f)), false, both);
	b2Body* bodyB = b.own(worldtest::makeBox(level.world.get(), b2_staticBody, b2Vec2(0.0f, -0.9f)), false, both);
	setGroup(bodyA);
	setGroup(bodyB);
	a.init();
	b.init();
	level.world->Step(1.0f / 60.0f, 8, 3);
	b2Contact* contact = level.world->GetContactList();
	ASSERT_NE(contact, nullptr);
	ASSERT_EQ(contact->GetFixtureA()->GetBody(), bodyA);
	EntityQueueManager* queue = EntityManager::getInstance()->getQueueManager();
	queue->process();
	a.hits.clear();
	b.hits.clear();

	DamageDamageableContactManager manager;
	// Each fixture both deals and takes: two messages, the first to A.
	manager.preSolve(&a, &b, contact, nullptr);
	ASSERT_EQ(queue->getPendingCount(), 2u);
	queue->process();
	EXPECT_EQ(a.hits.size(), 1u);
	EXPECT_EQ(b.hits.size(), 1u);

	// End and post-solve queue nothing; a dealer answering null neither.
	manager.endContact(&a, &b, contact);
	manager.postSolve(&a, &b, contact, nullptr);
	a.answers = b.answers = false;
	manager.beginContact(&a, &b, contact);
	EXPECT_EQ(queue->getPendingCount(), 0u);

	// One object never hurts itself.
	a.answers = true;
	manager.beginContact(&a, &a, contact);
	EXPECT_EQ(queue->getPendingCount(), 0u);
}

// A kinematic blade and static bodies never get a contact: the blade's dealer asks for the static
// fixtures it overlaps. Each is struck once per list, and only where the filter lets them meet.
TEST(DamageContact, AKinematicBladeStrikesTheStaticFixturesItOverlapsOncePerList)
{
	Level level;
	Fighter blade(level.world.get());
	Fighter wall(level.world.get());
	Fighter shut(level.world.get());
	Fighter far(level.world.get());
	b2Body* bladeBody = makeBody(level.world.get(), b2_kinematicBody, b2Vec2(0.0f, 1.0f));
	addBoxFixture(bladeBody, 0.1f, 0.5f, b2Vec2(0.0f, 0.0f), true);
	blade.own(bladeBody, false, dealer());
	b2Body* wallBody = wall.own(worldtest::makeBox(level.world.get(), b2_staticBody, b2Vec2(0.5f, 1.0f)), false, taker());
	b2Body* shutBody = shut.own(worldtest::makeBox(level.world.get(), b2_staticBody, b2Vec2(-0.5f, 1.0f)), false, taker());
	b2Body* farBody = far.own(worldtest::makeBox(level.world.get(), b2_staticBody, b2Vec2(5.0f, 1.0f)), false, taker());
	setGroup(bladeBody);
	setGroup(wallBody);
	setGroup(shutBody, 2);
	setGroup(farBody);
	for (Fighter* fighter : {&blade, &wall, &shut, &far})
		fighter->init();
	level.steps(2);
	EXPECT_EQ(level.world->GetContactList(), nullptr) << "no contact between a kinematic and a static body";
	EXPECT_TRUE(wall.hits.empty());

	std::vector<b2Fixture*> struck;
	DamageDamageableContactManager::applyToStaticOverlaps(bladeBody, struck);
	DamageDamageableContactManager::applyToStaticOverlaps(bladeBody, struck);
	level.steps(1);
	ASSERT_EQ(wall.hits.size(), 1u);
	EXPECT_EQ(wall.hits[0].damaged, wallBody->GetFixtureList());
	EXPECT_EQ(wall.hits[0].damaging, bladeBody->GetFixtureList());
	EXPECT_TRUE(shut.hits.empty()) << "its filter keeps the blade out";
	EXPECT_TRUE(far.hits.empty());
	EXPECT_TRUE(blade.hits.empty());

	// A fresh list (the next swing) strikes again.
	struck.clear();
	DamageDamageableContactManager::applyToStaticOverlaps(bladeBody, struck);
	level.steps(1);
	EXPECT_EQ(wall.hits.size(), 2u);
}
