#include "support/ScriptedLevelFixture.h"

#include "engine/base/RandomHelper.h"

#include "creatures/dog/Dog.h"
#include "levels/chapter2/level13/Level13Logic.h"
#include "objects/breakables/BreakableDoor.h"
#include "objects/cowardly/Church.h"
#include "objects/draggables/DogPile.h"
#include "objects/gas/GasTube.h"
#include "objects/gas/LongGasTube.h"
#include "objects/kennel/DogHolder.h"
#include "objects/kennel/DogHouse.h"
#include "objects/ropes/Rope.h"
#include "objects/ropes/RopeDeadDog.h"
#include "objects/ropes/RopeTest.h"
#include "objects/scenery/Blocks.h"
#include "objects/scenery/DeadDog.h"
#include "objects/scenery/HidingPlaceShadow.h"
#include "objects/setpieces/Painter.h"
#include "objects/setpieces/SpineLift.h"
#include "objects/items/SpineInventoryObject.h"
#include "player/Player.h"
#include "player/PlayerStateController.h"
#include "player/PlayerStateTypeId.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace scriptedlevel;

namespace level13playthrough
{
class Level13PlayThrough : public ScriptedLevelFixture<Level13Logic>
{
protected:
	Level13PlayThrough() : ScriptedLevelFixture(12, "level13.xml", "lvl13.json") {}

	int dogState(const char* name) const
	{
		auto* dog = find<Dog>(name);
		return dog ? (dog->isDying() ? 99 : dog->getStateId()) : -1;
	}

	/// With QM_PROBE set, where the hero is and how far the level got, every QM_PROBE_EVERY
	/// (10) frames: for re-recording the keys.
	void probe(Level13Logic* logic, int frame) const
	{
		static const bool enabled = std::getenv("QM_PROBE") != nullptr;
		static const int every = std::getenv("QM_PROBE_EVERY") ? std::atoi(std::getenv("QM_PROBE_EVERY")) : 10;
		if (!enabled || frame % every != 0)
			return;
		Player* player = logic->getPlayer();
		b2Body* body = player ? player->getMainBody() : nullptr;
		const float polar = body ? std::atan2(body->GetPosition().y, body->GetPosition().x) * 57.29578f : 0.0f;
		auto* dog1 = find<Dog>("Dog1");
		auto* dog2 = find<Dog>("Dog2");
		auto* wheel = find<SpineInventoryObject>("GasWheel");
		b2Body* wheelAt = wheel ? wheel->getMainBody() : nullptr;
		auto polarOf = [](b2Body* b) { return std::atan2(b->GetPosition().y, b->GetPosition().x) * 57.29578f; };
		auto dogPolar = [](Dog* dog) {
			b2Body* b = dog ? dog->getMainBody() : nullptr;
			return b ? std::atan2(b->GetPosition().y, b->GetPosition().x) * 57.29578f : 0.0f;
		};
		std::printf("f%d polar %.1f ps %d dead %d music %d painter %d tube %d long %d wheel %d %.1f/%.2f pile %d "
		            "ropes %d%d%d yard rope %d doors %d%d dog1 %.1f/%d%d%d dog2 %.1f/%d church %d life %.2f %.2f dialog %s\n",
		            frame, polar,
		            player && player->getCurrentState() ? static_cast<int>(player->getCurrentState()->getStateType()) : -1,
		            player && player->isDead() ? 1 : 0, logic->getMusicConfig(), find<Painter>("Painter")->getPainterState(),
		            find<GasTube>("GasTube1")->getState(), find<LongGasTube>("LongGasTube")->getState(),
		            wheel ? static_cast<int>(wheel->getState()) : -1, wheelAt ? polarOf(wheelAt) : 0.0f,
		            wheelAt ? wheelAt->GetPosition().Length() : 0.0f, find<DogPile>("DogPile")->getState(),
		            find<RopeDeadDog>("RopeToCut1")->getCutJoint() ? 1 : 0,
		            find<RopeDeadDog>("RopeToCut2")->getCutJoint() ? 1 : 0,
		            find<RopeDeadDog>("RopeToCut3")->getCutJoint() ? 1 : 0, find<Rope>("HangingRope")->isTorn() ? 1 : 0,
		            find<BreakableDoor>("FirstBreakableDoor")->isBroken() ? 1 : 0,
		            find<BreakableDoor>("SecondBreakableDoor")->isBroken() ? 1 : 0, dogPolar(dog1),
		            dogState("Dog1"), dog1 && dog1->isBlocked(1), dog1 && dog1->isBlocked(2), dogPolar(dog2), dogState("Dog2"), find<Church>("Church")->getStrokeCount(),
		            saved("FirstBreakableDoor")["Life"].asFloat(), saved("SecondBreakableDoor")["Life"].asFloat(), currentDialog(logic).c_str());
	}
};
} // namespace level13playthrough

using level13playthrough::Level13PlayThrough;

// The recorded keys bring the hero out of the bones, past the checkpoint and the music trigger;
// he picks up a lighter and blows up the small gas tube with it; he strikes down the first dog,
// jumps its kennel door and is killed by the second dog's bite where he lands, and plays the way
// again from the checkpoint, striking both dogs down this time; he pushes the dog pile over, whose fall cuts the
// hanged dogs down; the button, pressed twice before the first light wall, turns the painter
// green and, pressed three times beyond it, red, which opens the second wall; the second lighter
// blows up the long gas tube, which throws him down by the church; the church's Action rings the
// bells and the spine lift carries him out, which opens level 14. When the scene changes, edit or
// re-record level13_playthrough.txt beside this file (QM_PROBE=1 prints where things are).
TEST_F(Level13PlayThrough, ThroughTheDogsThePileAndTheColoursToTheSpineLift)
{
	// The shovel picks a fresh attack's first swing with the game's shared generator: the same
	// seed gives the same swings whichever tests ran before in this process.
	engine::RandomHelper::seed(playSeed());
	openStore();
	Level13Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	auto* lift = find<SpineLift>("SpineLift");
	ASSERT_NE(lift, nullptr);
	int frame = 0;
	// The painter's settled colours in the order they came.
	std::vector<int> colours;
	// The lift's record is empty: its rides are counted from it.
	int rides = 0;
	bool riding = false;
	ASSERT_TRUE(play("level13_playthrough.txt",
	                 [&]() {
		                 probe(logic, frame++);
		                 const int colour = find<Painter>("Painter")->getPainterState();
		                 if (colour % 2 == 0 && (colours.empty() || colours.back() != colour))
			                 colours.push_back(colour);
		                 rides += lift->isActive() && !riding ? 1 : 0;
		                 riding = lift->isActive();
		                 return level->isCompleted();
	                 },
	                 60 * 120));
	EXPECT_EQ(savedLogic()["MusicConfig"], 1) << "the music trigger was passed";
	EXPECT_EQ(saved("MusicEventBody")["IsActiv"], false);
	EXPECT_EQ(saved("GasTube1")["State"], 5) << "the small gas tube blew up";
	EXPECT_TRUE(find<LongGasTube>("LongGasTube")->isOnFire()) << "the long gas tube was lit";
	EXPECT_EQ(saved("DogPile")["State"], 2) << "the dog pile lies fallen";
	for (const char* rope : {"RopeToCut1", "RopeToCut2", "RopeToCut3"})
		EXPECT_EQ(find<RopeDeadDog>(rope)->getCutJoint(), nullptr) << rope << " was not cut";
	EXPECT_EQ(started("DOG_BONE_CRACK"), 3);
	EXPECT_TRUE(find<Dog>("Dog1")->isDying());
	EXPECT_TRUE(find<Dog>("Dog2")->isDying());
	// White, red, green on the near side of the first wall; blue, white, red beyond it.
	const std::vector<int> order = {6, 4, 2, 0, 6, 4};
	EXPECT_EQ(std::vector<int>(colours.begin(), colours.begin() + std::min(colours.size(), order.size())), order);
	// The church keeps no record.
	EXPECT_GT(find<Church>("Church")->getStrokeCount(), 0) << "the bells rang";
	EXPECT_EQ(rides, 1) << "the lift took the hero once";
	EXPECT_TRUE(hurtBy("Dog")) << "no dog bit the hero";
	EXPECT_EQ(reported("deaths", "kind"), std::vector<std::string>{"Simple"})
		<< "the hero died once, to the second dog's standing bite (a dash has a death of its own)";
	expectHurt({"Dog"});
	expectCheckpoints(1);
	expectUsed({"Lighter1", "GasTube1", "DogPile", "ButtonPainter", "Lighter2", "LongGasTube", "Church"});
	expectLevelEnd("level14", "the spine lift did not carry the hero out", {"LVL13_GAS_TUBE_EXPLOSION"});
}

// The recorded keys bring the hero out of the bones to the small gas tube: his Action turns its
// valve off, and its wheel comes off; he picks the wheel up and puts it back on, which opens the
// valve again, and lights the gas with the first lighter; he walks on into the gas at its mouth,
// and its blast kills him. When the scene changes, edit or re-record level13_gas_valve.txt beside
// this file (QM_PROBE=1 prints where things are).
TEST_F(Level13PlayThrough, TheSmallTubesValveAndWheelThenItsBlast)
{
	engine::RandomHelper::seed(playSeed());
	openStore();
	Level13Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* tube = find<GasTube>("GasTube1");
	ASSERT_NE(tube, nullptr);
	int frame = 0;
	// The small tube's states in the order they came.
	std::vector<int> tubeStates;
	ASSERT_TRUE(playAll("level13_gas_valve.txt",
	                    [&]() {
		                    probe(logic, frame++);
		                    if (tubeStates.empty() || tubeStates.back() != tube->getState())
			                    tubeStates.push_back(tube->getState());
	                    },
	                    120));
	// Vaping, the valve turning off and closed, open again with the wheel put back, then the
	// lighter's fuse, the blast and the wreck; the checkpoint's reload starts it vaping again.
	const std::vector<int> valveWay = {0, 1, 2, 0, 3, 4, 5};
	EXPECT_EQ(std::vector<int>(tubeStates.begin(), tubeStates.begin() + std::min(tubeStates.size(), valveWay.size())),
	          valveWay);
	EXPECT_TRUE(hurtBy("GasTube")) << "the blast did not reach the hero";
	EXPECT_EQ(reported("deaths", "kind"), std::vector<std::string>{"Boom"}) << "the blast did not kill the hero";
	expectUsed({"Lighter1", "GasTube1", "GasWheel"});
	expectEarned({"LVL13_GAS_TUBE_EXPLOSION"});
}

// The recorded keys bring the hero out of the bones and on to a stand a few steps before the
// first dog: cornered against its kennel door, it turns round, breaks the door down with its
// lunge and comes through it for him; he waits for its bite. When the scene changes, edit or
// re-record level13_kennel_dog.txt beside this file (QM_PROBE=1 prints where things are).
TEST_F(Level13PlayThrough, TheFirstDogBreaksOutThroughItsKennelDoor)
{
	engine::RandomHelper::seed(playSeed());
	openStore();
	Level13Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* door = find<BreakableDoor>("FirstBreakableDoor");
	auto* dog = find<Dog>("Dog1");
	ASSERT_NE(door, nullptr);
	ASSERT_NE(dog, nullptr);
	int frame = 0;
	// The frame the door went down at, and the dog's side of it then (its polar angle).
	int brokenAt = -1;
	float dogPolarAfter = 0.0f;
	int bittenAt = -1;
	ASSERT_TRUE(playAll("level13_kennel_dog.txt",
	                    [&]() {
		                    probe(logic, frame);
		                    if (brokenAt < 0 && door->isBroken())
			                    brokenAt = frame;
		                    if (brokenAt >= 0 && frame == brokenAt + 30)
		                    {
			                    const b2Vec2 at = dog->getMainBody()->GetPosition();
			                    dogPolarAfter = std::atan2(at.y, at.x) * 57.29578f;
		                    }
		                    if (bittenAt < 0 && logic->getPlayer()->isDead())
			                    bittenAt = frame;
		                    ++frame;
	                    },
	                    60));
	ASSERT_GE(brokenAt, 0) << "the first dog never broke its kennel door";
	EXPECT_LT(dogPolarAfter, 46.0f) << "the dog did not come through its door";
	EXPECT_GT(bittenAt, brokenAt) << "the dog did not come for the hero after breaking out";
	EXPECT_TRUE(hurtBy("Dog")) << "the dog that broke out never reached the hero";
	EXPECT_EQ(reported("deaths", "kind").size(), 1u);
}

// The recorded keys bring the hero out of the bones, past the small gas tube and into the first
// dog's yard: a strong blow cuts the rope that a dead dog hangs by from its post, and the dog
// drops to the ground; he walks on to the shadow by the yard's wall and hides in it where he
// stops. When the scene changes, edit or re-record level13_dog_yard.txt beside this file
// (QM_PROBE=1 prints where things are).
TEST_F(Level13PlayThrough, TheYardsHangedDogIsCutDownAndTheHeroHidesInItsShadow)
{
	engine::RandomHelper::seed(playSeed());
	openStore();
	Level13Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* rope = find<Rope>("HangingRope");
	auto* dog = find<DeadDog>("HangedDeadDog");
	auto* shadow = find<HidingPlaceShadow>("YardShadow");
	ASSERT_NE(rope, nullptr);
	ASSERT_NE(dog, nullptr);
	ASSERT_NE(shadow, nullptr);
	// The yard's and the kennels' props stand where the way passes them.
	EXPECT_NE(find<DogHolder>("DogHolder"), nullptr);
	EXPECT_NE(find<Blocks>("YardBlocks"), nullptr);
	EXPECT_NE(find<DogHouse>("FirstDogHouse"), nullptr);
	EXPECT_NE(find<DogHouse>("SecondDogHouse"), nullptr);
	EXPECT_NE(find<RopeTest>("Leash"), nullptr);
	const float hangs = dog->getMainBody()->GetPosition().Length();
	int frame = 0;
	int tornAt = -1;
	int hiddenAt = -1;
	ASSERT_TRUE(playAll("level13_dog_yard.txt",
	                    [&]() {
		                    probe(logic, frame);
		                    if (tornAt < 0 && rope->isTorn())
			                    tornAt = frame;
		                    Player* hero = logic->getPlayer();
		                    if (hiddenAt < 0 && hero && hero->getStateType() == PlayerStateTypeId::HiddenInShadow)
			                    hiddenAt = frame;
		                    ++frame;
	                    },
	                    90));
	ASSERT_GE(tornAt, 0) << "the blow did not cut the rope";
	EXPECT_EQ(saved("HangingRope")["IsTorn"], true);
	EXPECT_EQ(started("ROPE_BREAKS"), 1);
	const float lies = dog->getMainBody()->GetPosition().Length();
	EXPECT_LT(lies, hangs - 0.3f) << "the dead dog did not drop";
	EXPECT_GT(lies, 16.0f) << "the dead dog fell through the ground";
	EXPECT_GT(hiddenAt, tornAt) << "the hero never hid in the yard's shadow";
	EXPECT_EQ(logic->getPlayer()->getStateType(), PlayerStateTypeId::HiddenInShadow) << "he left the shadow";
	EXPECT_TRUE(reported("deaths", "kind").empty());
}

// The recorded keys take the hero the way without a death (level13_hardcore.txt) up to the long
// gas tube and light it from the ring; he turns back along the way into the gas at its mouth,
// where the bomb blows, and the blast kills him. When the scene changes, edit or re-record
// level13_long_tube_blast.txt beside this file (QM_PROBE=1 prints where things are).
TEST_F(Level13PlayThrough, TheHeroWalksBackIntoTheLongTubesBlast)
{
	engine::RandomHelper::seed(playSeed());
	openStore();
	Level13Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* tube = find<LongGasTube>("LongGasTube");
	ASSERT_NE(tube, nullptr);
	int frame = 0;
	int blownAt = -1;
	int deadAt = -1;
	ASSERT_TRUE(playAll("level13_long_tube_blast.txt",
	                    [&]() {
		                    probe(logic, frame);
		                    if (blownAt < 0 && tube->isExploding())
			                    blownAt = frame;
		                    if (deadAt < 0 && logic->getPlayer()->isDead())
			                    deadAt = frame;
		                    ++frame;
	                    },
	                    120));
	ASSERT_GE(blownAt, 0) << "the long gas tube did not blow up";
	EXPECT_GE(deadAt, blownAt) << "the hero died before the blast";
	EXPECT_TRUE(hurtBy("LongGasTube")) << "the blast did not reach the hero";
	EXPECT_EQ(reported("deaths", "kind"), std::vector<std::string>{"Boom"}) << "the blast did not kill the hero";
	expectUsed({"Lighter2", "LongGasTube"});
}

// The play-through's keys up to the second dog, struck down before its own kennel door; then the
// hero's strong blows crack the door and break it down. When the scene changes, edit or
// re-record level13_second_door.txt beside this file (QM_PROBE=1 prints where things are).
TEST_F(Level13PlayThrough, TheHeroBeatsTheSecondKennelDoorDown)
{
	engine::RandomHelper::seed(playSeed());
	openStore();
	Level13Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* door = find<BreakableDoor>("SecondBreakableDoor");
	ASSERT_NE(door, nullptr);
	int frame = 0;
	int brokenAt = -1;
	ASSERT_TRUE(playAll("level13_second_door.txt",
	                    [&]() {
		                    probe(logic, frame);
		                    if (brokenAt < 0 && door->isBroken())
			                    brokenAt = frame;
		                    ++frame;
	                    },
	                    60));
	ASSERT_GE(brokenAt, 0) << "the blows did not break the second kennel door";
	EXPECT_TRUE(find<Dog>("Dog2")->isDying()) << "the second dog was not struck down first";
	EXPECT_EQ(saved("SecondBreakableDoor")["State"], 1);
}
