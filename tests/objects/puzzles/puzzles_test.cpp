/*
 * Checks a panel that shows a number and a figure that is mended with an item, both built into one
 * scene that each test loads into its own Level. The tests call setNumber, useItem or loadState on
 * the object, then compare its number or state with the name of the animation on track 0. They
 * step a skeleton with update to reach changes that wait for an animation to end.
 */
#include "../ObjectTestSupport.h"

#include "objects/puzzles/NumberGuy.h"
#include "objects/puzzles/NumberPannel.h"
#include "player/InventoryObject.h"
#include "world/display/SkeletonAnimationBody.h"

using namespace objecttest;

namespace
{
class ItemDouble final : public InventoryObject
{
public:
	ItemDouble()
	{
		_typeName = "SCREWDRIVER";
		_state = InInventory;
	}
	void appear() override {}
	void disappear() override {}
	void stopMotion() override {}
	void placeAt(float, float, float) override {}
};

SceneBuilder puzzleScene()
{
	SceneBuilder scene;
	std::vector<std::string> panelLooks = {"Wait"};
	for (int digit = 0; digit < 10; ++digit)
		panelLooks.push_back("Number" + std::to_string(digit));
	struct Part
	{
		const char* key;
		const char* name;
		const char* image;
		std::vector<std::string> looks;
	};
	const Part parts[] = {{"NumberPannel", "Panel", "NumberPannelImage", panelLooks},
	                      {"NumberGuy", "Guy", "NumberGuyImage", {"Repairing", "Repaired", "Stand"}}};
	int id = 1;
	for (const Part& part : parts)
	{
		// The running id also spaces the bodies: Panel gets id 1 at x = 3 and Guy gets id 2 at x =
		// 6.
		const int body = addObjectBody(scene, 0, b2Vec2(3.0f * id, 0.0f), part.key, id, part.name);
		setFixturePart(scene.addBox(body, 0.5f, 0.5f), part.key, id, "Main");
		Json::Value& image = scene.addImage(body, "", 1.0f, part.image);
		SceneBuilder::setPart(image, part.key, id, part.image);
		SceneBuilder::setStringProperty(image, "AnimationFile", writeSkeleton(part.key, part.looks));
		++id;
	}
	addPlayer(scene, b2Vec2(12.0f, 2.0f));
	return scene;
}

// A null skeleton or an empty track gives an empty string, so a comparison fails instead of the
// test crashing.
std::string animationOf(SkeletonAnimationBody* skeleton)
{
	skeleton::TrackEntry* track = skeleton ? skeleton->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}
} // namespace

TEST(NumberPuzzleTest, PanelsShowDigitsOrWaitAndRefuseOtherValues)
{
	Level level(puzzleScene());
	auto* panel = level.find<NumberPannel>("Panel");
	ASSERT_NE(panel, nullptr);
	EXPECT_EQ(panel->getType(), 181);
	auto* skeleton = panel->findSkeletonAnimation("NumberPannelImage");
	EXPECT_EQ(panel->getNumber(), 10);
	EXPECT_EQ(animationOf(skeleton), "Wait");
	panel->setNumber(7);
	EXPECT_EQ(animationOf(skeleton), "Number7");
	// The number 10 stands for "Wait", so 11 is the first value past the range and -1 the first
	// below it; a refused value must leave 7 in place.
	for (int odd : {11, -1, 42})
	{
		panel->setNumber(odd);
		EXPECT_EQ(panel->getNumber(), 7) << odd;
	}
	// Moves the track to 0.3 s; if the next call restarted the animation, the time would fall to 0
	// and miss the 0.2 limit.
	skeleton->update(0.3f);
	panel->setNumber(7);
	EXPECT_GT(skeleton->getCurrent(0)->getTrackTime(), 0.2f) << "the shown value does not restart";
	panel->reset();
	EXPECT_EQ(panel->getNumber(), 0);
	loadState(panel, member("State", 10));
	EXPECT_EQ(animationOf(skeleton), "Wait");
}

TEST(NumberPuzzleTest, GuyIsRepairedOnceFromStandingAndOwnsTheCheckSounds)
{
	Level level(puzzleScene());
	auto* guy = level.find<NumberGuy>("Guy");
	ASSERT_NE(guy, nullptr);
	EXPECT_EQ(guy->getType(), 182);
	EXPECT_EQ(guy->getState(), 2);
	EXPECT_NE(guy->getWinSound(), nullptr);
	EXPECT_NE(guy->getFailSound(), nullptr);
	int repaired = 0;
	guy->onRepaired = [&] { ++repaired; };
	ItemDouble part, second;
	EXPECT_TRUE(guy->useItem(&part));
	EXPECT_EQ(guy->getState(), 0);
	EXPECT_FALSE(guy->useItem(&second)) << "a repairing guy takes nothing more";
	guy->findSkeletonAnimation("NumberGuyImage")->update(1.0f);
	EXPECT_EQ(guy->getState(), 1);
	EXPECT_EQ(repaired, 1);
	EXPECT_FALSE(guy->useItem(&second));
	EXPECT_EQ(savedState(guy), member("state", 1));
	// State 0 is the unfinished repair, so loading it starts the animation again and its end runs
	// the hook a second time.
	loadState(guy, member("state", 0));
	guy->findSkeletonAnimation("NumberGuyImage")->update(1.0f);
	EXPECT_EQ(repaired, 2) << "a load mid-repair plays it to its end";
}
