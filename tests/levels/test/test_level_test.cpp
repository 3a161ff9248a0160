/*
 * Builds the test level and checks the creatures in it: they are found under their names as the
 * expected classes, the headless wakes and approaches a player put near it, and the level can put
 * the player beside each listed creature. Each test calls build() first, since the world, the
 * level logic and the log it reads come from that call. Objects are then looked up by name, time
 * moves on only through _frames, and distances are taken between main bodies.
 */
#include "support/ScriptedLevelFixture.h"

#include "creatures/armormonster/ArmorMonster.h"
#include "creatures/dog/Dog.h"
#include "creatures/flymonster/FlyMonster.h"
#include "creatures/headless/Headless.h"
#include "creatures/headless/HeadlessEvent.h"
#include "levels/test/TestLevelLogic.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

#include <set>
#include <string>

using namespace scriptedlevel;

namespace testlevel
{
class TestLevelScript : public ScriptedLevelFixture<TestLevelLogic>
{
protected:
	TestLevelScript() : ScriptedLevelFixture(100, "lvlTest.xml", "lvlTest.json") {}

	// Gives -1 when the player or either body is missing. That fails the lower bounds the tests
	// set, such as more than 2.0, but it also passes an upper bound and ends a loop that waits for
	// the gap to shrink.
	float distanceToPlayer(b2Body* body) const
	{
		auto* player = find<Player>("Player");
		b2Body* playerBody = player ? player->getMainBody() : nullptr;
		return playerBody && body ? (playerBody->GetPosition() - body->GetPosition()).Length() : -1.0f;
	}
};
} // namespace testlevel

using testlevel::TestLevelScript;

TEST_F(TestLevelScript, EveryCreatureIsBuiltAsItsClassWithItsCompanionsAndNothingIsMissing)
{
	TestLevelLogic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(1.0f);

	auto* headless = find<Headless>("Headless1");
	auto* dog = find<Dog>("Dog1");
	auto* armour = find<ArmorMonster>("Armor1");
	auto* flier = find<FlyMonster>("Flier1");
	ASSERT_NE(headless, nullptr);
	ASSERT_NE(dog, nullptr);
	ASSERT_NE(armour, nullptr);
	ASSERT_NE(flier, nullptr);
	EXPECT_FALSE(headless->isInert());
	EXPECT_FALSE(armour->isInert());
	EXPECT_FALSE(flier->isInert());
	EXPECT_NE(dog->getSkeleton(), nullptr);
	// The set-ups found each creature's named emitters.
	EXPECT_NE(headless->bloodHitParticles, nullptr);
	EXPECT_NE(headless->bloodDeadParticles, nullptr);
	EXPECT_NE(headless->partsParticles, nullptr);
	EXPECT_NE(dog->bloodHitParticles, nullptr);
	EXPECT_NE(dog->partsParticles, nullptr);
	EXPECT_NE(armour->hitParticles, nullptr);
	EXPECT_NE(armour->weakGroundHitParticles, nullptr);
	EXPECT_NE(flier->hitParticles, nullptr);
	EXPECT_NE(flier->partsParticles, nullptr);
	EXPECT_NE(logSinceBuild().find("TestLevelLogic - creatures: 1 headless, 1 dog, 1 armour, 1 flier"),
	          std::string::npos);
	// The test level is no shipped level, so the known gaps cannot list its misses: these are the
	// ones it shares with the shipped levels (the dogs' blood) and its box's picture, which the
	// shipped levels are to gain; anything else still fails.
	const std::set<std::string> shared = {"Dog particles DogBlood", "DraggableBox image image0"};
	// A line is forgiven only if it starts with this prefix and the rest, cut off by length, is
	// exactly an entry of the set: what remains must read "Dog particles DogBlood", for instance.
	// A bad line of another kind fails at the prefix test.
	const std::string ours = "content miss: " + levelName() + " ";
	for (const std::string& line : badLines())
		if (line.compare(0, ours.size(), ours) != 0 || !shared.count(line.substr(ours.size())))
			ADD_FAILURE() << line;
	// Far from the player's start, nobody has woken.
	EXPECT_EQ(headless->getStateId(), HeadlessStateId::Sit);
}

TEST_F(TestLevelScript, TheHeadlessWakesAndWalksUpToThePlayerPlacedBesideIt)
{
	ASSERT_NE(build(), nullptr);
	auto* headless = find<Headless>("Headless1");
	ASSERT_NE(headless, nullptr);
	b2Body* body = headless->getMainBody();
	_frames.stepSeconds(1.0f);
	// Kept as a copy, because Box2D returns a reference to the live position, which would follow
	// the body as it walks.
	const b2Vec2 seat = body->GetPosition();
	EXPECT_EQ(headless->getStateId(), HeadlessStateId::Sit);

	TestLevelLogic* logic = dynamic_cast<TestLevelLogic*>(_world->getLevelLogic());
	ASSERT_TRUE(logic->placePlayerBeside("Headless1"));
	const float start = distanceToPlayer(body);
	EXPECT_GT(start, 2.0f);
	EXPECT_LT(start, 4.0f);
	bool woke = false;
	// Stops early once the gap is 1.5 or less. From a start above 2.0 that already satisfies the
	// last check: from 3.0 the gap must end below 2.5.
	for (int frame = 0; frame < 240 && distanceToPlayer(body) > 1.5f; ++frame)
	{
		_frames.step();
		// Remembers any frame out of Sit, so a later return to it does not undo the result.
		woke = woke || headless->getStateId() != HeadlessStateId::Sit;
	}
	EXPECT_TRUE(woke);
	// Shows that the creature itself moved, as a shrinking gap alone could come from the player.
	EXPECT_GT((body->GetPosition() - seat).Length(), 0.5f);
	EXPECT_LT(distanceToPlayer(body), start - 0.5f);
}

TEST_F(TestLevelScript, EachCreatureHasRoomBesideItAndAnUnknownNameIsRefused)
{
	TestLevelLogic* logic = build();
	ASSERT_NE(logic, nullptr);
	for (const std::string& name : TestLevelLogic::creatureNames())
	{
		SCOPED_TRACE(name);
		auto* creature = dynamic_cast<BaseWorldObject*>(_world->getWorldContent()->findObjectByName(name));
		ASSERT_NE(creature, nullptr);
		ASSERT_TRUE(logic->placePlayerBeside(name));
		// No frame is stepped after the placing, so the new position must count at once and no
		// creature has time to walk.
		const float near = distanceToPlayer(creature->getMainBody());
		EXPECT_GT(near, 2.0f);
		EXPECT_LT(near, 4.0f);
		// No other creature is within waking distance of that spot.
		for (const std::string& other : TestLevelLogic::creatureNames())
			if (other != name)
			{
				EXPECT_GT(distanceToPlayer(
				              dynamic_cast<BaseWorldObject*>(_world->getWorldContent()->findObjectByName(other))
				                  ->getMainBody()),
				          7.5f)
					<< other;
			}
	}
	// An unknown name must both return false and leave its name in the log.
	EXPECT_FALSE(logic->placePlayerBeside("NoSuchCreature"));
	EXPECT_NE(logSinceBuild().find("TestLevelLogic object NoSuchCreature"), std::string::npos);
}
