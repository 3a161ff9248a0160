/*
 * Checks how contacts between two world objects are routed: a pair with its own manager goes to
 * that manager alone, and other pairs go through the general managers that may act on their types.
 * Some tests fill a bare helper with Recorder managers and compare the log of calls; others use
 * the helper of a Level's driver and look at what the game's rules do to the contact, the message
 * queue or a falling box. Touch supplies a real Box2D contact, made by one world step before a
 * test sends events by hand.
 */
#include "../ContactTestSupport.h"

#include "player/Player.h"
#include "player/PlayerStateController.h"

#include "world/contacts/DefaultPreContactSimmetricManager.h"
#include "world/contacts/ObjectPhysicsSimmetricContactHelper.h"
#include "world/entities/EntityMessageKind.h"
#include "world/entities/EntityQueueManager.h"
#include "world/objects/ObjectType.h"

#include <gtest/gtest.h>

#include <box2d/box2d.h>

using namespace contacttest;

namespace
{
// Writes its name and the event to a shared log, so a test can read which managers ran and in what
// order. The log is held by pointer and must outlive the helper; the tests declare it before the
// helper, so it is destroyed after it.
struct Recorder final : ObjectSimmetricContactManager
{
	std::vector<std::string>* log;
	std::string name;
	/// The one type this manager acts on (0: every pair).
	int only = 0;
	Recorder(std::vector<std::string>* l, std::string n, int onlyType = 0) : log(l), name(std::move(n)), only(onlyType)
	{
	}
	bool mayActOn(int typeA, int typeB) const override { return only == 0 || typeA == only || typeB == only; }
	void beginContact(BaseWorldObject*, BaseWorldObject*, b2Contact*) override { log->push_back(name + " begin"); }
	void endContact(BaseWorldObject*, BaseWorldObject*, b2Contact*) override { log->push_back(name + " end"); }
	void preSolve(BaseWorldObject*, BaseWorldObject*, b2Contact*, const b2Manifold*) override
	{
		log->push_back(name + " pre");
	}
};

/// Two overlapping boxes owned by objects of the given types, with their contact made.
struct Touch
{
	// The level comes first among the members: its constructor replaces the EntityManager before
	// the two objects exist, and they are destroyed before it removes the manager again.
	Level level;
	Thing first;
	Thing second;
	b2Contact* contact = nullptr;

	Touch(int typeFirst, int typeSecond) : first(typeFirst), second(typeSecond)
	{
		// Boxes of half size 0.5 with centres 0.9 apart overlap by 0.1, so the first step finds
		// them touching.
		b2Body* a = first.own(worldtest::makeBox(level.world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f)), false);
		b2Body* b = second.own(worldtest::makeBox(level.world.get(), b2_staticBody, b2Vec2(0.0f, -0.9f)), false);
		setGroup(a);
		setGroup(b);
		first.init();
		second.init();
		// Groups are set and objects initialised before this step, because the contact is created,
		// filtered and passed through the game's rules within it. Those rules may already queue
		// messages or switch the contact off.
		level.world->Step(1.0f / 60.0f, 8, 3);
		// Each body has one fixture, so the list holds at most this one contact; it is null if the
		// pair made none.
		contact = level.world->GetContactList();
	}
};
} // namespace

TEST(ContactRouter, PairKeyIsTheSameForBothOrders)
{
	// The value fits s(s+1)/2 plus the smaller type, where s is the sum of both: 151 * 152 / 2 +
	// 47 = 11476 + 47 = 11523. Sum and smaller type are the same in either order.
	EXPECT_EQ(ObjectPhysicsSimmetricContactHelper::pairKey(47, 104), 11523);
	EXPECT_EQ(ObjectPhysicsSimmetricContactHelper::pairKey(104, 47), 11523);
	EXPECT_EQ(ObjectPhysicsSimmetricContactHelper::pairKey(0, 0), 0);
}

TEST(ContactRouter, RegisteredPairSkipsTheGeneralManagers)
{
	Touch touch(ObjectType::Player, ObjectType::CheckPoint);
	ASSERT_NE(touch.contact, nullptr);
	std::vector<std::string> log;
	ObjectPhysicsSimmetricContactHelper helper;
	helper.registerManager(ObjectType::CheckPoint, ObjectType::Player, new Recorder(&log, "pair"));
	helper.getDefaultManager()->addGeneralManager(new Recorder(&log, "g1"));
	helper.getDefaultManager()->addGeneralManager(new Recorder(&log, "g2"));

	helper.dispatch(&touch.first, &touch.second, touch.contact, ContactEventBegin, nullptr, nullptr);
	helper.dispatch(&touch.second, &touch.first, touch.contact, ContactEventPreSolve, nullptr, nullptr);
	EXPECT_EQ(log, (std::vector<std::string>{"pair begin", "pair pre"}));

	// Any other pair runs every general manager in order, for every event.
	log.clear();
	Thing other(ObjectType::Dog);
	helper.dispatch(&touch.first, &other, touch.contact, ContactEventBegin, nullptr, nullptr);
	helper.dispatchEnd(&touch.first, &other, touch.contact);
	// An event kind with no handler must reach no manager and do no harm: the expected log has
	// begin and end entries only.
	helper.dispatch(&touch.first, &other, touch.contact, static_cast<ContactEventKind>(7), nullptr, nullptr);
	EXPECT_EQ(log, (std::vector<std::string>{"g1 begin", "g2 begin", "g1 end", "g2 end"}));
}

TEST(ContactRouter, CreaturePairsAreSwitchedOffInEitherOrder)
{
	struct Case
	{
		int a, b;
		bool enabled;
	};
	// The last two rows are the counterexamples: a rule that switched off every pair would pass
	// all the others.
	const Case cases[] = {
		{ObjectType::Dog, ObjectType::Player, false},
		{ObjectType::Player, ObjectType::Dog, false},
		{ObjectType::Unborn, ObjectType::OtherBro, false},
		{ObjectType::Priest, ObjectType::Headless, false},
		{ObjectType::LarvaSmall, ObjectType::BossLarva, false},
		{ObjectType::Pit, ObjectType::Door, false},
		{ObjectType::Player, ObjectType::DefaultObject, true},
		{ObjectType::Priest, ObjectType::Spider, true},
	};
	for (const Case& c : cases)
	{
		Touch touch(c.a, c.b);
		ASSERT_NE(touch.contact, nullptr);
		// The step inside Touch already ran the game's rules and may have switched the contact
		// off. Switching it on again makes the result come from this dispatch alone.
		touch.contact->SetEnabled(true);
		auto* helper = touch.level.driver->getContactHelper();
		helper->dispatch(&touch.first, &touch.second, touch.contact, ContactEventPreSolve, nullptr, nullptr);
		EXPECT_EQ(touch.contact->IsEnabled(), c.enabled) << c.a << " / " << c.b;
	}
}

TEST(ContactRouter, PlayerOnDogPileQueuesOneMessagePerTouchingStep)
{
	Touch touch(ObjectType::DogPile, ObjectType::Player);
	auto* helper = touch.level.driver->getContactHelper();
	EntityQueueManager* queue = EntityManager::getInstance()->getQueueManager();
	// The step that made the contact already told the pile once.
	queue->process();
	EXPECT_EQ(touch.first.received.size(), 1u);
	touch.first.received.clear();
	// Counted after the first message is gone, so the difference is what the two dispatches add:
	// one each, not merged, although the objects are swapped in the second.
	const size_t before = queue->getPendingCount();
	helper->dispatch(&touch.first, &touch.second, touch.contact, ContactEventPreSolve, nullptr, nullptr);
	helper->dispatch(&touch.second, &touch.first, touch.contact, ContactEventPreSolve, nullptr, nullptr);
	EXPECT_EQ(queue->getPendingCount(), before + 2);
	queue->process();
	EXPECT_EQ(touch.first.received, (std::vector<std::string>{EntityMessageKind::PLAYER_DOG_PILE_CONTACT,
	                                                          EntityMessageKind::PLAYER_DOG_PILE_CONTACT}));
	EXPECT_TRUE(touch.second.received.empty());
}

namespace
{
// Its update does nothing, so the player stays in the given state for as long as the level runs.
struct FixedState final : PlayerStateController
{
	explicit FixedState(PlayerStateTypeId t) : type(t) {}
	void update(float) override {}
	PlayerStateTypeId getStateType() override { return type; }
	PlayerStateTypeId type;
};
} // namespace

// A box dropped on the player: propped up while it lives, through it while it lies dead or
// falls hard. Only the three kinds of objects the rule names fall through.
TEST(ContactRouter, DeadPlayerLetsBoxesThrough)
{
	struct Case
	{
		PlayerStateTypeId state;
		int otherType;
		bool through;
	};
	// The first two rows differ only in the state, and the second and last only in the object
	// type, so the table shows that both decide the outcome.
	const Case cases[] = {
		{PlayerStateTypeId::Standing, ObjectType::DraggableBox, false},
		{PlayerStateTypeId::Dead, ObjectType::DraggableBox, true},
		{PlayerStateTypeId::FallingHard, ObjectType::JumpMushroom, true},
		{PlayerStateTypeId::LandingHard, ObjectType::SlowGates, true},
		{PlayerStateTypeId::Dead, ObjectType::DefaultObject, false},
	};
	for (const Case& c : cases)
	{
		Level level;
		Player player;
		b2Body* playerBody = worldtest::makeBox(level.world.get(), b2_staticBody, b2Vec2(0.0f, 0.0f));
		setGroup(playerBody);
		player.addBody(playerBody, bodyRecord("MainBody", false));
		player.addFixture(playerBody->GetFixtureList(), fixtureRecord("Main", 0, Flags()));
		player.init();
		player.setState(new FixedState(c.state));
		Thing box(c.otherType);
		b2Body* boxBody = box.own(worldtest::makeBox(level.world.get(), b2_dynamicBody, b2Vec2(0.0f, 2.0f)), true);
		setGroup(boxBody);
		box.init();
		// Two seconds of game time. The box has a gap of 1.0 to fall before it meets the player,
		// about 0.45 s at gravity 10; falling freely it would drop about 20, far below the -1.0
		// limit.
		level.steps(120);
		const float y = boxBody->GetPosition().y;
		if (c.through)
		{
			EXPECT_LT(y, -1.0f) << static_cast<int>(c.state) << " / " << c.otherType;
		}
		else
		{
			// A resting box has its centre two half sizes above the player's, 0.5 + 0.5 = 1.0; the
			// tolerance covers the small overlap Box2D allows in resting contacts.
			EXPECT_NEAR(y, 1.0f, 0.05f) << static_cast<int>(c.state) << " / " << c.otherType;
		}
	}
}

// Whichever of the two is fixture A, the particles hear of the hit and the planet hears nothing.
TEST(ContactRouter, ParticleOnThePlanetTellsTheParticles)
{
	for (bool particlesFirst : {true, false})
	{
		Touch touch(particlesFirst ? ObjectType::PhysicsParticles : ObjectType::Planet,
		            particlesFirst ? ObjectType::Planet : ObjectType::PhysicsParticles);
		ASSERT_NE(touch.contact, nullptr);
		Thing& particles = particlesFirst ? touch.first : touch.second;
		Thing& planet = particlesFirst ? touch.second : touch.first;
		// No event is dispatched by hand here: the step inside Touch queued the message, and
		// process delivers it.
		EntityManager::getInstance()->getQueueManager()->process();
		EXPECT_EQ(particles.received, (std::vector<std::string>{EntityMessageKind::HIT_PHYSICS_PARTICLE}))
			<< particlesFirst;
		EXPECT_TRUE(planet.received.empty());
	}
}

// Each pair runs the general managers that may act on it, in the chain's order; the routes follow
// managers added after the first contact.
TEST(ContactRouter, GeneralManagersRunOnlyOnPairsTheyMayActOn)
{
	Touch touch(ObjectType::DefaultObject, ObjectType::DefaultObject);
	ASSERT_NE(touch.contact, nullptr);
	std::vector<std::string> log;
	ObjectPhysicsSimmetricContactHelper helper;
	helper.getDefaultManager()->addGeneralManager(new Recorder(&log, "all"));
	// Acts only where a Dog is involved, so it drops out of the third dispatch below and the log
	// has 3 + 3 + 2 = 8 entries.
	helper.getDefaultManager()->addGeneralManager(new Recorder(&log, "dogs", ObjectType::Dog));
	helper.getDefaultManager()->addGeneralManager(new Recorder(&log, "last"));
	Thing dog(ObjectType::Dog);

	helper.dispatch(&touch.first, &dog, touch.contact, ContactEventPreSolve, nullptr, nullptr);
	helper.dispatch(&dog, &touch.first, touch.contact, ContactEventPreSolve, nullptr, nullptr);
	helper.dispatch(&touch.first, &touch.second, touch.contact, ContactEventPreSolve, nullptr, nullptr);
	EXPECT_EQ(log, (std::vector<std::string>{"all pre", "dogs pre", "last pre", "all pre", "dogs pre", "last pre",
	                                         "all pre", "last pre"}));

	log.clear();
	// This pair was already routed above; the new manager must still join its route, last in the
	// chain.
	helper.getDefaultManager()->addGeneralManager(new Recorder(&log, "added"));
	helper.dispatch(&touch.first, &touch.second, touch.contact, ContactEventBegin, nullptr, nullptr);
	// The Dog pair was also routed through the general managers before. A manager of its own must
	// replace that route, so only "pair" answers.
	helper.registerManager(ObjectType::Dog, ObjectType::DefaultObject, new Recorder(&log, "pair"));
	helper.dispatch(&touch.first, &dog, touch.contact, ContactEventBegin, nullptr, nullptr);
	EXPECT_EQ(log, (std::vector<std::string>{"all begin", "last begin", "added begin", "pair begin"}));
}

// Pairs whose keys share a slot of the recent-routes cache still reach their own managers, however
// they alternate.
TEST(ContactRouter, PairsSharingACacheSlotKeepTheirOwnRoutes)
{
	Touch touch(ObjectType::DefaultObject, ObjectType::DefaultObject);
	ASSERT_NE(touch.contact, nullptr);
	std::vector<std::string> log;
	ObjectPhysicsSimmetricContactHelper helper;
	helper.getDefaultManager()->addGeneralManager(new Recorder(&log, "general"));
	// Type 1 with 10 and type 2 with 124: keys 67 and 8003, both 3 modulo 64.
	ASSERT_EQ(ObjectPhysicsSimmetricContactHelper::pairKey(1, 10) % 64,
	          ObjectPhysicsSimmetricContactHelper::pairKey(2, 124) % 64);
	helper.registerManager(1, 10, new Recorder(&log, "first"));
	Thing one(1), ten(10), two(2), other(124);
	// The second round asks for each pair after the other has used the slot. A lookup that went by
	// the slot without comparing the whole key would give one pair the other's manager.
	for (int i = 0; i < 2; ++i)
	{
		helper.dispatch(&one, &ten, touch.contact, ContactEventPreSolve, nullptr, nullptr);
		helper.dispatch(&two, &other, touch.contact, ContactEventPreSolve, nullptr, nullptr);
	}
	EXPECT_EQ(log, (std::vector<std::string>{"first pre", "general pre", "first pre", "general pre"}));
}

// The game's own table: for pairs without a manager of their own, the precomputed route leaves the
// contact and the message queue exactly as the whole chain of general managers does.
TEST(ContactRouter, RoutesOfTheGameTableMatchTheWholeChain)
{
	struct Outcome
	{
		bool enabled;
		float friction;
		size_t queued;
	};
	const std::pair<int, int> pairs[] = {
		{ObjectType::DefaultObject, ObjectType::DefaultObject},
		{ObjectType::Dog, ObjectType::Player},
		{ObjectType::Dog, ObjectType::BreakableBarrier},
		{ObjectType::Headless, ObjectType::Spider},
		{ObjectType::LarvaSmall, ObjectType::BossLarva},
		{ObjectType::Player, ObjectType::LarvaSmall},
		{ObjectType::Priest, ObjectType::Headless},
		{ObjectType::Unborn, ObjectType::OtherBro},
		{ObjectType::OtherBro, ObjectType::BossPrincess},
		{ObjectType::BossPrincess, ObjectType::Player},
		{ObjectType::PhysicsParticles, ObjectType::Planet},
		{ObjectType::Planet, ObjectType::PhysicsParticles},
		{ObjectType::PhysicsParticles, ObjectType::PhysicsParticles},
		{ObjectType::DraggableBox, ObjectType::Planet},
		{ObjectType::DraggableBox, ObjectType::PrismaticMotorsPlatform},
		{ObjectType::FallBody, ObjectType::Player},
		{ObjectType::CustomEventBody, ObjectType::DefaultObject},
		{ObjectType::Teleport, ObjectType::DraggableBox},
		{ObjectType::SpriteInventoryObject, ObjectType::Planet},
		{ObjectType::Player, ObjectType::JumpMushroom},
		{ObjectType::Tentacles, ObjectType::Player},
		{ObjectType::Planet, ObjectType::Player},
		{ObjectType::Spider, ObjectType::Spider},
		{ObjectType::Player, ObjectType::Spider},
		{ObjectType::Spider, ObjectType::DraggableBox},
	};
	EntityQueueManager* queue = nullptr;
	// Every run builds its own Touch, so both paths start from the same state. The queue is
	// fetched anew each time, because the Level in Touch replaces the EntityManager it comes from.
	auto run = [&queue](int a, int b, bool routed) {
		Touch touch(a, b);
		queue = EntityManager::getInstance()->getQueueManager();
		// Delivers what the creating step queued, so those messages do not count towards the
		// outcome.
		queue->process();
		b2Contact* contact = touch.contact;
		contact->SetEnabled(true);
		// Two fixtures of friction 0.6 mix to 0.6 in Box2D, so 0.25 differs from the normal value
		// and shows whether a manager wrote the friction.
		contact->SetFriction(0.25f);
		const size_t before = queue->getPendingCount();
		ObjectPhysicsSimmetricContactHelper* helper = touch.level.driver->getContactHelper();
		if (routed)
		{
			helper->dispatch(&touch.first, &touch.second, contact, ContactEventBegin, nullptr, nullptr);
			helper->dispatch(&touch.first, &touch.second, contact, ContactEventPreSolve, nullptr, nullptr);
			helper->dispatchPostSolve(&touch.first, &touch.second, contact, nullptr);
		}
		else
		{
			// Calls the chain directly, past the helper's routes, with the same three events in
			// the same order as the branch above.
			DefaultPreContactSimmetricManager* chain = helper->getDefaultManager();
			chain->beginContact(&touch.first, &touch.second, contact);
			chain->preSolve(&touch.first, &touch.second, contact, nullptr);
			chain->postSolve(&touch.first, &touch.second, contact, nullptr);
		}
		return Outcome{contact->IsEnabled(), contact->GetFriction(), queue->getPendingCount() - before};
	};
	for (const auto& pair : pairs)
	{
		const Outcome routed = run(pair.first, pair.second, true);
		const Outcome chained = run(pair.first, pair.second, false);
		EXPECT_EQ(routed.enabled, chained.enabled) << pair.first << " / " << pair.second;
		EXPECT_EQ(routed.friction, chained.friction) << pair.first << " / " << pair.second;
		EXPECT_EQ(routed.queued, chained.queued) << pair.first << " / " << pair.second;
	}
}
