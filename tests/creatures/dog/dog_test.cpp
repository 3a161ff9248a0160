/*
 * Exercises the dog without its behaviour unit: reading of properties, damage and death, turning,
 * biting, checkpoints and contact with the player. DogFixture loads a level and puts the dog into
 * the standing state itself, since no handler is there to start it. Tests then send numbered
 * events or blows and step frames, because damage cooldowns, bites and turns all advance with
 * time. Frames run at 60 a second, so 30 of them make the 0.5 s that the cooldown lasts.
 */
#include "../CreatureSceneSupport.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogBiteStateController.h"
#include "creatures/dog/DogDeadStateController.h"
#include "creatures/dog/DogMovingStateController.h"
#include "creatures/dog/DogSitStateController.h"
#include "creatures/dog/DogStandingStateController.h"
#include "creatures/dog/DogTakeDamageStateController.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "contacts/creatures/DogObjectContactManager.h"
#include "world/contacts/DamageDamageableContactManager.h"
#include "world/damage/DamageType.h"
#include "world/damage/TypedDamageInfo.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

using namespace creaturescene;

namespace
{
// Gives no direction, and the dog then faces left, which the jaw and bite tests rely on.
const char* const kDogGuard = R"({"InitialState": "STAND", "Life": 2.0, "WalkSpeed": 2.0, "RunSpeed": 4.0})";

/// A dog standing on the planet a quarter turn from the player, with its skeleton running.
struct DogFixture
{
	// If the dog is not found the constructor stops early and leaves the pointer null, so tests
	// check it before use. Sensor jaws are asked for only where the jaws must overlap the player.
	explicit DogFixture(const std::string& properties = kDogGuard, float dogAngle = 1.2f, bool sensorJaws = false)
	{
		CreatureScene planet;
		planet.addDog("Dog1", 1, dogAngle, properties, sensorJaws);
		level = std::make_unique<CreatureLevel>(planet.scene);
		dog = level->find<Dog>("Dog1");
		if (!dog)
			return;
		level->follow(dog->getSkeleton());
		dog->setState(new DogStandingStateController());
	}

	void blow(int kind, float damage, int serial = 1)
	{
		// The damage info lives only for this call. Tests that strike again pass a new serial
		// number.
		PlayerAttackDamageInfo info(nullptr, kind, serial);
		info.damage = damage;
		dog->takeDamage(&info);
	}

	std::unique_ptr<CreatureLevel> level;
	Dog* dog = nullptr;
};
} // namespace

TEST(Dog, ReadsItsPartsAndPropertiesAndWaitsHiddenUntilItsHandlerStartsIt)
{
	DogFixture f(R"({"InitialState": "SOMEWHERE", "Direction": "RIGHT", "MinGrowlNumber": 2})");
	ASSERT_NE(f.dog, nullptr);
	EXPECT_EQ(f.dog->getType(), 113);
	EXPECT_EQ(f.dog->getInitialState(), Dog::kInitialSit) << "an unknown name sits";
	EXPECT_EQ(f.dog->getInitialDirection(), 2);
	EXPECT_EQ(f.dog->getMinGrowlNumber(), 2);
	// Only the minimum was given, so the maximum of 5 is the default.
	EXPECT_EQ(f.dog->getMaxGrowlNumber(), 5);
	ASSERT_NE(f.dog->getSkeleton(), nullptr);
	ASSERT_NE(f.dog->getLeftJawBody(), nullptr);
	EXPECT_LT(f.dog->getSkeleton()->getScaleX(), 0.0f) << "facing right mirrors the art";

	// A dog outside any level, never given a state, reports 15 and must take an event without a
	// state to pass it to.
	Dog plain;
	EXPECT_EQ(plain.getStateId(), 15);
	plain.handleEvent(2, nullptr); /* no state: nothing */
	EXPECT_FALSE(plain.isDying());
}

TEST(Dog, BlowsWithinTheCooldownCountOnceAndTrapsSquashAtAnyLife)
{
	DogFixture f;
	ASSERT_NE(f.dog, nullptr);
	int deaths = 0;
	f.dog->onDeath = [&deaths] { ++deaths; };

	// 20 frames are about 0.33 s, still inside the opening 0.5 s. The 15 that follow bring it to
	// about 0.58 s, and the same blow then takes life from 2 to 1.
	f.level->frames(20);
	f.blow(2, 1.0f);
	EXPECT_FLOAT_EQ(f.dog->getLife(), 2.0f) << "the first 0.5 s of updates ignore blows";

	f.level->frames(15);
	f.blow(2, 1.0f);
	EXPECT_FLOAT_EQ(f.dog->getLife(), 1.0f);
	EXPECT_EQ(f.dog->getStateId(), 8);
	EXPECT_EQ(f.level->started("DOG_SHOVEL_DAMAGE"), 1);
	EXPECT_EQ(f.level->started("DOG_WHINE"), 1);

	f.level->frames(24);
	f.blow(0, 0.5f, 2);
	EXPECT_FLOAT_EQ(f.dog->getLife(), 1.0f) << "0.4 s after the counted blow";
	f.level->frames(6);
	// Puts the dog back into the damage state in case it has already left it, so that the next
	// blow surely lands during that state. Life must drop while the whine count stays the same.
	f.dog->setState(new DogTakeDamageStateController());
	const int whines = f.level->started("DOG_WHINE");
	f.blow(0, 0.5f, 3);
	EXPECT_FLOAT_EQ(f.dog->getLife(), 0.5f) << "0.5 s after it counts";
	EXPECT_EQ(f.level->started("DOG_WHINE"), whines) << "taking damage is not restarted";

	TypedDamageInfo none(DamageType::TrapDamageInfo, 0.0f);
	f.dog->takeDamage(&none);
	EXPECT_EQ(deaths, 0) << "no damage, no effect";

	// The damage of 0.1 is below the 0.5 life left, and no frame has passed since the last counted
	// blow. Neither the cooldown nor the remaining life holds back a trap.
	TypedDamageInfo trap(DamageType::TrapDamageInfo, 0.1f);
	f.dog->takeDamage(&trap);
	EXPECT_EQ(deaths, 1) << "within the cooldown and far from lethal, a trap still kills";
	EXPECT_EQ(f.dog->getStateId(), 12);
	EXPECT_TRUE(f.dog->isDying());
	EXPECT_FALSE(f.dog->isEnabled());
	EXPECT_EQ(f.level->started("DOG_TRAP_SQUASH"), 1);
	f.level->frames(25);
	EXPECT_EQ(f.dog->getStateId(), 12);
	EXPECT_NEAR(f.dog->getSkeleton()->getScaleY(), 0.0f, 1e-4f) << "flattened";
	EXPECT_TRUE(f.dog->isDying()) << "lying dead still counts as dying";
	f.dog->takeDamage(&trap);
	EXPECT_EQ(deaths, 1) << "the dead ignore everything";
}

TEST(Dog, KillsEndInTheDeadStateOfTheirKind)
{
	struct Case
	{
		// The kind matters only for player attacks; the cage case ignores it.
		int type;
		int kind;
		int dying;
		int dead;
	};
	const Case cases[] = {
		{DamageType::PlayerAttackDamageInfo, 0, 11, 11},
		{DamageType::PlayerAttackDamageInfo, 4, 13, 13},
		{DamageType::CageFallDamageInfo, 0, 12, 12},
	};
	for (const Case& c : cases)
	{
		DogFixture f(R"({"Life": 1.0})");
		ASSERT_NE(f.dog, nullptr);
		// One frame more than the 30 that make up the opening 0.5 s, so the killing blow counts.
		f.level->frames(31);
		if (c.type == DamageType::PlayerAttackDamageInfo)
			f.blow(c.kind, 1.0f);
		else
		{
			TypedDamageInfo cage(c.type, 1.0f);
			f.dog->takeDamage(&cage);
		}
		EXPECT_EQ(f.dog->getStateId(), c.dying) << "kind " << c.kind;
		// A blow takes the life down to 0, while a falling cage kills outright and leaves it at 1.
		EXPECT_FLOAT_EQ(f.dog->getLife(), c.type == DamageType::PlayerAttackDamageInfo ? 0.0f : 1.0f);
		f.level->frames(60);
		// Dying and dead share one state number in all three cases, so the number cannot tell
		// whether the dying part is over. The controller's class can.
		auto* dead = dynamic_cast<DogDeadStateController*>(f.dog->getCurrentState());
		ASSERT_NE(dead, nullptr) << "kind " << c.kind;
		EXPECT_EQ(dead->getStateId(), c.dead);
		EXPECT_FALSE(f.dog->getMainBody()->IsEnabled());
		EXPECT_EQ(f.dog->getSkeleton()->getOpacity(), c.dead == 13 ? 0 : 255);
	}
}

TEST(Dog, TheJawOnTheFacingSideIsOnAndAMoveTheOtherWayTurnsItFirst)
{
	DogFixture f;
	ASSERT_NE(f.dog, nullptr);
	f.level->frames(2);
	EXPECT_TRUE(f.dog->getLeftJawBody()->IsEnabled());
	EXPECT_FALSE(f.dog->getRightJawBody()->IsEnabled());
	const b2Vec2 head = f.dog->getLeftJawBody()->GetPosition();
	// The dot product with the body's own x axis gives the jaw's sideways offset whatever the
	// dog's tilt on the planet. Negative means left.
	EXPECT_LT(b2Dot(head - f.dog->getMainBody()->GetPosition(), f.dog->getMainBody()->GetTransform().q.GetXAxis()),
	          0.0f)
		<< "the left jaw sits at the head, ahead of a dog facing left";

	// The pace travels as a pointer to a float: 0.5 walks and 1.0 runs. Event 1 moves right and
	// event 0 left.
	float walk = 0.5f;
	f.dog->handleEvent(1, &walk);
	EXPECT_EQ(f.dog->getStateId(), 9) << "turn first";
	ASSERT_TRUE(f.level->until([&] { return f.dog->getStateId() == 2; }, 120));
	EXPECT_EQ(f.dog->getFacing(), 2) << "standing, facing the new side; the move is not remembered";
	// The facing has changed already; the jaws are given one more frame to switch over.
	f.level->frames(1);
	EXPECT_TRUE(f.dog->getRightJawBody()->IsEnabled());
	EXPECT_FALSE(f.dog->getLeftJawBody()->IsEnabled());

	f.dog->handleEvent(1, &walk);
	EXPECT_EQ(f.dog->getStateId(), 4);
	float odd = 0.7f;
	f.dog->handleEvent(1, &odd);
	EXPECT_EQ(f.dog->getStateId(), 4) << "an unknown pace keeps the walk";
	// Comparing x works because the dog starts at angle 1.2, short of the quarter turn at about
	// 1.57, so moving right still raises x. Half a second at speed 2 covers about 1 metre.
	const float before = f.dog->getMainBody()->GetPosition().x;
	f.level->frames(30);
	EXPECT_GT(f.dog->getMainBody()->GetPosition().x, before) << "walking right round the planet";
}

TEST(Dog, OnlyAnOpenBiteHurts)
{
	DogFixture f;
	ASSERT_NE(f.dog, nullptr);
	EXPECT_EQ(f.dog->getDamageInfo(nullptr), nullptr);
	f.dog->handleEvent(7, nullptr);
	auto* bite = dynamic_cast<DogBiteStateController*>(f.dog->getCurrentState());
	ASSERT_NE(bite, nullptr);
	bool opened = false;
	// Samples once per frame until the bite ends, or for 40 frames at most, since the jaws are
	// open for only part of it. The caller owns each damage info, hence the unique_ptr.
	for (int i = 0; i < 40 && f.dog->getStateId() == 6; ++i)
	{
		std::unique_ptr<DamageInfo> info(f.dog->getDamageInfo(nullptr));
		if (info)
		{
			opened = true;
			EXPECT_EQ(info->getType(), 24);
			EXPECT_FLOAT_EQ(info->getDamage(), 1.0f);
		}
		f.level->frames(1);
	}
	EXPECT_TRUE(opened);
	EXPECT_EQ(f.level->started("DOG_BITE_1"), 1);
	EXPECT_EQ(f.dog->getStateId(), 2) << "one bite, then it stands";
}

namespace
{
/// Whether the player's body lies in the dog's facing (left) jaw.
bool playerInLeftJaw(DogFixture& f)
{
	// Compares against the player's main body, so a touch on some other body does not count.
	for (b2Fixture* touched : DamageDamageableContactManager::sensorOverlaps(f.dog->getLeftJawBody()))
		if (touched->GetBody() == f.level->player->getMainBody())
			return true;
	return false;
}
} // namespace

// The jaws (sensors, as in the levels) rest on the player before the bite: the touch began
// harmless, and the bite still lands when it opens.
TEST(Dog, AStandingBiteHurtsAPlayerAlreadyInItsJaws)
{
	// At 0.07 the dog stands just to the right of the player and faces left, which puts its left
	// jaw over him.
	DogFixture f(kDogGuard, 0.07f, true);
	ASSERT_NE(f.dog, nullptr);
	ASSERT_NE(f.level->player, nullptr);
	f.level->follow(f.level->player->getSkeleton());
	// The overlap must have begun before the bite, so the contacts get a few frames to form and
	// the harmless touch is checked first.
	f.level->frames(10);
	ASSERT_TRUE(playerInLeftJaw(f)) << "the player stands in the dog's jaws";
	ASSERT_FALSE(f.level->player->isDead()) << "standing by, the dog does not hurt";

	f.dog->handleEvent(7, nullptr);
	ASSERT_EQ(f.dog->getStateId(), 6);
	EXPECT_TRUE(f.level->until([&] { return f.level->player->isDead(); }, 40)) << "the bite lands";
}

// The same for a lunge that opens with the jaws already on him: pressed against him, the dog
// cannot carry them onto him afresh.
TEST(Dog, ADashBiteHurtsAPlayerAlreadyInItsJaws)
{
	// The standing guard's properties plus a dash speed for the lunge.
	DogFixture f(R"({"InitialState": "STAND", "Life": 2.0, "WalkSpeed": 2.0, "RunSpeed": 4.0, "DashSpeed": 6.0})",
	             0.07f, true);
	ASSERT_NE(f.dog, nullptr);
	ASSERT_NE(f.level->player, nullptr);
	f.level->follow(f.level->player->getSkeleton());
	f.level->frames(10);
	ASSERT_TRUE(playerInLeftJaw(f)) << "the player stands in the dog's jaws";
	ASSERT_FALSE(f.level->player->isDead());

	f.dog->handleEvent(8, nullptr);
	ASSERT_EQ(f.dog->getStateId(), 7);
	EXPECT_TRUE(f.level->until([&] { return f.level->player->isDead(); }, 60)) << "the lunge lands";
}

TEST(Dog, ACheckpointRebuildsTheStateByTheLoadTable)
{
	DogFixture f;
	ASSERT_NE(f.dog, nullptr);
	float run = 1.0f;
	f.dog->handleEvent(0, &run);
	ASSERT_EQ(f.dog->getStateId(), 5);
	const Json::Value saved = savedState(f.dog);
	EXPECT_EQ(saved["State"], 5);
	EXPECT_EQ(saved["Direction"], 1);
	EXPECT_TRUE(saved["IsEnabled"].asBool());
	EXPECT_TRUE(saved["Animation"]["Visible"].asBool());

	DogFixture other;
	ASSERT_NE(other.dog, nullptr);
	// Sitting differs from both the fixture's standing and the saved running, so the state found
	// afterwards can only come from the record.
	other.dog->setState(new DogSitStateController());
	loadState(other.dog, saved);
	EXPECT_EQ(other.dog->getStateId(), 5) << "running again, the same way";
	EXPECT_EQ(other.dog->getFacing(), 1);
	EXPECT_FLOAT_EQ(other.dog->getLife(), 2.0f);

	// A dog saved biting comes back biting, even when the load finds it sitting.
	other.dog->setState(new DogSitStateController());
	Json::Value biting = saved;
	biting["State"] = 6;
	loadState(other.dog, biting);
	EXPECT_EQ(other.dog->getStateId(), 6);
	biting["State"] = 7;
	other.dog->setState(new DogSitStateController());
	loadState(other.dog, biting);
	EXPECT_EQ(other.dog->getStateId(), 7);

	// State 13 is the death that hides the body, so the load must bring back zero opacity as well
	// as the state.
	Json::Value dead = saved;
	dead["State"] = 13;
	dead["IsEnabled"] = false;
	loadState(other.dog, dead);
	EXPECT_EQ(other.dog->getStateId(), 13);
	EXPECT_FALSE(other.dog->isEnabled());
	EXPECT_EQ(other.dog->getSkeleton()->getOpacity(), 0);

	loadState(other.dog, Json::Value("not a record"));
	EXPECT_EQ(other.dog->getStateId(), 13) << "a bad record changes nothing";
	// The record still says the animation is visible, yet an unknown state number leaves the dog
	// stateless and hidden.
	Json::Value unknown = saved;
	unknown["State"] = 42;
	loadState(other.dog, unknown);
	EXPECT_EQ(other.dog->getStateId(), 15);
	EXPECT_FALSE(other.dog->getSkeleton()->isVisible());
}

TEST(DogContacts, ADogPassesThroughThePlayerWhicheverComesFirst)
{
	DogFixture f(kDogGuard, 0.0f);
	ASSERT_NE(f.dog, nullptr);
	f.level->frames(2);
	b2Contact* contact = nullptr;
	// Finds the touching contact between the two main bodies. Other neighbours, and pairs whose
	// boxes merely come near each other, are passed over.
	for (b2ContactEdge* edge = f.dog->getMainBody()->GetContactList(); edge; edge = edge->next)
		if (edge->other == f.level->player->getMainBody() && edge->contact->IsTouching())
			contact = edge->contact;
	ASSERT_NE(contact, nullptr) << "the dog stands inside the player";
	// Box2D enables a contact again whenever it updates it, so finding it off after a step means
	// that the pre-solve callback switched it off during that step.
	EXPECT_FALSE(contact->IsEnabled()) << "switched off in the step";

	DogObjectContactManager manager;
	// Pointers to the common base class let either object fill either place in the conditional
	// expressions below.
	BaseWorldObject* dog = f.dog;
	BaseWorldObject* player = f.level->player;
	for (bool dogFirst : {true, false})
	{
		// Switched on again before each call, so each order has to switch it off by itself.
		contact->SetEnabled(true);
		manager.preSolve(dogFirst ? dog : player, dogFirst ? player : dog, contact, nullptr);
		EXPECT_FALSE(contact->IsEnabled()) << (dogFirst ? "dog first" : "player first");
	}
	contact->SetEnabled(true);
	manager.preSolve(player, player, contact, nullptr);
	EXPECT_TRUE(contact->IsEnabled()) << "no dog in the pair";
}
