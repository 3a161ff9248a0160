#include "support/ScriptedLevelFixture.h"

#include "engine/base/RandomHelper.h"

#include "creatures/dog/Dog.h"
#include "creatures/headless/Headless.h"
#include "creatures/headless/HeadlessEvent.h"
#include "levels/chapter2/level14/Level14Logic.h"
#include "objects/cowardly/Church.h"
#include "objects/damagers/CorpseWall.h"
#include "objects/damagers/Shocker.h"
#include "objects/explosives/Dynamite2.h"
#include "objects/lights/LightWall.h"
#include "objects/mechanisms/PlayerPlatform.h"
#include "objects/pits/PitBridge.h"
#include "objects/setpieces/Painter.h"
#include "objects/setpieces/SpineLift.h"
#include "objects/switches/Lever.h"
#include "player/Player.h"
#include "player/PlayerStateController.h"
#include "world/objects/WorldObject.h"

#include <box2d/box2d.h>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace scriptedlevel;

namespace level14playthrough
{
class Level14PlayThrough : public ScriptedLevelFixture<Level14Logic>
{
protected:
	Level14PlayThrough() : ScriptedLevelFixture(13, "level14.xml", "lvl14.json") {}

	/// With QM_PROBE set, where the hero is and how far the level got, every QM_PROBE_EVERY
	/// (10) frames: for re-recording the keys.
	void probe(Level14Logic* logic, int frame) const
	{
		static const bool enabled = std::getenv("QM_PROBE") != nullptr;
		static const int every = std::getenv("QM_PROBE_EVERY") ? std::atoi(std::getenv("QM_PROBE_EVERY")) : 10;
		if (!enabled || frame % every != 0)
			return;
		Player* player = logic->getPlayer();
		b2Body* body = player ? player->getMainBody() : nullptr;
		std::string dogs;
		for (const char* name : {"CageDog1", "CageDog2", "CageDog3"})
		{
			Dog* dog = find<Dog>(name);
			char text[32];
			// The metres a recording's wait measures: to the nearest of the dog's bodies in play.
			float nearest = 99.0f;
			if (dog && body)
				for (const WorldObject::BodyInfo& part : dog->getBodies())
					if (part.first && part.first->IsEnabled())
						nearest = std::min(nearest, (part.first->GetPosition() - body->GetPosition()).Length());
			std::snprintf(text, sizeof(text), " %.1f/%d/%.2fm", polarOf(dog ? dog->getMainBody() : nullptr),
			              dog ? dog->getStateId() : -1, nearest);
			dogs += text;
		}
		auto* zombie = find<Headless>("ImportantHeadless");
		std::printf("f%d polar %.2f lift %.2f ps %d zombie %.1f/%d dogs%s lever %d shocker %d dyn %d wall %d pit %d "
		            "island %d painter %d church %d lift %d\n",
		            frame, polarOf(body), body ? body->GetPosition().Length() - 16.0f : 0.0f,
		            player && player->getCurrentState() ? static_cast<int>(player->getCurrentState()->getStateType())
		                                                : -1,
		            polarOf(zombie ? zombie->getMainBody() : nullptr), zombie ? zombie->getStateId() : -1,
		            dogs.c_str(), find<Lever>("ShockLever")->getState(), find<Shocker>("Shocker")->isOn() ? 1 : 0,
		            find<Dynamite2>("Dynamite")->getState(), find<CorpseWall>("CorpseWall")->getState(),
		            find<PitBridge>("PitBridge")->getState(), find<PlayerPlatform>("IslandBridge")->getState(),
		            find<Painter>("Painter")->getPainterState(), find<Church>("Church")->getStrokeCount(),
		            find<SpineLift>("SpineLift")->isActive() ? 1 : 0);
	}

	/// Plays one of the level's recordings to its end, counting the painter's green frames and
	/// the lift's rides on the way.
	Level14Logic* playThrough(const std::string& recording)
	{
		// The shovel picks a fresh attack's first swing with the game's shared generator: the same
		// seed gives the same swings whichever tests ran before in this process.
		engine::RandomHelper::seed(playSeed());
		Level14Logic* logic = build();
		if (!logic)
			return nullptr;
		LevelInfo* level = _row->getLevelInfo();
		auto* lift = find<SpineLift>("SpineLift");
		auto* pit = find<PitBridge>("PitBridge");
		auto* shocker = find<Shocker>("Shocker");
		int frame = 0;
		bool riding = false;
		const bool finished = play(recording,
		                           [&]() {
			                           probe(logic, frame++);
			                           _greenSeen += find<Painter>("Painter")->getPainterState() == 2 ? 1 : 0;
			                           _rides += lift && lift->isActive() && !riding ? 1 : 0;
			                           riding = lift && lift->isActive();
			                           _pitLowered += pit && pit->getState() == 1 ? 1 : 0;
			                           _shocks += shocker && shocker->isOn() ? 1 : 0;
			                           return level->isCompleted();
		                           },
		                           60 * 240);
		EXPECT_TRUE(finished) << recording << " did not finish the level";
		return logic;
	}

	/// What both ways through share: every machine was worked on the way, in its order.
	void expectTheWayThrough(Level14Logic* logic)
	{
		EXPECT_EQ(savedLogic()["MusicConfig"], 1) << "the music trigger was passed";
		EXPECT_EQ(savedLogic()["_larvaDiveDown"], true) << "the larva showed itself on the way";
		EXPECT_GT(_shocks, 0) << "the lever fired the shocker";
		EXPECT_GT(_pitLowered, 0) << "the pit bridge lay down under the held button";
		EXPECT_EQ(find<Dynamite2>("Dynamite")->getState(), 0) << "the dynamite went off";
		EXPECT_EQ(find<CorpseWall>("CorpseWall")->getState(), 1) << "the blast tore the corpse wall apart";
		EXPECT_EQ(find<PlayerPlatform>("IslandBridge")->getState(), 3) << "the sakura stone brought the island bridge down";
		EXPECT_GT(_greenSeen, 0) << "the painter turned green on the way";
		EXPECT_GT(find<Church>("Church")->getStrokeCount(), 0) << "the bells rang";
		EXPECT_EQ(_rides, 1) << "the lift took the hero once";
		EXPECT_TRUE(logic->isLarvaDivedDown());
		expectUsed({"Lighter", "SecondLighter", "ShockLever", "Dynamite", "SacuraStone", "ButtonPainter", "Church"});
		expectNoDeaths();
	}

	int _greenSeen = 0;
	int _rides = 0;
	int _pitLowered = 0;
	int _shocks = 0;
};
} // namespace level14playthrough

using level14playthrough::Level14PlayThrough;

// The hero first goes right and strikes the zombie down before the cage, before the caged dogs
// bark, then takes the way left: the lighter, one shock from the lever, the dynamite lit and run
// from, through the torn corpse wall, the pit bridge held down from its button, the second
// lighter on the sakura stone, which lays the island bridge down, the painter turned green and
// the church. He is through long before the cage door lets the dogs out. When the scene changes,
// edit or re-record level14_kill_zombie.txt beside this file.
TEST_F(Level14PlayThrough, KillingTheZombieOnTheWayToTheSpineLift)
{
	FakeStoreClient& store = openStore({{"LVL14_KILL_ZOMBIE", false}, {"LVL14_NOT_KILL_ZOMBIE", false}});
	Level14Logic* logic = playThrough("level14_kill_zombie.txt");
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(find<Headless>("ImportantHeadless")->getStateId(), HeadlessStateId::Dead);
	expectHurt({"Headless"});
	expectTheWayThrough(logic);
	const auto& calls = store.setAchievementCalls;
	EXPECT_EQ(std::count(calls.begin(), calls.end(), "LVL14_KILL_ZOMBIE"), 1) << "the zombie was killed once";
	expectLevelEnd("level15", "the spine lift did not carry the hero out", {"LVL14_KILL_ZOMBIE"},
	               {"LVL14_NOT_KILL_ZOMBIE"});
}

// The same way left with the zombie left sitting: finishing the level spares him.
TEST_F(Level14PlayThrough, SparingTheZombieOnTheWayToTheSpineLift)
{
	FakeStoreClient& store = openStore({{"LVL14_KILL_ZOMBIE", false}, {"LVL14_NOT_KILL_ZOMBIE", false}});
	Level14Logic* logic = playThrough("level14_spare_zombie.txt");
	ASSERT_NE(logic, nullptr);
	EXPECT_NE(find<Headless>("ImportantHeadless")->getStateId(), HeadlessStateId::Dead);
	expectTheWayThrough(logic);
	const auto& calls = store.setAchievementCalls;
	EXPECT_EQ(std::count(calls.begin(), calls.end(), "LVL14_NOT_KILL_ZOMBIE"), 1) << "the zombie was spared";
	expectLevelEnd("level15", "the spine lift did not carry the hero out", {"LVL14_NOT_KILL_ZOMBIE"},
	               {"LVL14_KILL_ZOMBIE"});
}

// The hero takes the lighter and waits at the shock lever, the zombie left sitting, until the cage
// door is down: the dogs come hunting along the way one after another, and he turns to them
// before the first reaches him and strikes them down as they come. Then he fires the shocker and goes on to the spine lift as
// when they stay caged. When the scene changes, edit or re-record level14_caged_dogs.txt.
TEST_F(Level14PlayThrough, TheCagedDogsComeOutAndAreStruckDownOnTheWayToTheSpineLift)
{
	openStore({{"LVL14_KILL_ZOMBIE", false}, {"LVL14_NOT_KILL_ZOMBIE", false}});
	Level14Logic* logic = playThrough("level14_caged_dogs.txt");
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(savedLogic()["_doCageDogsBark"], false) << "the cage door came down";
	for (const char* name : {"CageDog1", "CageDog2", "CageDog3"})
	{
		Dog* dog = find<Dog>(name);
		EXPECT_GT(polarOf(dog->getMainBody()), 80.0f) << name << " stayed in the cage";
		EXPECT_TRUE(dog->isDying()) << name << " was not struck down";
	}
	expectHurt({"Dog"});
	expectTheWayThrough(logic);
	expectLevelEnd("level15", "the spine lift did not carry the hero out", {"LVL14_NOT_KILL_ZOMBIE"},
	               {"LVL14_KILL_ZOMBIE"});
}

// The recorded keys take the hero past the shocker to its lever: one pull, and he turns back and
// walks into the shocker while it discharges, which kills him. When the scene changes, edit or
// re-record level14_shocker.txt beside this file (QM_PROBE=1 prints where things are).
TEST_F(Level14PlayThrough, TheHeroWalksIntoTheShockersDischarge)
{
	engine::RandomHelper::seed(playSeed());
	openStore();
	Level14Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* shocker = find<Shocker>("Shocker");
	ASSERT_NE(shocker, nullptr);
	int frame = 0;
	int shockedAt = -1;
	int deadAt = -1;
	ASSERT_TRUE(playAll("level14_shocker.txt",
	                    [&]() {
		                    probe(logic, frame);
		                    if (shockedAt < 0 && shocker->isOn())
			                    shockedAt = frame;
		                    if (deadAt < 0 && logic->getPlayer()->isDead())
			                    deadAt = frame;
		                    ++frame;
	                    },
	                    120));
	ASSERT_GE(shockedAt, 0) << "the lever did not fire the shocker";
	EXPECT_GT(deadAt, shockedAt) << "the discharge did not kill the hero";
	EXPECT_TRUE(hurtBy("Shocker")) << "the shocker never hurt the hero";
	EXPECT_EQ(reported("deaths", "kind").size(), 1u);
	expectUsed({"ShockLever"});
}

// The recorded keys walk the hero left past the dynamite, unlit, into the corpse wall: his touch
// wakes it, and it grabs him (its grab hook hands the camera back to the player's own), holds him
// in its maw and eats him. When the scene changes, edit or re-record level14_corpse_wall.txt
// beside this file (QM_PROBE=1 prints where things are).
TEST_F(Level14PlayThrough, TheCorpseWallGrabsAndEatsTheHero)
{
	engine::RandomHelper::seed(playSeed());
	openStore();
	Level14Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* wall = find<CorpseWall>("CorpseWall");
	ASSERT_NE(wall, nullptr);
	int frame = 0;
	// The wall's states in the order they came.
	std::vector<int> wallStates;
	// How far the hero's body got from the wall's while it ate him, in metres.
	float strayed = 0.0f;
	ASSERT_TRUE(playAll("level14_corpse_wall.txt",
	                    [&]() {
		                    probe(logic, frame++);
		                    // Held in the wall's grip while it eats him.
		                    if (wall->getState() == 5)
			                    strayed = std::max(strayed, (logic->getPlayer()->getMainBody()->GetPosition() -
			                                                 wall->getBodies().front().first->GetPosition())
			                                                    .Length());
		                    if (wallStates.empty() || wallStates.back() != wall->getState())
			                    wallStates.push_back(wall->getState());
	                    },
	                    300));
	// Waiting, woken by the touch, eating him, and sated; the checkpoint's reload makes it wait again.
	const std::vector<int> eating = {4, 0, 5, 6};
	EXPECT_EQ(std::vector<int>(wallStates.begin(), wallStates.begin() + std::min(wallStates.size(), eating.size())),
	          eating);
	EXPECT_LT(strayed, 1.0f) << "the eaten hero was not held at the wall's maw";
	EXPECT_TRUE(hurtBy("CorpseWall")) << "the corpse wall never hurt the hero";
	EXPECT_EQ(reported("deaths", "kind"), std::vector<std::string>{"CorpseWall"});
	Json::Value report;
	PlayReport::get().toJson(report);
	bool eatenState = false;
	for (const Json::Value& state : report["playerStates"])
		eatenState = eatenState || state.asString() == "PlayerCorpseWallDeathStateController";
	EXPECT_TRUE(eatenState) << "the hero never entered the corpse wall's death";
}

// The recorded keys take the hero a step toward the zombie sitting before the cage, where he waits:
// it gets up, comes for him and strikes him down. When the scene changes, edit or re-record
// level14_zombie_blow.txt beside this file (QM_PROBE=1 prints where things are).
TEST_F(Level14PlayThrough, TheZombieStrikesAHeroWhoWaitsForIt)
{
	engine::RandomHelper::seed(playSeed());
	openStore();
	Level14Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	int frame = 0;
	ASSERT_TRUE(playAll("level14_zombie_blow.txt",
	                    [&]() {
		                    probe(logic, frame++);
	                    },
	                    120));
	EXPECT_TRUE(hurtTheHero("ImportantHeadless")) << "the zombie never hurt the hero";
	EXPECT_EQ(reported("deaths", "kind").size(), 1u);
}

// The recorded keys take the hero to the shock lever to wait for the cage door, as when the caged
// dogs are struck down: the first dog to come bites him, and back from the checkpoint he strikes
// it down and lets the second bite him, then strikes both and lets the third. When the scene
// changes, edit or re-record level14_cage_dogs_bite.txt beside this file (QM_PROBE=1 prints where
// things are).
TEST_F(Level14PlayThrough, EachCagedDogBitesTheHeroInTurn)
{
	engine::RandomHelper::seed(playSeed());
	openStore();
	Level14Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	int frame = 0;
	ASSERT_TRUE(playAll("level14_cage_dogs_bite.txt",
	                    [&]() {
		                    probe(logic, frame++);
	                    },
	                    120));
	for (const char* dog : {"CageDog1", "CageDog2", "CageDog3"})
		EXPECT_TRUE(hurtTheHero(dog)) << dog << " never hurt the hero";
	EXPECT_EQ(reported("deaths", "kind").size(), 3u);
}
