#include "support/ScriptedLevelFixture.h"

#include "engine/nodes/Node.h"
#include "levels/chapter1/level1/Level1Logic.h"
#include "media/soundplaces/SoundPlace.h"
#include "objects/cowardly/AnimationCowardlyObject.h"
#include "objects/machines/FerrisWheel.h"
#include "objects/scenery/DefaultSpineObject.h"
#include "objects/setpieces/Lighthouse.h"
#include "objects/setpieces/MusicMachine.h"
#include "objects/switches/PrismaticButton.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "player/PlayerHouseWall.h"
#include "platform/skeleton/TrackEntry.h"
#include "view/camera/AreaCameraPoint.h"
#include "view/camera/PlayerCameraHandler.h"
#include "world/display/SkeletonAnimationBody.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace scriptedlevel;

namespace level1playthrough
{
class Level1PlayThrough : public ScriptedLevelFixture<Level1Logic>
{
protected:
	Level1PlayThrough() : ScriptedLevelFixture(0, "level1.xml", "lvl1.json") {}
};
} // namespace level1playthrough

using level1playthrough::Level1PlayThrough;

// The recorded keys drive the real player through the real level, from the armchair to the
// lighthouse, at a fixed 60 Hz: on the way the bucket is picked up and chosen from the ring to
// water the rose, and the key to open the park's gate; the level completes and opens level 2.
// When the scene changes, edit or re-record level1_playthrough.txt beside this file.
TEST_F(Level1PlayThrough, FromTheArmchairToTheLighthouse)
{
	Level1Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	auto* button = find<PrismaticButton>("ParkPlatformButton");
	auto* wheel = find<FerrisWheel>("FerrisWhellPlatform");
	auto* arrow = find<DefaultSpineObject>("ParkArrow");
	auto* machine = find<MusicMachine>("MusicMachine");
	auto* hedgehog = find<AnimationCowardlyObject>("Hedgehog");
	auto* parkView = find<AreaCameraPoint>("ParkCameraPoint");
	ASSERT_TRUE(button && wheel && arrow && machine && hedgehog && parkView);
	ASSERT_NE(logic->getPlayerCameraHandler(), nullptr);
	engine::Node* camera = logic->getPlayerCameraHandler()->getCameraNode();
	ASSERT_NE(camera, nullptr);
	// The view's scale while the park's camera point holds the hero, and the closest it came elsewhere.
	float parkScale = 100.0f;
	float closestOutside = 0.0f;
	EXPECT_EQ(hedgehog->getCowardState(), 1) << "the hedgehog sniffs about until the hero comes";
	// The tower's rise breaks the dry tree: the hero watching it falls back and lies until it works.
	bool layBack = false;
	// What the park did while the hero stood on its button.
	bool parkRan = false;
	bool musicPlayed = false;
	bool ringDialog = false;
	ASSERT_TRUE(play("level1_playthrough.txt",
	                 [&]() {
		                 ringDialog = ringDialog || currentDialog(logic) == "INVENTORY_DIALOG";
		                 SkeletonAnimationBody* hero =
		                     logic->getPlayer() ? logic->getPlayer()->getSkeleton() : nullptr;
		                 skeleton::TrackEntry* playing = hero ? hero->getCurrent(0) : nullptr;
		                 layBack = layBack || (playing && playing->getAnimationName() == "LieBack");
		                 const bool pressed = button->getState() == 0;
		                 parkRan = parkRan || (pressed && wheel->getState() == 0 && arrow->getState() == 0);
		                 skeleton::TrackEntry* tune = machine->getSkeleton() ? machine->getSkeleton()->getCurrent(0) : nullptr;
		                 musicPlayed = musicPlayed || (pressed && tune && tune->getAnimationName() == "On");
		                 if (parkView->isEntered())
			                 parkScale = std::min(parkScale, camera->getScale());
		                 else
			                 closestOutside = std::max(closestOutside, camera->getScale());
		                 return level->isCompleted();
	                 },
	                 60 * 30));
	EXPECT_TRUE(layBack) << "the tree fell and the hero fell back as the lighthouse rose";
	// The tree's flies went with it, and stay gone though the hero stands by the lighthouse.
	auto* flies = find<SoundPlace>("FlySoundPlaceTree");
	ASSERT_NE(flies, nullptr);
	EXPECT_FALSE(flies->isActive()) << "the flies of the fallen tree buzz on";
	EXPECT_TRUE(parkRan) << "standing on the park's button, the hero set the wheel turning and the arrow alight";
	EXPECT_TRUE(musicPlayed) << "and the music machine playing";
	EXPECT_LT(parkScale, 2.2f) << "in the park the view drew back to show the whole wheel";
	EXPECT_GT(closestOutside, 2.8f) << "outside it the view stays close on the hero";
	EXPECT_EQ(saved("Hedgehog")["state"], 0) << "the hedgehog rolled up as the hero passed";
	auto* lighthouse = find<Lighthouse>("Lighthouse");
	ASSERT_NE(lighthouse, nullptr);
	// The lighthouse keeps no record.
	EXPECT_NE(lighthouse->getLighthouseState(), 2) << "the dry tree has become the lighthouse";
	// On past the bucket with it, the hero meets the second of the ring's dialog zones, which
	// speaks and takes the first one with it.
	EXPECT_TRUE(ringDialog) << "the ring's dialog never spoke";
	EXPECT_EQ(saved("InventoryDialogEventBody2")["IsActiv"], false);
	EXPECT_EQ(saved("InventoryDialogEventBody")["IsActiv"], false);
	EXPECT_EQ(saved("Bucket")["InventoryStatus"], Hidden) << "the bucket was used up on the rose";
	EXPECT_EQ(saved("DryRose")["State"], 1) << "the rose is in flower";
	EXPECT_EQ(saved("Key")["InventoryStatus"], Hidden) << "the key stays in the gate";
	EXPECT_EQ(saved("GateExit")["GateState"], 5) << "the park's gate stands open";
	expectUsed({"Bucket", "DryRose", "Key", "GatesActionEventBody", "PowerSwitcher", "Telescope", "Rocket",
	            "CannonActionEventBody"});
	expectLevelEnd("level2", "the lighthouse ending did not come");
}

// The recorded keys wake the hero and take him left instead, into his house: its front wall fades
// as he walks in, showing his bed, and behind the house the smouldering crate of fireworks blows
// him up. When the scene changes, edit or re-record level1_home.txt beside this file.
TEST_F(Level1PlayThrough, IntoTheHouseAndOnToTheFireworkCrate)
{
	ASSERT_NE(build(), nullptr);
	auto* wall = find<PlayerHouseWall>("PlayerHouseWall");
	ASSERT_NE(wall, nullptr);
	ASSERT_NE(wall->getMainNode(), nullptr);
	EXPECT_TRUE(wall->isFadePending());
	ASSERT_TRUE(playAll("level1_home.txt", 120));
	EXPECT_FALSE(wall->isFadePending()) << "the hero never walked into his house";
	EXPECT_EQ(wall->getMainNode()->getOpacity(), 0) << "the front wall faded and the bed shows";
	EXPECT_TRUE(hurtBy("PlayerExplosion")) << "the crate's blast did not reach the hero";
	// The blast throws him clear: it fells him where he stands, and no second one finishes him.
	EXPECT_EQ(reported("deaths", "kind"), std::vector<std::string>{"Simple"}) << "the blast did not kill the hero";
}

// The recorded keys take the way of level1_playthrough.txt but leave the key lying: at the park's
// closed gate its exit dialog speaks, once. When the scene changes, edit or re-record
// level1_without_the_key.txt beside this file.
TEST_F(Level1PlayThrough, WithoutTheKeyTheParksExitDialogSpeaksAtTheGate)
{
	ASSERT_NE(build(), nullptr);
	ASSERT_TRUE(playAll("level1_without_the_key.txt", 60));
	EXPECT_EQ(saved("Key")["InventoryStatus"], InWorld) << "the key was left lying";
	EXPECT_EQ(saved("GateExit")["GateState"], 0) << "the park's gate stays shut";
	const Json::Value exitDialog = saved("ExitParkDialogEventBody");
	EXPECT_EQ(exitDialog["DialogPlayed"], true) << "the exit dialog never spoke";
	EXPECT_EQ(exitDialog["IsActiv"], false) << "the exit dialog would speak again";
}
