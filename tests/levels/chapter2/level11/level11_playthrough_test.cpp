#include "support/ScriptedLevelFixture.h"

#include "engine/base/RandomHelper.h"

#include "levels/chapter2/level11/Level11Logic.h"
#include "objects/cowardly/Church.h"
#include "objects/doors/EyeLock.h"
#include "objects/doors/Gate.h"
#include "objects/doors/HouseDoor.h"
#include "objects/draggables/MovablePusher.h"
#include "world/objects/BaseWorldObject.h"
#include "objects/items/SpriteInventoryObject.h"
#include "objects/mechanisms/PrismaticCoffin.h"
#include "objects/receivers/Bell.h"
#include "objects/receivers/FloverGrave.h"
#include "objects/scenery/Chain.h"
#include "objects/setpieces/SpineLift.h"
#include "objects/switches/Lever.h"
#include "objects/switches/PrismaticButton.h"
#include "player/Player.h"
#include "player/PlayerStateController.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

using namespace scriptedlevel;

namespace level11playthrough
{
class Level11PlayThrough : public ScriptedLevelFixture<Level11Logic>
{
protected:
	Level11PlayThrough() : ScriptedLevelFixture(10, "level11.xml", "lvl11.json") {}

	template <typename T>
	int stateOf(const std::string& name) const
	{
		T* object = find<T>(name);
		return object ? object->getState() : -9;
	}

	std::string eyes(const AttackEyeLockGateOpener* opener) const
	{
		std::string text;
		for (const EyeLock* eye : opener->getEyeLocks())
			text += std::to_string(eye->getState());
		return text;
	}

	/// With QM_PROBE set, where the hero is and how far the level got, every QM_PROBE_EVERY
	/// (10) frames: for re-recording the keys.
	void probe(Level11Logic* logic, int frame) const
	{
		static const bool enabled = std::getenv("QM_PROBE") != nullptr;
		static const int every = std::getenv("QM_PROBE_EVERY") ? std::atoi(std::getenv("QM_PROBE_EVERY")) : 10;
		if (!enabled || frame % every != 0)
			return;
		Player* player = logic->getPlayer();
		b2Body* body = player ? player->getMainBody() : nullptr;
		const float polar = body ? std::atan2(body->GetPosition().y, body->GetPosition().x) * 57.29578f : 0.0f;
		auto* chain = find<Chain>("ChainToCut");
		auto polarOf = [](b2Body* b) { return b ? std::atan2(b->GetPosition().y, b->GetPosition().x) * 57.29578f : 0.0f; };
		auto* pusher = find<MovablePusher>("MovablePusher");
		auto* stone = find<BaseWorldObject>("PusherStone");
		auto* box = find<BaseWorldObject>("TestBox");
		const float lift = body ? body->GetPosition().Length() - 16.0f : 0.0f;
		std::printf("f%d polar %.1f h %.2f gate %d eyes %s %s bell %d lever %d pusher %d at %.1f stone %.1f door %d buttons %d %d "
		            "scissors %d chain %d flowers %d grave %d church %d lift %d ps %d box %.1f/%.2f\n",
		            frame, polar, lift, stateOf<Gate>("FourthGate"), eyes(logic->getWeakOpener()).c_str(),
		            eyes(logic->getStrongOpener()).c_str(), stateOf<Bell>("Bell"), stateOf<Lever>("Lever"),
		            pusher->getPistonState(), polarOf(pusher->getMainBody()), polarOf(stone ? stone->getMainBody() : nullptr),
		            stateOf<HouseDoor>("HouseDoor"), stateOf<PrismaticButton>("CoffinButton"),
		            stateOf<PrismaticButton>("MovePlatformButton"), stateOf<SpriteInventoryObject>("Scissors"),
		            chain && chain->getJointInfo("CutChainJoint").first ? 1 : 0,
		            stateOf<SpriteInventoryObject>("Flovers"), stateOf<FloverGrave>("FloverGrave"),
		            find<Church>("Church")->getStrokeCount(), find<SpineLift>("SpineLift")->isActive() ? 1 : 0,
		            player && player->getCurrentState() ? static_cast<int>(player->getCurrentState()->getStateType()) : -1,
		            polarOf(box ? box->getMainBody() : nullptr), box ? box->getMainBody()->GetPosition().Length() - 16.0f : 0.0f);
	}
};
} // namespace level11playthrough

using level11playthrough::Level11PlayThrough;

// The recorded keys bring the hero out of the bones, open the gate with two weak and two strong
// swings at the bell, step over the coffin button, push the pusher by its handle up to the
// ledge, pull the lever for one push of its piston, which shoves the stone off the ledge onto
// the house door's button, climb over the carriage and the stone, cut the chain with the
// scissors, pass under the door the stone holds down, lay the flowers on the grave and act on
// the church; the greeting is moved on and the spine lift carries the hero out,
// which opens level 12. When the scene changes, edit or re-record level11_playthrough.txt
// beside this file.
TEST_F(Level11PlayThrough, FromTheBonesToTheSpineLiftLayingTheFlowers)
{
	openStore();
	// The shovel picks a fresh attack's first swing with the game's shared generator: the same
	// seed gives the same swings whichever tests ran before in this process.
	engine::RandomHelper::seed(playSeed());
	Level11Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	int frame = 0;
	// Counts the presses on the way, from the buttons' records (0 is down).
	const std::vector<std::string> buttons = {"CoffinButton", "MovePlatformButton"};
	std::map<std::string, int> presses, last;
	for (const std::string& name : buttons)
		last[name] = saved(name)["State"].asInt();
	ASSERT_TRUE(play("level11_playthrough.txt",
	                 [&]() {
		                 probe(logic, frame++);
		                 for (const std::string& name : buttons)
		                 {
			                 const int state = saved(name)["State"].asInt();
			                 presses[name] += state == 0 && last[name] != 0 ? 1 : 0;
			                 last[name] = state;
		                 }
		                 return level->isCompleted();
	                 },
	                 60 * 20));
	EXPECT_GE(saved("FourthGate")["GateState"].asInt(), 4) << "both rows opened the gate";
	EXPECT_EQ(presses["CoffinButton"], 1);
	EXPECT_EQ(presses["MovePlatformButton"], 1);
	expectUsed({"MovablePusher", "Lever", "Scissors", "FloverGrave", "Church"});
	EXPECT_GE(saved("Coffin")["State"].asInt(), 2) << "closed again behind the hero";
	EXPECT_EQ(saved("MovePlatformButton")["State"], 0) << "the stone stays on the button";
	EXPECT_EQ(saved("HouseDoor")["State"], 3) << "held down by the stone";
	EXPECT_EQ(started("MOVABLE_PUSHER_PUSH"), 1) << "one pull, one push";
	EXPECT_EQ(saved("Lever")["State"], 3) << "the lever sprang back";
	// The chain's record is empty: its cut joint is read from it.
	EXPECT_EQ(find<Chain>("ChainToCut")->getJointInfo("CutChainJoint").first, nullptr) << "the chain was cut";
	EXPECT_EQ(saved("FloverGrave")["State"], 2) << "flowers on the grave";
	expectLevelEnd("level12", "the spine lift did not carry the hero out", {"LVL11_GRAVE_FLOWERS"});
}

// The armed test box behind the start: the recorded keys take the hero up the step, over the slot
// onto the ledge where the box stands, and have him take hold of it and pull it, walking backwards
// off the edge into the slot; the box comes down after him and kills him, and he starts again at
// the checkpoint. Recording: level11_test_box.txt beside this file.
TEST_F(Level11PlayThrough, TheTestBoxPulledOffItsLedgeFallsOnTheHero)
{
	openStore();
	Level11Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	int frame = 0;
	int struckAt = -1;
	ASSERT_TRUE(play("level11_test_box.txt",
	                 [&]() {
		                 probe(logic, frame);
		                 if (struckAt < 0 && hurtTheHero("TestBox"))
			                 struckAt = frame;
		                 ++frame;
		                 return struckAt >= 0 && frame - struckAt > 30 && !find<Player>("Player")->isDead();
	                 },
	                 60 * 10));
	EXPECT_TRUE(hurtTheHero("TestBox")) << "the box never fell on the hero";
	expectUsed({"TestBox"});
	EXPECT_EQ(reported("deaths", "kind").size(), 1u) << "killed once, by the box";
	EXPECT_FALSE(find<Player>("Player")->isDead()) << "started again at the checkpoint";
}
