#include "support/ScriptedLevelFixture.h"

#include "engine/base/RandomHelper.h"

#include "levels/chapter2/level10/Level10Logic.h"
#include "media/soundplaces/SoundPlace.h"
#include "objects/cowardly/Church.h"
#include "objects/damagers/CommonDamager.h"
#include "objects/doors/Doors.h"
#include "objects/doors/EyeLock.h"
#include "objects/doors/Gate.h"
#include "objects/machines/ChestPile.h"
#include "objects/receivers/Bell.h"
#include "objects/receivers/KeyPlace.h"
#include "objects/setpieces/SpineLift.h"
#include "objects/switches/Lever.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "player/PlayerStateController.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace scriptedlevel;

namespace level10playthrough
{
class Level10PlayThrough : public ScriptedLevelFixture<Level10Logic>
{
protected:
	Level10PlayThrough() : ScriptedLevelFixture(9, "level10.xml", "lvl10.json") {}

	template <typename T>
	int stateOf(const std::string& name) const
	{
		T* object = find<T>(name);
		return object ? object->getState() : -9;
	}

	/// With QM_PROBE set, where the hero is and how far the level got, every ten frames: for
	/// re-recording the keys.
	void probe(Level10Logic* logic, int frame) const
	{
		static const bool enabled = std::getenv("QM_PROBE") != nullptr;
		static const int every = std::getenv("QM_PROBE_EVERY") ? std::atoi(std::getenv("QM_PROBE_EVERY")) : 10;
		if (!enabled || frame % every != 0)
			return;
		Player* player = logic->getPlayer();
		b2Body* body = player ? player->getMainBody() : nullptr;
		const float polar = body ? std::atan2(body->GetPosition().y, body->GetPosition().x) * 57.29578f : 0.0f;
		std::printf("f%d polar %.1f exit %d door %d pile %d chest %d key %d item %d gates %d %d %d bell4 %d church %d lift %d levers %d%d%d%d eyes %d%d%d%d%d%d bells %d%d%d ps %d\n",
		            frame, polar, stateOf<Gate>("GateExit"), stateOf<Doors>("Door"), stateOf<ChestPile>("ChestPile"),
		            stateOf<KeyPlace>("KeyPlace"), stateOf<InventoryObject>("ChestKey"),
		            stateOf<InventoryObject>("BellItem"), stateOf<Gate>("SecondGate"), stateOf<Gate>("ThirdGate"),
		            stateOf<Gate>("FourthGate"), stateOf<Bell>("FourthBell"), find<Church>("Church")->getStrokeCount(),
		            find<SpineLift>("SpineLift")->isActive() ? 1 : 0, stateOf<Lever>("CorpseLever1"),
		            stateOf<Lever>("CorpseLever2"), stateOf<Lever>("CorpseLever3"), stateOf<Lever>("CorpseLever4"),
		            stateOf<EyeLock>("SecondEyeLock"), stateOf<EyeLock>("SecondEyeLockStrong"),
		            stateOf<EyeLock>("ThirdEyeLock"), stateOf<EyeLock>("ThirdEyeLockStrong"),
		            stateOf<EyeLock>("FourthEyeLock"), stateOf<EyeLock>("FourthEyeLockStrong"),
		            stateOf<Bell>("SecondBell"), stateOf<Bell>("ThirdBell"), stateOf<Bell>("FourthBell"),
		            player && player->getCurrentState() ? static_cast<int>(player->getCurrentState()->getStateType()) : -1);
	}
};
} // namespace level10playthrough

using level10playthrough::Level10PlayThrough;

// The recorded keys wake the hero by the lighthouse, open the exit gate with the shovel's two
// weak swings, pick up the chest's key, pull the corpse levers so that the door opens and the
// chest pile sinks, take the bell item from the chest and mend the fourth bell with it, open the
// three pair gates with a weak and a strong blow each, break the chain hanging across the way
// with a swing and act on the church; the greeting is moved on and the spine lift carries the
// hero out, which opens level 11. When the scene changes, edit or re-record
// level10_playthrough.txt beside this file.
TEST_F(Level10PlayThrough, FromTheLighthouseToTheSpineLift)
{
	// The shovel picks a fresh attack's first swing with the game's shared generator: the same
	// seed gives the same swings whichever tests ran before in this process.
	engine::RandomHelper::seed(playSeed());
	Level10Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	int frame = 0;
	SoundPlace* chainHang = find<SoundPlace>("ChainHangSoundPlace");
	ASSERT_NE(chainHang, nullptr);
	int chainHangFrames = 0;
	// The choir zone past the exit gate raises the choir and its exit zone lowers it again.
	bool choirUp = false;
	bool choirDownAfter = false;
	ASSERT_TRUE(play("level10_playthrough.txt",
	                 [&]() {
		                 probe(logic, frame++);
		                 chainHangFrames += chainHang->isActive() ? 1 : 0;
		                 choirUp = choirUp || logic->getMusicMode() == 2;
		                 choirDownAfter = choirDownAfter || (choirUp && logic->getMusicMode() == 1);
		                 return level->isCompleted();
	                 },
	                 60 * 20));
	EXPECT_EQ(saved("Door")["State"], 1) << "the levers opened the door";
	EXPECT_EQ(saved("KeyPlace")["State"], 2) << "the chest was opened";
	EXPECT_NE(saved("FourthBell")["State"], 2) << "the bell item mended the fourth bell";
	for (const char* gate : {"GateExit", "SecondGate", "ThirdGate", "FourthGate"})
		EXPECT_GE(saved(gate)["GateState"].asInt(), 4) << gate << " opened";
	EXPECT_EQ(saved("BarrierChain")["State"], 1) << "the shovel broke the chain";
	EXPECT_GE(started("BREAKABLE_BARRIER"), 1) << "the chain broke silently";
	// The broken chain's hang plays for ten seconds.
	EXPECT_NEAR(chainHangFrames, 600, 2) << "the level heard no break";
	EXPECT_TRUE(choirUp) << "the choir zone never raised the choir";
	EXPECT_TRUE(choirDownAfter) << "the choir's exit zone never lowered it";
	expectUsed({"ChestKey", "KeyPlace", "BellItem", "FourthBell", "Church"});
	EXPECT_EQ(saved("GateGrinder")["Active"], false) << "the open gate stilled the grinder before it";
	expectUnhurt();
	expectLevelEnd("level11", "the spine lift did not carry the hero out");
}

// The hero gets up by the lighthouse and walks left instead, behind it, into the cave saw
// turning before the cliff. When the scene changes, edit or re-record level10_cave_saw.txt
// beside this file (QM_PROBE=1 prints where things are).
TEST_F(Level10PlayThrough, BehindTheLighthouseTheCaveSawKills)
{
	engine::RandomHelper::seed(playSeed());
	Level10Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	int frame = 0;
	ASSERT_TRUE(play("level10_cave_saw.txt",
	                 [&]() {
		                 probe(logic, frame++);
		                 return hurtBy("CaveBigSaw");
	                 },
	                 60));
	EXPECT_TRUE(hurtBy("CaveBigSaw")) << "the saw did not reach the hero";
	EXPECT_EQ(reported("deaths", "kind").size(), 1u);
}

// The hero walks past the first bell without striking it, to the shut exit gate, and steps on
// the grinder's blades before it. When the scene changes, edit or re-record
// level10_gate_grinder.txt beside this file.
TEST_F(Level10PlayThrough, BeforeTheBellOpensTheGateItsGrinderHurts)
{
	engine::RandomHelper::seed(playSeed());
	Level10Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	ASSERT_NE(logic->getGateGrinder(), nullptr);
	int frame = 0;
	ASSERT_TRUE(play("level10_gate_grinder.txt",
	                 [&]() {
		                 probe(logic, frame++);
		                 return hurtBy("CommonDamager");
	                 },
	                 60));
	EXPECT_TRUE(hurtBy("CommonDamager")) << "the grinder did not reach the hero";
	EXPECT_TRUE(logic->getGateGrinder()->isActive());
}

// The corpse levers pulled out of order: with the first lever on from the start, the hero turns on
// the third, then the second, then the fourth; the wrong order turns all four off again (each
// corpse goes back as its lever comes down) and the door stays shut. He then turns the first lever
// on again. When the scene changes, edit or re-record level10_corpse_levers.txt beside this file.
TEST_F(Level10PlayThrough, LeversPulledOutOfOrderAllComeDownAgain)
{
	engine::RandomHelper::seed(playSeed());
	Level10Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Lever* levers[4] = {};
	for (int i = 0; i < 4; ++i)
	{
		levers[i] = find<Lever>("CorpseLever" + std::to_string(i + 1));
		ASSERT_NE(levers[i], nullptr);
	}
	int frame = 0;
	bool allOn = false;
	bool allDownAfter = false;
	ASSERT_TRUE(play("level10_corpse_levers.txt",
	                 [&]() {
		                 probe(logic, frame++);
		                 // The fourth lever comes down on the frame its "TurnOn" ends, so "up" counts
		                 // a lever turning on as well as one that is on.
		                 int on = 0;
		                 int off = 0;
		                 for (Lever* lever : levers)
		                 {
			                 on += lever->getState() <= 1 ? 1 : 0;
			                 off += lever->getState() == 3 ? 1 : 0;
		                 }
		                 allOn = allOn || on == 4;
		                 allDownAfter = allDownAfter || (allOn && off == 4);
		                 return allDownAfter && levers[0]->getState() == 1;
	                 },
	                 60 * 4));
	EXPECT_TRUE(allOn) << "the four levers were never up together";
	EXPECT_TRUE(allDownAfter) << "the wrong order did not bring the levers down";
	EXPECT_EQ(levers[0]->getState(), 1) << "the first lever did not go on again";
	EXPECT_EQ(saved("Door")["State"], 0) << "the wrong order opened the door";
	for (int i = 2; i <= 4; ++i)
		EXPECT_NE(saved("Corpse" + std::to_string(i))["State"], 2) << "corpse " << i << " still hangs";
	expectUnhurt();
}

